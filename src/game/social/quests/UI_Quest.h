// The quest window, and the quest rules that screens all over the lobby ask about. The rules keep nothing: each call
// reads the table and the player's counters afresh.
#pragma once

#include "engine/scene/Component.h"
#include "rules/events/BeginnerQuests.h"

#include <string>
#include <vector>

class Button;
class JPopup_UpgradeResult;
class Text;
class TableRow;
class Toggle;
class UI_IconEquipment;
class UI_IconQuest;
namespace QuestRewards {
struct Amounts;
}

class UI_Quest : public Component {
public:
    Ref<UI_IconQuest> ResQuest;
    Ref<UI_IconEquipment> ResIconEquipment;
    Ref<JPopup_UpgradeResult> ResResult;
    std::string PathGachaResult;
    Ref<SceneObject> Contents, Contents_daily, ObjNormal, ObjDaily, ObjNew, ObjNewDaily, TutorialClose;
    Ref<Toggle> ToggleQuest, ToggleQuestDaily;
    Ref<Text> TextTransQuest, TextTransQuestDaily, TextTransTitle, TextTransRemain, TextAllReceipt;
    Ref<Button> ButtonClose, ButtonAllReceipt;

    bool InitNormal = false;
    bool InitDaily = false; // the window opened on the daily tab
    bool IsLobbyPopup = true;
    bool UseTutorialInQuest = false; // the finger points at a row of this window
    bool IsTutorialClose = false;    // after the next reward panel's OK the finger goes to TutorialClose
    // What take-all will take, and the "type" of each.
    std::vector<int> qids;
    std::vector<std::string> qtypes;

    // The tabs' marks.
    void RefreshNewObj(bool runDaily, bool runNormal);
    // The rows of one tab, reused, added or taken away.
    void Refresh(bool daily);
    void RefreshAllReceipt(bool daily);
    void RefreshNewbieTutorial(bool daily);
    void TakeAllQuest(bool daily);
    void RefreshDaily() {}
    // The reward panel of what went up since the old amounts.
    void _MakeNormalResultPopup(int oldCash, int oldGold, int oldSkillStone, int oldMagicStone_1, int oldMagicStone_2,
                                int oldMagicStone_3, int oldMagicStone_4, int oldMagicStone_5, int oldEssence_1,
                                int oldEssence_2, int oldEssence_3, int oldEssence_4, int oldEssence_5,
                                int oldMythicStone, int oldElixir);
    Ref<JPopup_UpgradeResult> _MakeEquipmentResultPopup(const std::string& id);

    // The open quests: beginner quests first, then the most advanced, and today's done dailies last.
    static std::vector<int> GetQuestList(bool includeNormal, bool includeDaily, bool includeBeginner);
    // Looks at the first two of that list only.
    static bool HasTakableQuest(bool includeNormal, bool includeDaily, bool includeBeginner);
    static bool IsNewbieQuest(int qid) { return BeginnerQuests::IsBeginnerQuest(qid); }
    // Whether its target is reached, done or not. False for an unknown quest.
    static bool IsTakeable(int qid);
    // 0 when none is left.
    static int GetCurrentNewbieQid();
    // 0 also unless it is ready to be taken (true) or still in progress (false).
    static int GetCurrentNewbieQid(bool takable);
    // Empty for an unknown quest.
    static std::string GetQuestTitle(int qid);
    // Whether the quest's goal is a floor to reach, its "value" a chapter x 100 + a floor.
    static bool AsksForAFloor(const TableRow& quest);
    // The title of a row of the quest or the season quest table: its text with its goal.
    static std::string TitleOf(const TableRow& quest);

private:
    using Amounts = QuestRewards::Amounts;

    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void Build();
    void ShowRemainTime();
    void OnDailyToggle(bool on);
    void OnNormalToggle(bool on);
    void Close();
    void TakeOne(const Ref<UI_IconQuest>& row);
    void OnTakenOne(int qid, const std::string& rtype, const class Value& reply);
    void OnTakenAll(bool daily, const std::vector<int>& taken, const Amounts& old, const Value& reply);
    void MakeNormalResultPopup(const Amounts& old);
    void PointAtClose();
    bool IsDailyTab() const;

    bool isBuilt = false;
};
