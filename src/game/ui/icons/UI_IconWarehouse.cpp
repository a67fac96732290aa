#include "game/ui/icons/UI_IconWarehouse.h"

#include "base/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/ui/icons/IconParts.h"

COMPONENT(UI_IconWarehouse, Component, maxCount, helpPos, ImageChoose, TextChoose, ButtonChoose, ObjDisable,
          SpriteStone_1, SpriteStone_2, SpriteStone_3, SpriteStone_4, SpriteStone_5, SpriteEssence_1, SpriteEssence_2,
          SpriteEssence_3, SpriteEssence_4, SpriteEssence_5, SpriteMts, SpriteElixir, SpriteMps, SpriteSoulStone)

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
    const std::pair<std::string_view, Sprite> pictures[] = {
        {"stone_1", SpriteStone_1}, {"stone_2", SpriteStone_2}, {"stone_3", SpriteStone_3}, {"stone_4", SpriteStone_4},
        {"stone_5", SpriteStone_5}, {"ms_1", SpriteStone_1},    {"ms_2", SpriteStone_2},    {"ms_3", SpriteStone_3},
        {"ms_4", SpriteStone_4},    {"ms_5", SpriteStone_5},    {"mc_1", SpriteEssence_1},  {"mc_2", SpriteEssence_2},
        {"mc_3", SpriteEssence_3},  {"mc_4", SpriteEssence_4},  {"mc_5", SpriteEssence_5},  {"sstone", SpriteSoulStone},
        {"ss", SpriteSoulStone},    {"el", SpriteElixir},       {"mts", SpriteMts},         {"mps", SpriteMps},
    };
    for (const auto& [key, picture] : pictures)
        if (key == reward) return picture;
    return {};
}
