/*
 * Shows the pass's daily and season quests on one page and takes their rewards, singly or all at
 * once. RefreshPanel picks the list by tab number, fills the rows and gathers in qids what Claim
 * all would send. Each claim goes to the server; its reply is applied to the player's data first,
 * and only then, if the page still exists, come the result popup, the rows, the marks and the
 * gauge. The old amounts have to be read before a reply is applied, since the popups and the gauge
 * show the difference. The page can also stand in the lobby as a popup of its own, which
 * IsLobbyPopup tells.
 */
#include "game/events/pass/UI_PagePassQuest.h"

#include "base/data/Value.h"
#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "base/text/Format.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/items/RewardRequests.h"
#include "game/battle/flow/factories/HeroFactory.h"
#include "game/events/pass/UI_LumenPass.h"
#include "game/figures/SpineRenderer.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/Tables.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/help/HelpMgr.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/events/PassQuests.h"
#include "game/player/events/Quests.h"
#include "game/player/profile/JUser.h"
#include "game/social/quests/QuestRewards.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/UI_Root.h"
#include "game/ui/icons/UI_IconQuest.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/rewards/JPopup_UpgradeResult.h"
#include "game/ui/popups/rewards/UI_PopupRewardPanel.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "rules/items/CurrencyKeys.h"

COMPONENT(UI_PagePassQuest, UI_PageLumenPass, ResQuest, ResIconEquipment, ResResult, PathGachaResult, Contents,
          ObjSeason, OPTIONAL(TextTransQuest), OPTIONAL(ObjNew), Contents_daily, ObjDaily,
          OPTIONAL(TextTransQuestDaily), OPTIONAL(ObjNewDaily), OPTIONAL(TextTransTitle), TextTransRemain,
          OPTIONAL(TextNothingToClaim), TextTransSeasonRemain, OPTIONAL(TextAllReceipt), ButtonClose, ButtonAllReceipt,
          SlotChar, OPTIONAL(ObjCostumeSelect), IsLobbyPopup, UseTutorialInQuest)

namespace {

constexpr const char* Done = "퀘스트를 완료하였습니다.";
// Remaining times here are in milliseconds, so this is sixty seconds.
constexpr int64_t OneMinute = 60'000;
constexpr float PreviewScale = 0.75f, IdleSeconds = 3;
constexpr int PoseCount = 6;

// Needs LumenPassData to exist, as the instance is dereferenced without a test.
const LumenPassData& Pass() {
    return *LumenPassData::Instance;
}

void RemoveFinger() {
    if (HelpMgr::Instance) HelpMgr::Instance->RemoveFinger();
}

// These are taken one at a time: each shows its own result.
bool IsTakenAlone(const TableRow& quest) {
    // One matching column is enough: a quest that gives gold first and a pet second is also left
    // out of Claim all.
    for (const char* column : {"reward_type_1", "reward_type_2"}) {
        const std::string& kind = quest[column];
        if (kind == "equipment" || kind == "gacha_l" || kind == "pet") return true;
    }
    return false;
}

using QuestRewards::Amounts;

// Uses the largest unit that fits and passes the next smaller one as a second figure; a day and
// five hours gives 1 and 5. Minutes are rounded down but never below 1, so 150,000 gives 2, while
// 30,000, zero or a negative time gives 1.
std::string RemainText(int64_t remain, const char* days, const char* hours, const char* minutes) {
    if (remain >= JServerTime::ONE_DAY)
        return OrvikTrans::Str(days, remain / JServerTime::ONE_DAY,
                               remain % JServerTime::ONE_DAY / JServerTime::ONE_HOUR);
    if (remain >= JServerTime::ONE_HOUR)
        return OrvikTrans::Str(hours, remain / JServerTime::ONE_HOUR, remain % JServerTime::ONE_HOUR / OneMinute);
    return OrvikTrans::Str(minutes, Max<int64_t>(remain / OneMinute, 1));
}

} // namespace

std::string UI_PagePassQuest::DailyRemainText(int64_t remain) {
    return RemainText(remain, "{0}일 후 갱신", "{0}시간 후 갱신", "{0}분 후 갱신");
}

std::string UI_PagePassQuest::SeasonRemainText(int64_t remain) {
    return RemainText(remain, "{0}일 남음", "{0}시간 남음", "{0}분 남음");
}

void UI_PagePassQuest::OnCreate() {
    UI_PageLumenPass::OnCreate();
    UI_BackKey::Attach(*this, "ui_mailbox", ButtonClose);
}

void UI_PagePassQuest::OnShow() {
    Object().SetAsLastSibling();
}

