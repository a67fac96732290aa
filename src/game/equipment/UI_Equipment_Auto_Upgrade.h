// The popup that promotes, in one go, every group of three identical items of the parts and grades ticked. Each grade,
// lowest first, is cut into triples that go to the server in batches of at most 20, one request at a time and a second
// apart; a result panel then counts the promotions and shows the gold and stones returned.
#pragma once

#include "game/framework/StateMachine.h"
#include "game/ui/popups/JPopup.h"

#include <map>
#include <string>
#include <vector>

class Toggle;
class UI_Equipment;
class Value;

class UI_Equipment_Auto_Upgrade : public JPopup {
public:
    enum class AllUpgradeState { start = 0, idle = 1, pick_grade = 2, pick = 3, playing = 4, result = 5, finish = 6 };

    Ref<UI_Equipment> Equipment;
    Ref<Text> TextTransTitle, TextTransContents, TextTransUpgrade, TextTransOk, TextTransUpgradeProgress,
        TextTransNoResult, TextTransAllSelects, TextDataPercent, TextTransResultTitle, TextTransCancel;
    Ref<SceneObject> ObjUpgradePanel, ObjUpgradePlayingPanel, ObjResultPanel;
    Ref<Button> ButtonCancel, ButtonUpgrade;
    Ref<Toggle> EquipPartsAllSelectToggle;
    std::vector<Ref<Toggle>> EquipPartsToggles, EquipGradeToggles;
    std::vector<Ref<Text>> TextTransEquipParts, TextTransEquipGrades;
    Ref<SceneObject> ResResultItem, ResultContents;

    std::vector<int> UpgradePosNumList;
    std::vector<int> UpgradeGradeList;
    Entity::StateMachine<AllUpgradeState> State{AllUpgradeState::idle};
    int CurrentGradeIndex = 0;
    int CurrentUpgradeListIndex = -1;
    float UpgradeProcessPercent = 0;
    float CurrentGradePercent = 0;
    int PercentPerGrade = 0;
    std::vector<std::vector<std::string>> AllUpgradeList, AllSrc_1_List, AllSrc_2_List;
    std::map<int, int> DicResultUpgradeCount; // by "pos_num" + grade x 10
    int64_t oldGold = 0, oldStone_1 = 0, oldStone_2 = 0, oldStone_3 = 0, oldStone_4 = 0, oldStone_5 = 0;
    float CallbackTime = 0;
    bool IsServerCall = false;
    bool IsAutoAllSelectChange = false;
    bool IsClickAllSelect = false;
    int UpgradeOnceCount = 0;

    void SetActivePopup(bool active);
    void ProgressUpgrade(int gradeIndex);
    void SetPercentText(float percent, float targetPercent);
    void SetAllButtonInteraction(bool interaction);
    void UpgradeResultAll(const Value& reply);
    void InitTransText();
    void InitButtonCallback();
    void InitSaveToggle();
    void SaveToggleSetting();
    void RunBackKey();

protected:
    void OnCreate() override;
    void OnPopupStart() override;
    void OnUpdate() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    Routine CoroutineProgress(float curAddPercent, float targetPercent);
    void RefreshUpgradeButton();
    void UpdateIdle();
    void UpdateStart();
    void UpdatePick();
    void UpdatePlaying();
    void UpdateResult();
    void Finish();

    bool isWired = false;
};
