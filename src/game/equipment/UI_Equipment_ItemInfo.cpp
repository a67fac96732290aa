#include "game/equipment/UI_Equipment_ItemInfo.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_Equipment_ItemInfo, Component)

void UI_Equipment_ItemInfo::InitItemInfo(const Ref<UI_Equipment>& equip, const Ref<UI_IconEquipment>& icon) {
    NotBuilt("UI_Equipment_ItemInfo::InitItemInfo");
}

void UI_Equipment_ItemInfo::ShowItemInfo(bool updateBaseInfo, bool updateMainOption, bool updateSubOption, bool updateSetOption, bool playAni, bool notChangeButton) {
    NotBuilt("UI_Equipment_ItemInfo::ShowItemInfo");
}

void UI_Equipment_ItemInfo::ShowEmptyItemInfo() {
    NotBuilt("UI_Equipment_ItemInfo::ShowEmptyItemInfo");
}

void UI_Equipment_ItemInfo::RefreshSubOptionText(const Shared<EquipData>& data) {
    NotBuilt("UI_Equipment_ItemInfo::RefreshSubOptionText");
}

void UI_Equipment_ItemInfo::SetItemEnchantButtonColor(const Shared<EquipData>& data, bool notChangeButton) {
    NotBuilt("UI_Equipment_ItemInfo::SetItemEnchantButtonColor");
}

void UI_Equipment_ItemInfo::SetItemEnchantMaxButtonColor(const Shared<EquipData>& data) {
    NotBuilt("UI_Equipment_ItemInfo::SetItemEnchantMaxButtonColor");
}

void UI_Equipment_ItemInfo::SetItemUpgradeButtonColor(const Shared<EquipData>& data) {
    NotBuilt("UI_Equipment_ItemInfo::SetItemUpgradeButtonColor");
}

int UI_Equipment_ItemInfo::CalcEnchantMaxCount(const Shared<EquipData>& data) {
    NotBuilt("UI_Equipment_ItemInfo::CalcEnchantMaxCount");
    return 0;
}

void UI_Equipment_ItemInfo::RefreshTopbarBuyGold() {
    NotBuilt("UI_Equipment_ItemInfo::RefreshTopbarBuyGold");
}

void UI_Equipment_ItemInfo::ShowOffItemInfo(bool updateHero) {
    NotBuilt("UI_Equipment_ItemInfo::ShowOffItemInfo");
}

void UI_Equipment_ItemInfo::ClearSelectedItem(bool disableStone) {
    NotBuilt("UI_Equipment_ItemInfo::ClearSelectedItem");
}

void UI_Equipment_ItemInfo::EnchantResult(const Value& reply) {
    NotBuilt("UI_Equipment_ItemInfo::EnchantResult");
}

void UI_Equipment_ItemInfo::PlayTextAni(const Ref<SceneObject>& t) {
    NotBuilt("UI_Equipment_ItemInfo::PlayTextAni");
}

void UI_Equipment_ItemInfo::EnchantStep() {
    NotBuilt("UI_Equipment_ItemInfo::EnchantStep");
}

void UI_Equipment_ItemInfo::SendEnchantHold() {
    NotBuilt("UI_Equipment_ItemInfo::SendEnchantHold");
}

void UI_Equipment_ItemInfo::EnchantMax() {
    NotBuilt("UI_Equipment_ItemInfo::EnchantMax");
}

void UI_Equipment_ItemInfo::ChangeLock(bool on) {
    NotBuilt("UI_Equipment_ItemInfo::ChangeLock");
}

void UI_Equipment_ItemInfo::OnStart() {}
void UI_Equipment_ItemInfo::OnShow() {}
