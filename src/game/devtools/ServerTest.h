// The developers' test panel: for the user id of a test account (or the account signed in here), each button calls
// one of the server's test functions, under its development name. The replies only go to the log, but for the grant
// of all items, which replaces the inventory here, and the free-chest reset, which clears the local timers too.
#pragma once

#include "base/data/OrderedMap.h"
#include "base/data/Value.h"
#include "game/framework/Singleton.h"

#include <optional>
#include <string>

class Button;
class Dropdown;
class InputField;
class ScrollView;
class Toggle;

class ServerTest : public Singleton<ServerTest> {
public:
    // The target user id, sent as "uid" with every request; null until set.
    std::optional<std::string> Uid;
    std::string Eid;
    // Drop-down label to event kind, to resource key, and to quest counter, in the order of the entries.
    OrderedMap<std::string, std::string> EventInfo, ItemInfo, QuestInfo;
    bool MaxOptionValue = false;
    bool IsDev = true;

    Ref<ScrollView> Scrollbar;
    Ref<InputField> UidInput;
    Ref<Toggle> ToggleUseCurUid;
    Ref<InputField> EidInput, GradeInput, GradeInputAll;
    Ref<InputField> InputUserLevel, InputUserExp;
    Ref<Toggle> ToggleFirstLogin, ToggleRefillResourceZero;
    Ref<Dropdown> DropdownRefillResourcePart;
    Ref<InputField> InputRefillResourcePart;
    Ref<Toggle> ToggleRefillResourcePart;
    Ref<InputField> InputNormal, InputHard, InputInferno, InputAbyss;
    Ref<Toggle> ToggleHas;
    Ref<InputField> InputSummonerLv, InputSummonerExp, InputCostumeLv;
    Ref<InputField> InputAddCostumeSid, InputAddCostumeLv, InputAddCostumeRid, InputAddCostumeNum;
    Ref<Toggle> ToggleAtkSpdUp, TogglePowerUp, ToggleSkillLevelup, ToggleSkillLevelupSpecial;
    Ref<InputField> InputCustom_1, InputCustom_2;
    Ref<Toggle> ToggleSkillInit, ToggleSkillInitSpecial, ToggleInitQuest, TogglepremiumPass;
    Ref<InputField> InputLumenPassExp, InputLumenPassRewardIdx;
    Ref<Dropdown> DropdownEventType;
    Ref<Toggle> ToggleInitEventValue;
    Ref<Dropdown> DropdownQuest;
    Ref<InputField> InputQuest;
    Ref<Toggle> ToggleQuest;
    Ref<Button> ButtonRefillEnergy, ButtonRefillResource, ButtonSetChapter, ButtonAddSummoner, ButtonAddCostume,
        ButtonAddCostumePart, ButtonDungeonClear, ButtonUserInfo, ButtonRemoveAllEquipments, ButtonSkillLevelup,
        ButtonSkillInit, ButtonLumenPass, ButtonEventValue, ButtonPurchaseInitAll, ButtonQuest,
        ButtonRefillResourcePart, ButtonTestFunction;

    void SetEventDropdownOptions();

    void RefillEnergy();
    void RefillResources();
    void SetChapter();
    void AddSummoner();
    void AddCostume();
    void AddCostumePart();
    void DungeonClear();
    void SetUserInfo();
    void RemoveAllEquipments();
    void SkillLevelupFull();
    void SkillInitAll();
    void LumenPassInit();
    void EventValueInit();
    void PurchaseInitAll();
    void SetQuest();
    void RefillResourcesPart();
    void TestFunction();

    // For the template's controls.
    void SelectUid();
    void SelectEid();
    void SelectResNum();
    void AddItem();
    void AddAllItems();
    void InitBoxTime();

    static void CallAddAllItems(const std::optional<std::string>& uid, int grade, bool maxValue);
    // The skills of the run: the attack-speed set, the power set, then the two that every run gets.
    static std::vector<std::string> DungeonSkills(bool attackSpeed, bool power);

    // Each request starts with "uid". The requests of the buttons, as they would be sent now; the costume request is
    // null when neither id is found.
    Value NewRequest() const;
    Value RefillResourcesRequest() const;
    Value RefillResourcesPartRequest() const;
    Value SetQuestRequest() const;
    Value SetChapterRequest() const;
    Value AddSummonerRequest() const;
    Value AddCostumeRequest() const;
    Value AddCostumePartRequest() const;
    Value DungeonClearRequest() const;
    Value SetUserInfoRequest() const;
    Value SkillLevelupFullRequest() const;
    Value SkillInitAllRequest() const;
    Value LumenPassInitRequest() const;
    Value EventValueInitRequest() const;
    static Value AllItemsRequest(const std::optional<std::string>& uid, int grade, bool maxValue);

private:
    void OnStart() override;
    void UseCurrentUid(bool on);
    // Sends under the panel's rules: no waiting overlay, the log line on success, nothing on failure.
    static void Send(const std::string& function, const Value& request, const std::string& logLine,
                     const Completion<const Value&>& after = {});
};
