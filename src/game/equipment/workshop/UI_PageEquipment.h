// The frame of the workshop pages: a main slot for the target, material slots, a run button that carries the cost of
// the action, and the item list on the right from which the target and then the materials are picked. The equipment
// screen hosts some pages as tabs (`Equipment` set); the laboratory's panels and the mail box drive others without a
// host. A page sends one request when run and shows the result.
#pragma once

#include "base/data/Shared.h"
#include "engine/scene/Component.h"
#include "game/player/equipment/EquipmentInfo.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Button;
class Image;
class Text;
class Value;
class UI_Equipment;
class UI_Equipment_ItemList;
class UI_IconEquipment;
class JPopup_UpgradeResult;
struct EquipData;

class UI_PageEquipment : public Component {
public:
    using EquipList = std::vector<Shared<EquipData>>;
    using CostList = std::optional<std::vector<Common::EquipCurrency>>;

    Ref<UI_Equipment> Equipment; // null when a lab panel or the mail box owns the page
    Ref<UI_Equipment_ItemList> EquipmentList;
    Ref<UI_IconEquipment> IconRes;
    Ref<JPopup_UpgradeResult> ResUpgradePopup;
    Ref<Button> ButtonClose, ButtonRun;
    Ref<Text> TextTransButtonRun;
    int CurHid = 1001;
    std::string SelectedTargetMainItemId; // empty when none
    Ref<UI_IconEquipment> SelectedTargetMainIcon;
    std::optional<std::vector<Ref<UI_IconEquipment>>> SelectedSrcIcon; // one entry per material slot
    bool IsMainAndSubSame = true;
    bool IsButtonRunActiveChange = false;
    Ref<SceneObject> SlotItemMain;
    std::vector<Ref<SceneObject>> SlotItemSub;
    std::vector<Ref<Text>> TextRunCurrency;
    std::vector<Ref<Image>> ImageCurrency;
    Ref<SceneObject> ObjCurrencyGroup;
    Ref<SceneObject> ObjSample, ObjSlot;
    Ref<Text> TextTransMainDesc, TextTransExplain;
    std::vector<Ref<Text>> TextTransResourceDescs, TextTransSampleDescs;
    Shared<EquipData> oldData;
    bool EnoughCurrency = true;

    // Called by hosts, lab panels and the list.
    void InitTargetOrg();
    void InitTargetSrc();
    void InitTargetEquipList();
    void InitSubTargetEquipList();
    // A null list leaves those captions as they are.
    void InitLeftPage(const std::string& mainDesc, const std::string& buttonText, const std::string& explain,
                      const std::vector<std::string>* descs, const std::vector<std::string>* samples);
    void ClosePageInfo();
    void AddSlotEquipItem(const Ref<UI_IconEquipment>& selectedIcon);
    bool IsMainSlotEmpty() const;
    void _SetAllUpgradeIcons(bool enable, int exceptEid, int exceptGrade, int exceptPosNum,
                             const std::vector<std::string>* noChangeIds);
    void SetItemRunButtonText(const CostList& currency);
    void JNetCallResult(const Value& data);

    // The page's own rules.
    virtual void SetButtonsCallback();
    virtual void InitTransText() {}
    virtual void SetExtraOption() {}
    virtual EquipList GetTargetMainList();
    virtual EquipList GetTargetSubList(const Shared<EquipData>& tempData);
    virtual void RefreshChangeSelectIcon(const Ref<UI_IconEquipment>& icon) {}
    virtual CostList GetNeedCurrencyList() { return std::nullopt; }
    virtual void SetTopbarObj(bool enable, int posNum);
    virtual void SelectTargetMainItem(const Ref<UI_IconEquipment>& selectedIcon);
    virtual bool IsFullSlot() const;
    virtual void _SetAllUpgradeIconsForEquipData(bool enable, const Shared<EquipData>& data,
                                                 const std::vector<std::string>* noChangeIds);
    virtual void DeselectTargetMainItem(const Ref<UI_IconEquipment>& selectedIcon);
    virtual void RunAction();

    void SelectTargetSubItem(const Ref<UI_IconEquipment>& selectedIcon);
    void DeselectTargetSubItem(const Ref<UI_IconEquipment>& selectedIcon);
    void CheckFullSlot();

    // The id of the material in slot i, or empty.
    std::string SrcId(size_t i) const;
    // The sort drop-down's value.
    int SortType() const;

protected:
    void OnStart() override;
    // The result popup on the item of `id`, with the gains against the remembered counters.
    Ref<JPopup_UpgradeResult> MakeResultPopup(const std::string& id, const std::vector<int64_t>& before);
    Ref<JPopup_UpgradeResult> MakeQuestionPopup(const std::string& id);
    // What OK on a promotion's result leads to: the equipment screen's upgrade page, or, on a page of its own, the
    // target, the materials and the list anew.
    void ShowUpgradeAgain();
    static std::vector<int64_t> RememberCounters();
    // After an item was promoted or awakened: the hero re-dressed against the ids it wore before, its stats reckoned
    // anew, and the equipment screen's inventory, worn slots (dropping the ids given), notices, counters and stats.
    void RedressAfterChange(const std::vector<std::string>& wornBefore, const std::optional<std::string>& drop1,
                            const std::optional<std::string>& drop2);
    // After items were taken apart or reset: stats reckoned anew, the screen redrawn, and the popup saying `text`
    // while gold and stones roll to their new amounts. Its OK refreshes the worn slots, calls `redraw`, and marks
    // the equipment changed for the lobby.
    void ShowItemsDone(const std::string& text, const std::function<void()>& redraw);
    void SetRunInteractable(bool on);
    void SetRunShown(bool on);
};