void UI_PagePassQuest::OnHide() {
    // Only for the lobby popup: inside the pass screen, UI_LumenPass::OnHide makes these same
    // lobby calls.
    if (IsLobbyPopup && UI_LobbyMain::Instance) {
        UI_LobbyMain::Instance->SetTutorial();
        UI_LobbyMain::Instance->InitButtonCallbackDungeon();
    }
}

// The base's RefreshPanel calls this virtual method, so both remaining times are worked out anew
// at each refresh. They do not count down between refreshes.
void UI_PagePassQuest::InitTransText() {
    UI_PageLumenPass::InitTransText();
    const int64_t toTomorrow = JServerTime::Instance ? JServerTime::Instance->GetRemainToTomorrow() : 0;
    TextTransRemain->SetText(DailyRemainText(toTomorrow));
    const int64_t now = JServerTime::Instance ? JServerTime::Instance->Now() : 0;
    TextTransSeasonRemain->SetText(SeasonRemainText(Pass().EndAt() - now));
}

// Starts with the daily half visible. The rows are filled here only when the page is on tab 0;
// otherwise they wait for the screen to call RefreshPanel with its tab.
void UI_PagePassQuest::InitPanel() {
    UI_PageLumenPass::InitPanel();
    ObjDaily->SetActive(true);
    ObjSeason->SetActive(false);
    InitDaily = true;
    PreparePreview();
    if (PassPageIndex == 0) RefreshPanel(0);
}

// Shows what buying the pass brings: a dressed figure in a costume season, otherwise the ticket's
// object. `sg` remembers the figure, so later calls do not build a second one. Without a SlotChar
// to hold the figure, a costume season falls back to the ticket's object too.
void UI_PagePassQuest::PreparePreview() {
    const std::vector<int>& bought = Pass().LumenPassCashRewardsValues;
    const bool isCostume = !bought.empty() && bought.front() > LumenPassData::DistingNumCostumeSelect;
    if (isCostume && !sg && SlotChar) {
        if (ObjCostumeSelect) ObjCostumeSelect->SetActive(false);
        const Ref<Skeleton> figure = HeroFactory::MakeHeroSpineForUI("1001", SlotChar, 1);
        if (!figure) return;
        sg = &figure->Object();
        Hero = sg->GetComponent<SpineRenderer>();
        if (!Hero) return;
        Hero->IsUI = false;
        // The negative x scale mirrors the figure, so it faces the other way at the same size.
        sg->SetLocalScale({-PreviewScale, PreviewScale, 1});
        const std::vector<int> parts = CostumeData::GetPartsIdList(bought);
        Hero->UpdateCachedRemappedAttachment(true, parts);
        Hero->EquipAll(parts);
    } else if (!sg && ObjCostumeSelect) {
        ObjCostumeSelect->SetActive(true);
    }
}

// Plays idle for three seconds, then one random pose to its end, and begins again. Without a
// figure it ends at once and does not restart.
Routine UI_PagePassQuest::SetAnimRandomPlay() {
    if (!sg) co_return;
    const Ref<Skeleton> figure = sg->GetComponent<Skeleton>();
    if (!figure) co_return;
    figure->Play("idle", true);
    co_await Seconds(IdleSeconds);
    const std::string pose = Format("pose_{0}", Random::Range(1, PoseCount + 1));
    // A skeleton that lacks the drawn pose goes straight back to idle.
    if (figure->HasAnimation(pose)) {
        figure->Play(pose, false);
        // The figure is tested on every frame because it can disappear while the routine waits.
        while (figure && !figure->IsComplete())
            co_await NextFrame();
    }
    // Starts a fresh run instead of looping; this one ends right after, so the runs do not pile
    // up.
    StartRoutine(SetAnimRandomPlay());
}

void UI_PagePassQuest::RefreshPanel(int index) {
    // The base must go first: it stores the index in PassPageIndex, from which the next line reads
    // the tab. Any index other than 0 means the season quests.
    UI_PageLumenPass::RefreshPanel(index);
    const bool daily = PassPageIndex == 0;
    ObjDaily->SetActive(daily);
    ObjSeason->SetActive(!daily);
    Refresh(daily);
    RefreshAllReceipt(daily);
}

// Rows under a hidden page are not found: the surplus that this leaves goes at the next refresh while it is shown.
void UI_PagePassQuest::Refresh(bool daily) {
    const std::vector<int> ids = daily ? PassQuests::DailyList() : PassQuests::SeasonList();
    const Ref<SceneObject> parent = daily ? Contents_daily : Contents;
    // Rows already under the parent are handed over for reuse. Each row and its tab are captured
    // by value, since the click comes long after the loop.
    for (const Ref<UI_IconQuest>& row :
         UI_IconQuest::ShowQuests(ids, UI_IconQuest::RowsUnder(parent, true), ResQuest, parent, !daily))
        row->ButtonQuest->OnClick.Add({this, [this, row, daily] { TakeOne(row, daily); }});
}

