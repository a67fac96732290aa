#include "game/equipment/UI_Equipment.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_Equipment, Component)

void UI_Equipment::SwitchTab(TabType tab) {
    NotBuilt("UI_Equipment::SwitchTab");
}

void UI_Equipment::ShowEquipPage(TabType tab, const std::string& title) {
    NotBuilt("UI_Equipment::ShowEquipPage");
}

void UI_Equipment::ShowEquipPage(const Ref<UI_PageEquipment>& page, TabType tab, const std::string& title) {
    NotBuilt("UI_Equipment::ShowEquipPage");
}

Ref<UI_PageEquipment> UI_Equipment::GetCurPage() const {
    NotBuilt("UI_Equipment::GetCurPage");
    return {};
}

void UI_Equipment::ShowInventory(bool closeItemInfo) {
    NotBuilt("UI_Equipment::ShowInventory");
}

void UI_Equipment::RefreshResources() {
    NotBuilt("UI_Equipment::RefreshResources");
}

void UI_Equipment::SetNotifyObjects() {
    NotBuilt("UI_Equipment::SetNotifyObjects");
}

void UI_Equipment::RefreshEquippedIconSlot(const std::optional<std::string>& removeId_1, const std::optional<std::string>& removeId_2) {
    NotBuilt("UI_Equipment::RefreshEquippedIconSlot");
}

void UI_Equipment::RefreshEquippedIconSlot() {
    NotBuilt("UI_Equipment::RefreshEquippedIconSlot");
}

void UI_Equipment::RefreshDisassembleListIconState() {
    NotBuilt("UI_Equipment::RefreshDisassembleListIconState");
}

void UI_Equipment::ShowItemResetInfo() {
    NotBuilt("UI_Equipment::ShowItemResetInfo");
}

void UI_Equipment::SetTutorialEffect(int step, bool isEquipped) {
    NotBuilt("UI_Equipment::SetTutorialEffect");
}

void UI_Equipment::SetCurNewbidQid() {
    NotBuilt("UI_Equipment::SetCurNewbidQid");
}

void UI_Equipment::RemoveCurNewbieQid(int qidCondition) {
    NotBuilt("UI_Equipment::RemoveCurNewbieQid");
}

void UI_Equipment::RunBackKey() {
    NotBuilt("UI_Equipment::RunBackKey");
}

void UI_Equipment::Layout() {
    NotBuilt("UI_Equipment::Layout");
}

void UI_Equipment::SetInvenContents() {
    NotBuilt("UI_Equipment::SetInvenContents");
}

void UI_Equipment::UpdateIconEquipStateWithFilter(const std::optional<std::string>& id, bool upgrade, const std::optional<std::string>& unEquipId) {
    NotBuilt("UI_Equipment::UpdateIconEquipStateWithFilter");
}

void UI_Equipment::SetInitInvenSort() {
    NotBuilt("UI_Equipment::SetInitInvenSort");
}

void UI_Equipment::SortInvenIcon(int idx) {
    NotBuilt("UI_Equipment::SortInvenIcon");
}

void UI_Equipment::SortIcon(const Ref<SceneObject>& container, int idx) {
    NotBuilt("UI_Equipment::SortIcon");
}

