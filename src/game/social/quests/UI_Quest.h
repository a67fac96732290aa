// The quest window: the beginner, normal and daily quests, taken one by one or all at once.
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
