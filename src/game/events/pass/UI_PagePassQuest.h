// The season pass's list of daily or season quests: index 0 shows the daily quests of the quest table, any other the
// season's own. A row takes one quest, the take-all button every finished quest of the list shown.
#pragma once

#include "game/events/pass/UI_PageLumenPass.h"

class JPopup_UpgradeResult;
class SpineRenderer;
class UI_IconEquipment;
class UI_IconQuest;
class Value;
namespace QuestRewards {
struct Amounts;
}

class UI_PagePassQuest : public UI_PageLumenPass {
public:
    Ref<UI_IconQuest> ResQuest;
    Ref<UI_IconEquipment> ResIconEquipment;
    Ref<JPopup_UpgradeResult> ResResult;
    std::string PathGachaResult;
    Ref<SceneObject> Contents, ObjSeason;
    Ref<Text> TextTransQuest;
    Ref<SceneObject> ObjNew, Contents_daily, ObjDaily;
    Ref<Text> TextTransQuestDaily;
    Ref<SceneObject> ObjNewDaily;
    Ref<Text> TextTransTitle, TextTransRemain, TextTransSeasonRemain, TextAllReceipt;
    Ref<Text> TextNothingToClaim;
    Ref<Button> ButtonClose, ButtonAllReceipt;
    Ref<SceneObject> SlotChar, ObjCostumeSelect;
    bool InitDaily = false;
    bool IsLobbyPopup = true;
    bool UseTutorialInQuest = false;
    std::vector<int> qids;
    std::vector<std::string> qtypes;
    Ref<SpineRenderer> Hero;
    Ref<SceneObject> sg;

    void InitTransText() override;
    void InitPanel() override;
    void RefreshPanel(int index) override;

    void Refresh(bool daily);
    void RefreshNewObj(bool runDaily);
    Routine SetAnimRandomPlay();

    // The texts of the time to the next daily reset and to the season's end.
    static std::string DailyRemainText(int64_t remain);
    static std::string SeasonRemainText(int64_t remain);

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void RefreshAllReceipt(bool daily);
    void ShowNote();
    void TakeAllQuest(bool daily);
    void TakeOne(const Ref<UI_IconQuest>& row, bool daily);
    void OnTakenDaily(int qid, const std::string& rtype, const Value& reply);
    void OnTakenSeason(const Value& reply);
    void OnTakenAllDaily(const std::vector<int>& taken, const QuestRewards::Amounts& old, const Value& reply);
    void OnTakenAllSeason(const Value& reply);
    void ShowTaken(bool daily, int oldExp);
    void _MakeNormalResultPopup(int oldCash, int oldGold, int oldSkillStone, int oldMagicStone_1, int oldMagicStone_2,
                                int oldMagicStone_3, int oldMagicStone_4, int oldMagicStone_5, int oldExp);
    void _MakeSeasonResultPopup(int oldExp);
    void _MakeEquipmentResultPopup(const std::string& id);
    void PreparePreview();
};