int UI_Equipment::SortByGrade(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const {
    NotBuilt("UI_Equipment::SortByGrade");
    return 0;
}

int UI_Equipment::SortByPosNum(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const {
    NotBuilt("UI_Equipment::SortByPosNum");
    return 0;
}

int UI_Equipment::SortBySetNum(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const {
    NotBuilt("UI_Equipment::SortBySetNum");
    return 0;
}

int UI_Equipment::SortByGradeReverse(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const {
    NotBuilt("UI_Equipment::SortByGradeReverse");
    return 0;
}

int UI_Equipment::SortByLevel(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const {
    NotBuilt("UI_Equipment::SortByLevel");
    return 0;
}

int UI_Equipment::SortByName(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const {
    NotBuilt("UI_Equipment::SortByName");
    return 0;
}

int UI_Equipment::SortByEIDNormalGrade(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const {
    NotBuilt("UI_Equipment::SortByEIDNormalGrade");
    return 0;
}

int UI_Equipment::SortByNameReverse(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const {
    NotBuilt("UI_Equipment::SortByNameReverse");
    return 0;
}

int UI_Equipment::SortByEIDReverseGrade(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const {
    NotBuilt("UI_Equipment::SortByEIDReverseGrade");
    return 0;
}

int UI_Equipment::SortByEID(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const {
    NotBuilt("UI_Equipment::SortByEID");
    return 0;
}

int UI_Equipment::SortByGradeEID(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const {
    NotBuilt("UI_Equipment::SortByGradeEID");
    return 0;
}

int UI_Equipment::SortByGradeReverseEID(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const {
    NotBuilt("UI_Equipment::SortByGradeReverseEID");
    return 0;
}

int UI_Equipment::SortByID(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const {
    NotBuilt("UI_Equipment::SortByID");
    return 0;
}

void UI_Equipment::EquipItem(const std::string& id, int eid, const EquipCallback& callback, int presetIdx) {
    NotBuilt("UI_Equipment::EquipItem");
}

bool UI_Equipment::UnequipItem(const std::string& id, int presetIdx) {
    NotBuilt("UI_Equipment::UnequipItem");
    return false;
}

void UI_Equipment::EquipItemAll(int presetIdx) {
    NotBuilt("UI_Equipment::EquipItemAll");
}

bool UI_Equipment::UnequipItemAll(int presetIdx) {
    NotBuilt("UI_Equipment::UnequipItemAll");
    return false;
}

void UI_Equipment::DestroyAllSlot() {
    NotBuilt("UI_Equipment::DestroyAllSlot");
}

void UI_Equipment::SetEquipped() {
    NotBuilt("UI_Equipment::SetEquipped");
}

void UI_Equipment::IconToSlot(const std::string& id, const Ref<SceneObject>& slot) {
    NotBuilt("UI_Equipment::IconToSlot");
}

Ref<SceneObject> UI_Equipment::GetTargetSlot(const std::string& id) const {
    NotBuilt("UI_Equipment::GetTargetSlot");
    return {};
}

Ref<SceneObject> UI_Equipment::GetTargetSlot(int eid) const {
    NotBuilt("UI_Equipment::GetTargetSlot");
    return {};
}

int UI_Equipment::GetEquipType(int eid) const {
    NotBuilt("UI_Equipment::GetEquipType");
    return 0;
}

void UI_Equipment::UnequipPetItemAll(int presetIdx) {
    NotBuilt("UI_Equipment::UnequipPetItemAll");
}

void UI_Equipment::EquipPetItemAll(int presetIdx) {
    NotBuilt("UI_Equipment::EquipPetItemAll");
}

void UI_Equipment::SelectItem(const Ref<UI_IconEquipment>& icon) {
    NotBuilt("UI_Equipment::SelectItem");
}

void UI_Equipment::ShowItemInfo(bool equipped) {
    NotBuilt("UI_Equipment::ShowItemInfo");
}

void UI_Equipment::CloseItemInfo() {
    NotBuilt("UI_Equipment::CloseItemInfo");
}

void UI_Equipment::ClearSelectedItem() {
    NotBuilt("UI_Equipment::ClearSelectedItem");
}

void UI_Equipment::ShowOffItemInfo(bool updateHero) {
    NotBuilt("UI_Equipment::ShowOffItemInfo");
}

std::string UI_Equipment::GetEquippedIDByEquipType() const {
    NotBuilt("UI_Equipment::GetEquippedIDByEquipType");
    return {};
}

Ref<UI_IconEquipment> UI_Equipment::GetEquippedIconByEquipType() const {
    NotBuilt("UI_Equipment::GetEquippedIconByEquipType");
    return {};
}

void UI_Equipment::SetButtonCompare() {
    NotBuilt("UI_Equipment::SetButtonCompare");
}

void UI_Equipment::RefreshStat(bool isPreview) {
    NotBuilt("UI_Equipment::RefreshStat");
}

void UI_Equipment::ShowItemOptionChangeInfo() {
    NotBuilt("UI_Equipment::ShowItemOptionChangeInfo");
}

void UI_Equipment::RefreshOptionChange() {
    NotBuilt("UI_Equipment::RefreshOptionChange");
}

void UI_Equipment::RefreshOptionListText(const Shared<EquipData>& item, int rare, bool isOrigin) {
    NotBuilt("UI_Equipment::RefreshOptionListText");
}

void UI_Equipment::SetActiveCompareInfo(bool active) {
    NotBuilt("UI_Equipment::SetActiveCompareInfo");
}

void UI_Equipment::RecvOptionChangeRun() {
    NotBuilt("UI_Equipment::RecvOptionChangeRun");
}

void UI_Equipment::RecvOptionResultChange() {
    NotBuilt("UI_Equipment::RecvOptionResultChange");
}

void UI_Equipment::AutoOpenOptionChangeInfo(const std::string& org_id) {
    NotBuilt("UI_Equipment::AutoOpenOptionChangeInfo");
}

void UI_Equipment::CloseOptionChangeInfo() {
    NotBuilt("UI_Equipment::CloseOptionChangeInfo");
}

void UI_Equipment::OnCreate() {}
void UI_Equipment::OnShow() {}
void UI_Equipment::OnHide() {}
void UI_Equipment::OnUpdate() {}
