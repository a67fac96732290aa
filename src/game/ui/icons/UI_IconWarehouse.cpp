/*
 * Shows one item cell: a picture, an amount and a button that can explain the item. Init fills the
 * cell and ClearIcon empties it without destroying it, so the same cell can be filled again. Both
 * go through SetActiveAll, which keeps picture, amount and button in step.
 */
#include "game/ui/icons/UI_IconWarehouse.h"

#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/ui/icons/IconParts.h"
#include "rules/items/CurrencyKeys.h"

COMPONENT(UI_IconWarehouse, Component, maxCount, helpPos, ImageChoose, TextChoose, ButtonChoose, ObjDisable,
          SpriteStone_1, SpriteStone_2, SpriteStone_3, SpriteStone_4, SpriteStone_5, SpriteEssence_1, SpriteEssence_2,
          SpriteEssence_3, SpriteEssence_4, SpriteEssence_5, SpriteMts, SpriteElixir, SpriteMps, SpriteSoulStone)

void UI_IconWarehouse::Init(const std::string& iid, int num, bool isEnchant, bool isAutoCallback) {
    Iid = iid;
    // Num keeps the capped amount, while the text marks the cut: with a maxCount of 999, 1500
    // shows as "999+".
    Num = std::min(num, maxCount);
    SetActiveAll(true);
    TextChoose->SetText(Format("{0:N0}", Num) + (num > maxCount ? "+" : ""));
    // This must follow SetActiveAll, which shows the text again. Just an amount of exactly 1 is
    // hidden; 0 is written out.
    Icons::Show(TextChoose, Num != 1);
    ImageChoose->SetSprite(isEnchant ? GetRewardIconSprite(iid) : JPreloader::Instance->GetCostumeMaterialIcon(iid));
    if (!isAutoCallback) return;
    // `iid` is captured by value, so the tap explains the item given to this call even if Iid
    // changes later.
    ButtonChoose->OnClick.Add({this, [this, iid, isEnchant] {
                                   Icons::Explain(Position() - helpPos, isEnchant ? "item_desc" : "costume_materials",
                                                  iid, isEnchant ? "t_title" : "t_name", true);
                               }});
}

void UI_IconWarehouse::ClearIcon() {
    Iid.clear();
    Num = 0;
    // The old sprite stays on the hidden image until the next Init replaces it.
    SetActiveAll(false);
}

void UI_IconWarehouse::SetActiveAll(bool isActive) {
    Icons::Show(TextChoose, isActive);
    Icons::Show(ImageChoose, isActive);
    SetButtonInteractable(isActive);
}

void UI_IconWarehouse::SetButtonInteractable(bool isActive) {
    ButtonChoose->Interactable = isActive;
    // ObjDisable is the reverse of the button: it is shown exactly while the button cannot be
    // pressed.
    ObjDisable->SetActive(!isActive);
}

// The stones are known under two sets of keys, and the soul stone as "sstone" and "ss"; both forms
// give the same sprite. An unknown key gives an empty sprite, which Init passes on to the image.
Sprite UI_IconWarehouse::GetRewardIconSprite(std::string_view reward) const {
    using namespace CurrencyKeys;
    const std::pair<std::string_view, Sprite> pictures[] = {
        {ShownHeadStone, SpriteStone_1},
        {ShownArmorStone, SpriteStone_2},
        {ShownWeaponStone, SpriteStone_3},
        {ShownWingStone, SpriteStone_4},
        {ShownRingStone, SpriteStone_5},
        {HeadStone, SpriteStone_1},
        {ArmorStone, SpriteStone_2},
        {WeaponStone, SpriteStone_3},
        {WingStone, SpriteStone_4},
        {RingStone, SpriteStone_5},
        {HeadEssence, SpriteEssence_1},
        {ArmorEssence, SpriteEssence_2},
        {WeaponEssence, SpriteEssence_3},
        {WingEssence, SpriteEssence_4},
        {RingEssence, SpriteEssence_5},
        {"sstone", SpriteSoulStone},
        {"ss", SpriteSoulStone},
        {"el", SpriteElixir},
        {"mts", SpriteMts},
        {"mps", SpriteMps},
    };
    for (const auto& [key, picture] : pictures)
        if (key == reward) return picture;
    return {};
}