// Updates this page's own mark for one half, then the marks on the screen's tabs, so the two agree
// after a claim.
void UI_PagePassQuest::RefreshNewObj(bool runDaily) {
    if (const Ref<SceneObject>& mark = runDaily ? ObjNewDaily : ObjNew)
        mark->SetActive(PassQuests::HasTakable(runDaily));
    if (UI_LumenPass::Instance) UI_LumenPass::Instance->RefreshCheckMark();
}

// Rebuilds the list that Claim all sends. For daily quests, qtypes runs parallel to qids and both
// must be filled together; for season quests it stays empty, as their request takes no types.
void UI_PagePassQuest::RefreshAllReceipt(bool daily) {
    qids.clear();
    qtypes.clear();
    if (daily) {
        for (int qid : PassQuests::DailyList()) {
            const TableRow quest = Tables::Get("quest", qid);
            // Quests that are taken alone stay out of the list, so with only those left Claim all
            // is grey while their rows can still be pressed.
            if (!IsTakenAlone(quest) && Quests::IsClaimedByAll(quest)) {
                qids.push_back(qid);
                qtypes.push_back(quest["type"]);
            }
        }
    } else {
        for (int qid : PassQuests::SeasonList()) {
            const TableRow quest = Tables::Get("season_quest", qid);
            int progress = PassQuests::SeasonProgress(qid);
            // For this type any progress counts as 1: a progress of 7 becomes 1 and meets a value
            // of 1, while 0 stays 0.
            if (quest["type"] == "pge" && progress > 0) progress = 1;
            // A season quest must have reached its value, not be taken yet and be open for taking.
            if (progress >= quest.Int("value") && !Pass().IsDoneQuest(qid) && Pass().IsEnableToQuest(qid))
                qids.push_back(qid);
        }
    }
    ButtonAllReceipt->Interactable = !qids.empty();
    // The old handler has to go before TakeAllQuest adds the new one. Otherwise each refresh would
    // leave one more, and a single press would send several requests.
    ButtonAllReceipt->OnClick.RemoveAll();
    TakeAllQuest(daily);
    ShowNote();
}

// Beside Claim all, on a line of its own above the daily reset: why it is grey, when it is.
void UI_PagePassQuest::ShowNote() {
    if (!TextNothingToClaim) return;
    TextNothingToClaim->Object().SetActive(qids.empty());
    TextNothingToClaim->SetText(qids.empty() ? OrvikTrans::Str("아직 받을 보상이 없습니다.") : "");
}

// Sends nothing by itself; it only attaches the handler, which reads qids at the moment of the
// press.
void UI_PagePassQuest::TakeAllQuest(bool daily) {
    ButtonAllReceipt->OnClick.Add(
        {this, [this, daily] {
             JSoundMgr::Instance()->PlayButtonClick();
             if (!daily) {
                 Common::JNet::DoneSeasonQuest(qids, Pass().Season,
                                               {this, [this](const Value& reply) { OnTakenAllSeason(reply); }}, {});
                 return;
             }
             // The amounts and the ids are copied before the request, because a refresh may
             // rebuild qids while the reply is on its way.
             const Amounts old = Amounts::Now();
             const std::vector<int> taken = qids;
             Common::JNet::DoneAllQuest(
                 qids, qtypes, {this, [this, old, taken](const Value& reply) { OnTakenAllDaily(taken, old, reply); }},
                 {});
         }});
}

// The old amounts are those of the press.
void UI_PagePassQuest::OnTakenAllDaily(const std::vector<int>& taken, const Amounts& old, const Value& reply) {
    // The reply is applied before the test that the page still exists, so the player's data is
    // updated even if the page has gone by then.
    QuestRewards::ApplyTakenAll(taken, reply);
    RemoveFinger();
    if (IsLobbyPopup && UI_LobbyMain::Instance) UI_LobbyMain::Instance->SetTutorial();
    if (!Ref<UI_PagePassQuest>(this)) return;
    ShowTaken(true, old.PassExp);
    _MakeNormalResultPopup(old.Cash, old.Gold, old.SkillStone, old.MagicStones[0], old.MagicStones[1],
                           old.MagicStones[2], old.MagicStones[3], old.MagicStones[4], old.PassExp);
}

void UI_PagePassQuest::OnTakenAllSeason(const Value& reply) {
    // Must be read before ApplyData overwrites it. If the pass goes from 250 to 430, the popup
    // shows 180 and the gauge rises from 250.
    const int oldExp = Pass().Exp;
    LumenPassData::Instance->ApplyData(reply["lumen_data"]);
    if (!Ref<UI_PagePassQuest>(this)) return;
    ShowTaken(false, oldExp);
    _MakeSeasonResultPopup(oldExp);
}

