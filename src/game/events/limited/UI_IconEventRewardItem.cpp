/*
 * Base of the event reward icons: it maps a reward key to one of the icon's own sprites and
 * handles costume rewards with their ownership requirement. Derived icons override the Init and
 * SetItemData hooks and call GetRewardIconSprite for their picture. The sprites and widgets belong
 * to each icon and are optional, so the methods test a widget before using it.
 */
#include "game/events/limited/UI_IconEventRewardItem.h"

#include "base/math/Numeric.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/costumes/CostumeData.h"
#include "game/ui/icons/equipment/UI_IconCostume.h"
#include "rules/items/CostumeRules.h"
#include "rules/items/CurrencyKeys.h"

using namespace CurrencyKeys;

COMPONENT(UI_IconEventRewardItem, Component, RID, OPTIONAL(ImageIcon), OPTIONAL(TextTransRequiredAmount),
          OPTIONAL(TextTransRewardAmount), OPTIONAL(TextTransGetReward), OPTIONAL(ButtonGetReward),
          OPTIONAL(ButtonItemDesc), OPTIONAL(ObjGetCheck), OPTIONAL(equipTrans), OPTIONAL(ResCostume),
          OPTIONAL(SpriteGold), OPTIONAL(SpriteWing), OPTIONAL(SpriteLuckyBox), OPTIONAL(SpritePet_N),
          OPTIONAL(SpritePet_L), OPTIONAL(SpriteGacha_N), OPTIONAL(SpriteGacha_L), OPTIONAL(SpriteGacha_Equip_H),
          OPTIONAL(SpriteGacha_Equip_L), OPTIONAL(SpriteGacha_Equip_AL), OPTIONAL(SpriteLegendWeapon),
          OPTIONAL(SpriteSelect_Equip_L), OPTIONAL(SpriteStone_1), OPTIONAL(SpriteStone_2), OPTIONAL(SpriteStone_3),
          OPTIONAL(SpriteStone_4), OPTIONAL(SpriteStone_5), OPTIONAL(SpriteEssence_1), OPTIONAL(SpriteEssence_2),
          OPTIONAL(SpriteEssence_3), OPTIONAL(SpriteEssence_4), OPTIONAL(SpriteEssence_5), OPTIONAL(SpriteMts),
          OPTIONAL(SpriteRandomEssence), OPTIONAL(SpriteElixir), OPTIONAL(SpriteMps), OPTIONAL(SpriteSoulStone),
          OPTIONAL(SpriteDia), OPTIONAL(SpriteGball), OPTIONAL(SpriteStoneAll))

void UI_IconEventRewardItem::OnStart() {
    InitTransText();
    InitButtonCallback();
}
void UI_IconEventRewardItem::InitTransText() {
    if (TextTransGetReward) TextTransGetReward->SetText(OrvikTrans::Str("받기"));
}
void UI_IconEventRewardItem::InitButtonCallback() {}
void UI_IconEventRewardItem::InitEventRewardItem(int rid) {
    RID = rid;
}
// Does nothing here; a hook for icons that show a step's data, such as UI_IconEventAccumulateItem.
void UI_IconEventRewardItem::SetItemData(int, const std::string&, int, LimitedEvent) {}

