#include "game/ui/icons/UI_IconWarehouse.h"

#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/ui/icons/IconParts.h"

COMPONENT(UI_IconWarehouse, Component, maxCount, helpPos, ImageChoose, TextChoose, ButtonChoose, ObjDisable)

void UI_IconWarehouse::Init(const std::string& iid, int num, bool isEnchant, bool isAutoCallback) {
    Iid = iid;
    Num = std::min(num, maxCount);
    SetActiveAll(true);
    TextChoose->SetText(Format("{0:N0}", Num) + (num > maxCount ? "+" : ""));
    Icons::Show(TextChoose, Num != 1);
    ImageChoose->SetSprite(isEnchant ? GetRewardIconSprite(iid) : JPreloader::Instance->GetCostumeMaterialIcon(iid));
    if (!isAutoCallback) return;
    ButtonChoose->OnClick.Add({this, [this, iid, isEnchant] {
                                   Icons::Explain(Position() - helpPos, isEnchant ? "item_desc" : "costume_materials",
                                                  iid, isEnchant ? "t_title" : "t_name", true);
                               }});
}

void UI_IconWarehouse::ClearIcon() {
    Iid.clear();
    Num = 0;
    SetActiveAll(false);
}

void UI_IconWarehouse::SetActiveAll(bool isActive) {
    Icons::Show(TextChoose, isActive);
    Icons::Show(ImageChoose, isActive);
    SetButtonInteractable(isActive);
}

void UI_IconWarehouse::SetButtonInteractable(bool isActive) {
    ButtonChoose->Interactable = isActive;
    ObjDisable->SetActive(!isActive);
}

Sprite UI_IconWarehouse::GetRewardIconSprite(std::string_view reward) const {
    return JPreloader::Instance->FindCurrencyImage(reward).value_or(Sprite());
}
