#include "game/events/limited/UI_IconEventRewardItem.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/ui/icons/UI_IconCostume.h"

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
void UI_IconEventRewardItem::InitTransText() { NotBuilt("UI_IconEventRewardItem::InitTransText"); }
void UI_IconEventRewardItem::InitButtonCallback() {}
void UI_IconEventRewardItem::InitEventRewardItem(int rid) { RID = rid; }
void UI_IconEventRewardItem::SetItemData(int, const std::string&, int, LimitedEvent) {}
const Sprite* UI_IconEventRewardItem::GetRewardIconSprite(const std::string&) const {
    NotBuilt("UI_IconEventRewardItem::GetRewardIconSprite");
    return nullptr;
}
void UI_IconEventRewardItem::SetCostumeReward(int, bool, const Ref<SceneObject>&) {
    NotBuilt("UI_IconEventRewardItem::SetCostumeReward");
}
void UI_IconEventRewardItem::SetActiveCheck(bool active) {
    if (ObjGetCheck) ObjGetCheck->SetActive(active);
}
bool UI_IconEventRewardItem::IsCostumeRequirementMet(int rvalue, int ownedLevel, bool owned) {
    const int level = rvalue % 100;
    return (level == 1 && !owned) || (owned && ownedLevel >= level - 1);
}