// Returns a pointer into this icon, valid as long as the icon lives, or null for an unknown key. A
// known key whose sprite was not assigned still gives a pointer, to that empty sprite, so null
// says nothing about missing art.
const Sprite* UI_IconEventRewardItem::GetRewardIconSprite(const std::string& reward) const {
    // Holds pointers to members rather than sprites, so one table serves all icons and each lookup
    // reads the sprite of the icon it is called on. Keys may share a picture, as "cash" and
    // "fcash" do.
    static const std::pair<const char*, Sprite UI_IconEventRewardItem::*> Pictures[] = {
        {"gold", &UI_IconEventRewardItem::SpriteGold},
        {"cash", &UI_IconEventRewardItem::SpriteDia},
        {"fcash", &UI_IconEventRewardItem::SpriteDia},
        {"wing", &UI_IconEventRewardItem::SpriteWing},
        {"luckybox", &UI_IconEventRewardItem::SpriteLuckyBox},
        {"pet_n", &UI_IconEventRewardItem::SpritePet_N},
        {"pet_l", &UI_IconEventRewardItem::SpritePet_L},
        {"gacha_n", &UI_IconEventRewardItem::SpriteGacha_N},
        {"gacha_l", &UI_IconEventRewardItem::SpriteGacha_L},
        {"gacha_hl", &UI_IconEventRewardItem::SpriteGacha_Equip_H},
        {"gacha_ll", &UI_IconEventRewardItem::SpriteGacha_Equip_L},
        {"gacha_al", &UI_IconEventRewardItem::SpriteGacha_Equip_AL},
        {"gacha_lw", &UI_IconEventRewardItem::SpriteLegendWeapon},
        {"select_ll", &UI_IconEventRewardItem::SpriteSelect_Equip_L},
        {"select_lw", &UI_IconEventRewardItem::SpriteSelect_Equip_L},
        {RandomEssence, &UI_IconEventRewardItem::SpriteRandomEssence},
        {"mts", &UI_IconEventRewardItem::SpriteMts},
        {"el", &UI_IconEventRewardItem::SpriteElixir},
        {"mps", &UI_IconEventRewardItem::SpriteMps},
        {"ss", &UI_IconEventRewardItem::SpriteSoulStone},
        {"sstone", &UI_IconEventRewardItem::SpriteSoulStone},
        {"gball", &UI_IconEventRewardItem::SpriteGball},
        {AllStones, &UI_IconEventRewardItem::SpriteStoneAll},
    };
    // A part's magic stone has one picture under the wallet's key and the rewards'.
    static constexpr Sprite UI_IconEventRewardItem::* Stones[] = {
        &UI_IconEventRewardItem::SpriteStone_1, &UI_IconEventRewardItem::SpriteStone_2,
        &UI_IconEventRewardItem::SpriteStone_3, &UI_IconEventRewardItem::SpriteStone_4,
        &UI_IconEventRewardItem::SpriteStone_5};
    static constexpr Sprite UI_IconEventRewardItem::* EssencePictures[] = {
        &UI_IconEventRewardItem::SpriteEssence_1, &UI_IconEventRewardItem::SpriteEssence_2,
        &UI_IconEventRewardItem::SpriteEssence_3, &UI_IconEventRewardItem::SpriteEssence_4,
        &UI_IconEventRewardItem::SpriteEssence_5};
    // The key arrays and the picture arrays run in the same part order: part 0 pairs with
    // SpriteStone_1 and SpriteEssence_1. Both picture arrays hold five entries, so Parts must not
    // exceed five.
    for (int part = 0; part < Parts; ++part) {
        if (reward == ShownMagicStones[part] || reward == MagicStones[part]) return &(this->*Stones[part]);
        if (reward == Essences[part]) return &(this->*EssencePictures[part]);
    }
    for (const auto& [key, sprite] : Pictures)
        if (reward == key) return &(this->*sprite);
    return nullptr;
}

// `rvalue` packs the costume and the step offered. With `refresh` true no second icon is created,
// and only the requirement is worked out again.
void UI_IconEventRewardItem::SetCostumeReward(int rvalue, bool refresh, const Ref<SceneObject>& objRequire) {
    const int level = CostumeRules::StepOf(rvalue), id = CostumeRules::CostumeOf(rvalue);
    if (!refresh && ResCostume && equipTrans) {
        const Ref<UI_IconCostume> icon = UI_IconCostume::Create(ResCostume, id, level, equipTrans);
        if (icon) {
            icon->Refresh();
            // Set after Refresh, so the icon has been drawn once for this costume and level before
            // the lock is on.
            icon->LockRefresh = true;
        }
    }
    if (!objRequire) return;
    // Without costume data the costume counts as not owned, at level 0.
    const auto owned = CostumeData::Instance ? CostumeData::Instance->Find(id) : nullptr;
    const bool met = IsCostumeRequirementMet(rvalue, owned ? owned->lv : 0, bool(owned));
    // objRequire is the notice that the reward is still out of reach, so it shows while the
    // requirement is not met. Its label names the step before the offered one: step 3 asks for
    // Lv.2.
    objRequire->SetActive(!met);
    if (met) return;
    if (const Ref<Text> label = objRequire->FindInChildren<Text>(Search::All))
        label->SetText(OrvikTrans::Str("Lv.{0} 보유시 교환 가능", level - 1));
}

// Height and scale are set to fixed values instead of being added to the current ones, so repeated
// calls do not move or grow the picture further. X, Z and the Z scale are kept. SetItemData sets
// the sprite before it gets here.
void UI_IconEventRewardItem::EnlargeSpecialPicture() {
    constexpr float Y = -15, Scale = 1.2f;
    if (!ImageIcon) return;
    SceneObject& icon = ImageIcon->Object();
    const Vec3 pos = icon.LocalPosition(), scale = icon.LocalScale();
    icon.SetLocalPosition({pos.X, Y, pos.Z});
    icon.SetLocalScale(Vec3{Scale, Scale, scale.Z});
    ImageIcon->SetNativeSize();
}

void UI_IconEventRewardItem::SetActiveCheck(bool active) {
    if (ObjGetCheck) ObjGetCheck->SetActive(active);
}
// The costume has to be owned at the step before the offered one or higher; step 1 can also be had
// without owning it. For step 3, an owned level of 2 or 3 passes, while level 1 or no costume
// fails.
bool UI_IconEventRewardItem::IsCostumeRequirementMet(int rvalue, int ownedLevel, bool owned) {
    const int level = CostumeRules::StepOf(rvalue);
    return (level == 1 && !owned) || (owned && ownedLevel >= level - 1);
}
