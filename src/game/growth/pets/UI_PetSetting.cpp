#include "game/growth/pets/UI_PetSetting.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"
#include "game/ui/icons/UI_IconPet.h"

COMPONENT(UI_PetSetting, Component)

void UI_PetSetting::SetInvenCanvasSize() {
    NotBuilt("UI_PetSetting::SetInvenCanvasSize");
}
void UI_PetSetting::SetInvenContents() {
    NotBuilt("UI_PetSetting::SetInvenContents");
}
void UI_PetSetting::SortIcon(int) {
    NotBuilt("UI_PetSetting::SortIcon");
}
int UI_PetSetting::SortByRare(const UI_IconPet&, const UI_IconPet&) {
    NotBuilt("UI_PetSetting::SortByRare"); return 0;
}
int UI_PetSetting::SortByLv(const UI_IconPet&, const UI_IconPet&) {
    NotBuilt("UI_PetSetting::SortByLv"); return 0;
}
int UI_PetSetting::SortByAttri(const UI_IconPet&, const UI_IconPet&) {
    NotBuilt("UI_PetSetting::SortByAttri"); return 0;
}
int UI_PetSetting::SortByEID(const UI_IconPet&, const UI_IconPet&) {
    NotBuilt("UI_PetSetting::SortByEID"); return 0;
}
void UI_PetSetting::ShowInventory(bool) {
    NotBuilt("UI_PetSetting::ShowInventory");
}
void UI_PetSetting::SelectItem(const Ref<UI_IconPet>&) {
    NotBuilt("UI_PetSetting::SelectItem");
}
void UI_PetSetting::ClearSelectedItem() {
    NotBuilt("UI_PetSetting::ClearSelectedItem");
}
void UI_PetSetting::ShowOffItemInfo(bool) {
    NotBuilt("UI_PetSetting::ShowOffItemInfo");
}
void UI_PetSetting::RefreshResources() {
    NotBuilt("UI_PetSetting::RefreshResources");
}
void UI_PetSetting::SetTutorial() {
    NotBuilt("UI_PetSetting::SetTutorial");
}
void UI_PetSetting::SetCurNewbidQid() {
    NotBuilt("UI_PetSetting::SetCurNewbidQid");
}
void UI_PetSetting::SetButtonsText() {
    NotBuilt("UI_PetSetting::SetButtonsText");
}
void UI_PetSetting::SetButtonsCallback() {
    NotBuilt("UI_PetSetting::SetButtonsCallback");
}
void UI_PetSetting::RunBackKey() {
    NotBuilt("UI_PetSetting::RunBackKey");
}
std::string UI_PetSetting::DeployEffectsText() const {
    NotBuilt("UI_PetSetting::DeployEffectsText"); return {};
}
std::string UI_PetSetting::PassiveTotalText() const {
    NotBuilt("UI_PetSetting::PassiveTotalText"); return {};
}
void UI_PetSetting::ShowItemInfo(bool, bool, bool, bool, bool) {
    NotBuilt("UI_PetSetting::ShowItemInfo");
}
void UI_PetSetting::SetItemEnchantButtonColor(const Ref<UI_IconPet>&) {
    NotBuilt("UI_PetSetting::SetItemEnchantButtonColor");
}
void UI_PetSetting::SetItemUpgradeButtonColor(const Ref<UI_IconPet>&) {
    NotBuilt("UI_PetSetting::SetItemUpgradeButtonColor");
}
void UI_PetSetting::SetItemUpgradeRunButtonText(const Shared<Pet>&) {
    NotBuilt("UI_PetSetting::SetItemUpgradeRunButtonText");
}
void UI_PetSetting::EnchantResult(const Value&) {
    NotBuilt("UI_PetSetting::EnchantResult");
}
void UI_PetSetting::UpgradeResult(const Value&) {
    NotBuilt("UI_PetSetting::UpgradeResult");
}
void UI_PetSetting::RefreshEquippedIconSlot() {
    NotBuilt("UI_PetSetting::RefreshEquippedIconSlot");
}
void UI_PetSetting::EnchantStep() {
    NotBuilt("UI_PetSetting::EnchantStep");
}
void UI_PetSetting::Promote() {
    NotBuilt("UI_PetSetting::Promote");
}
void UI_PetSetting::SetEquipped() {
    NotBuilt("UI_PetSetting::SetEquipped");
}
void UI_PetSetting::EquipItem(const std::string&, int, int) {
    NotBuilt("UI_PetSetting::EquipItem");
}
void UI_PetSetting::EquipItemToSimple(const std::string&, int) {
    NotBuilt("UI_PetSetting::EquipItemToSimple");
}
void UI_PetSetting::EquipItemAll(int) {
    NotBuilt("UI_PetSetting::EquipItemAll");
}
void UI_PetSetting::UnequipItem(const std::string&, int) {
    NotBuilt("UI_PetSetting::UnequipItem");
}
void UI_PetSetting::UnequipItemAll(int) {
    NotBuilt("UI_PetSetting::UnequipItemAll");
}
bool UI_PetSetting::IsEnableToEquip(const std::string&, int) const {
    NotBuilt("UI_PetSetting::IsEnableToEquip"); return false;
}
int UI_PetSetting::GetTargetSlot(int) const {
    NotBuilt("UI_PetSetting::GetTargetSlot"); return 0;
}
int UI_PetSetting::GetTargetSlotByPetId(int) const {
    NotBuilt("UI_PetSetting::GetTargetSlotByPetId"); return 0;
}
void UI_PetSetting::IconToSlot(const std::string&, int) {
    NotBuilt("UI_PetSetting::IconToSlot");
}
void UI_PetSetting::SelectSlot() {
    NotBuilt("UI_PetSetting::SelectSlot");
}
void UI_PetSetting::EquipmentItemAll(int) {
    NotBuilt("UI_PetSetting::EquipmentItemAll");
}
void UI_PetSetting::UnequipmentItemAll(int) {
    NotBuilt("UI_PetSetting::UnequipmentItemAll");
}
void UI_PetSetting::SelectPreset(int) {
    NotBuilt("UI_PetSetting::SelectPreset");
}
std::string UI_PetSetting::PresetTitle() const {
    NotBuilt("UI_PetSetting::PresetTitle"); return {};
}
void UI_PetSetting::OnShow() {}
void UI_PetSetting::OnHide() {}