// A tab after its rewards were taken: its rows, what Claim all would take, its mark, and the pass's gauge rising from
// `oldExp`.
void UI_PagePassQuest::ShowTaken(bool daily, int oldExp) {
    // Runs after the reply has been applied, since the rows, the list for Claim all and the marks
    // are all worked out from the new data.
    Refresh(daily);
    RefreshAllReceipt(daily);
    RefreshNewObj(daily);
    if (UI_LumenPass::Instance) UI_LumenPass::Instance->RefreshGaugeGroup(oldExp);
}

void UI_PagePassQuest::TakeOne(const Ref<UI_IconQuest>& row, bool daily) {
    JSoundMgr::Instance()->PlayButtonClick();
    // The id is copied out because the row may show another quest by the time the reply arrives.
    const int qid = row->Qid;
    if (!daily) {
        // A single season quest uses the same request as Claim all, with a list of one.
        Common::JNet::DoneSeasonQuest({qid}, Pass().Season,
                                      {this, [this](const Value& reply) { OnTakenSeason(reply); }}, {});
        return;
    }
    RemoveFinger();
    QuestRewards::Take(
        qid, {this, [this, qid](const std::string& rtype, const Value& reply) { OnTakenDaily(qid, rtype, reply); }});
}

// Here the old amounts are read when the reply arrives, just before it is applied, so the popup
// shows only what this claim changed. The reward type picks the popup; any type not named below
// gets the plain list of gains.
void UI_PagePassQuest::OnTakenDaily(int qid, const std::string& rtype, const Value& reply) {
    const Amounts old = Amounts::Now();
    QuestRewards::ApplyTaken(qid, reply);
    if (!Ref<UI_PagePassQuest>(this)) return;
    if (rtype == "equipment") {
        _MakeEquipmentResultPopup(reply["new_id"].AsText());
    } else if (rtype == "gacha_l") {
        QuestRewards::OpenSpecialChest(PathGachaResult, reply);
    } else if (rtype == "pet") {
        QuestRewards::ShowPetPieces(reply);
    } else {
        _MakeNormalResultPopup(old.Cash, old.Gold, old.SkillStone, old.MagicStones[0], old.MagicStones[1],
                               old.MagicStones[2], old.MagicStones[3], old.MagicStones[4], old.PassExp);
    }
    // The lobby's tutorial is updated only from a page inside the pass screen, and not when
    // UseTutorialInQuest is set.
    if (!UseTutorialInQuest && !IsLobbyPopup && UI_LobbyMain::Instance) UI_LobbyMain::Instance->SetTutorial();
    ShowTaken(true, old.PassExp);
}

void UI_PagePassQuest::OnTakenSeason(const Value& reply) {
    const int oldExp = Pass().Exp;
    LumenPassData::Instance->ApplyData(reply["lumen_data"]);
    if (!Ref<UI_PagePassQuest>(this)) return;
    _MakeSeasonResultPopup(oldExp);
    ShowTaken(false, oldExp);
}

// Packs the separate old amounts back into one Amounts, in the order of its fields. The empty and
// zero entries stand for amounts that the caller does not pass.
void UI_PagePassQuest::_MakeNormalResultPopup(int oldCash, int oldGold, int oldSkillStone, int oldMagicStone_1,
                                              int oldMagicStone_2, int oldMagicStone_3, int oldMagicStone_4,
                                              int oldMagicStone_5, int oldExp) {
    const Amounts old{oldCash,
                      oldGold,
                      oldSkillStone,
                      {oldMagicStone_1, oldMagicStone_2, oldMagicStone_3, oldMagicStone_4, oldMagicStone_5},
                      {},
                      0,
                      0,
                      oldExp};
    const Ref<UI_PopupRewardPanel> panel = QuestRewards::OpenPlainReward(old, OrvikTrans::Str(Done));
    // Experience is added as the gain, new minus old. It must be added before PlayRewardPanel, so
    // that it is in the panel when the panel plays.
    panel->AddResult_RewardItem("pexp", Pass().Exp - old.PassExp);
    panel->PlayRewardPanel();
}

// Season quests list only pass experience, so there are no other old amounts to compare.
void UI_PagePassQuest::_MakeSeasonResultPopup(int oldExp) {
    const Ref<UI_PopupRewardPanel> panel = JPopupMgr::Instance->MakeSimpleRewardPopup(OrvikTrans::Str(Done), false);
    panel->AddResult_RewardItem("pexp", Pass().Exp - oldExp);
    panel->PlayRewardPanel();
}

void UI_PagePassQuest::_MakeEquipmentResultPopup(const std::string& id) {
    QuestRewards::MakeEquipmentCard(ResResult, ResIconEquipment, id);
}
