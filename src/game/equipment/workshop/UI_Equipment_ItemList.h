// The item list on the right of every workshop page: one icon per candidate, a part filter, a sort drop-down, and a
// switch to look at an item before picking it. Which items appear and which stay pickable is the page's rule.
#pragma once

#include "base/data/Shared.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

class Dropdown;
class Text;
class Toggle;
class UI_Equipment_ItemInfo;
class UI_IconEquipment;
class UI_PageEquipment;
struct EquipData;

class UI_Equipment_ItemList : public Component {
public:
    Ref<UI_IconEquipment> IconRes;
    Ref<UI_Equipment_ItemInfo> ItemInfoRes;
    Ref<UI_PageEquipment> PageEquipment;
    Ref<SceneObject> ContentsInven;
    Ref<SceneObject> ItemInfoSlot;
    Ref<Toggle> ToggleAll, ToggleHead, ToggleArmor, ToggleWeapon, ToggleWing, ToggleRing;
    Ref<Text> TextTransFilterAll;
    Ref<Dropdown> DropdownSort;
    Ref<Toggle> ToggleSpecCheck;
    Ref<Text> TextTransUpgradeSpecCheckToggle;
    Ref<Text> TextTransNoEquipment;
    std::string TextMainUpgrade, TextSubpgrade; // empty: the panel's own captions
    Ref<UI_Equipment_ItemInfo> ItemInfo_right;
    bool UpgradeSpecCheck = true;
    int SelectedToggle = -1; // -1 all, 0 head ... 4 ring (necklaces with rings)

    void InitTargetEquipList();
    void InitSubTargetEquipList();
    void UpdateIconEquipStateWithFilter(const std::string& id);
    void _SetAllUpgradeIcons(bool enable, int exceptEid, int exceptGrade, int exceptPosNum,
                             const std::vector<std::string>* noChangeIds);
    void SelectEquipItem(const Ref<UI_IconEquipment>& selectedIcon);
    void SelectEquipItemAndAddSlot(const Ref<UI_IconEquipment>& selectedIcon);
    void ChangeItemInfoButtonText(const std::string& mainText, const std::string& subText);
    void SortIcon(const Ref<SceneObject>& contents, int idx);
    int SortValue() const;
    // The icons under `ContentsInven`, shown or hidden, in their order.
    std::vector<Ref<UI_IconEquipment>> Icons() const;

    // The comparers of the drop-down's orders: below 0 when `a` goes first.
    static int SortByGrade(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b);
    static int SortByLevel(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b);
    static int SortByGradeReverse(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b);
    static int SortByLevelReverse(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b);
    static int SortByPosNum(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b);
    static int SortByName(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b);
    static int SortByEIDNormalGrade(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b);
    static int SortByNameReverse(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b);
    static int SortByEIDReverseGrade(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b);
    static int SortByEID(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b);
    static int SortByGradeEID(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b);
    static int SortByGradeReverseEID(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b);
    static int SortByID(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b);

private:
    void OnStart() override;
    Ref<UI_IconEquipment> MakeIcon(const Shared<EquipData>& item);
};
