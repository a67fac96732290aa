/*
 * Runs the quest window: it fills the tabs, sends the requests and shows what was gained. A row's
 * press goes through TakeOne to OnTakenOne, which picks the result by the first reward's kind;
 * take-all sends the list that RefreshAllReceipt gathered and ends in OnTakenAll. Both paths apply
 * the reply first and then refresh the rows, the marks and the take-all button. The tutorial
 * finger is led alongside, with UseTutorialInQuest and IsTutorialClose carrying its state from one
 * step to the next.
 */
#include "game/social/quests/UI_Quest.h"

#include "base/data/Value.h"
#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/items/RewardRequests.h"
#include "game/battle/entities/GameConstant.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/Tables.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/help/HelpMgr.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/Quests.h"
#include "game/player/mail/JMailData.h"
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
#include "rules/events/BeginnerQuests.h"
#include "rules/items/CurrencyKeys.h"

COMPONENT(UI_Quest, Component, ResQuest, ResIconEquipment, ResResult, PathGachaResult, Contents, Contents_daily,
          ObjNormal, ObjDaily, ToggleQuest, ToggleQuestDaily, TextTransQuest, TextTransQuestDaily, ObjNew, ObjNewDaily,
          TextTransTitle, TextTransRemain, TextAllReceipt, ButtonClose, ButtonAllReceipt, TutorialClose)

namespace {

constexpr float FingerScale = 0.8f;
constexpr const char* Done = "퀘스트를 완료하였습니다.";
constexpr int64_t OneMinute = 60'000;

bool IsGuided(int qid) {
    return BeginnerQuests::IsGuided(qid);
}

// Does nothing without the help manager or a target, so callers need not check either.
void PointAt(const Ref<SceneObject>& target) {
    if (HelpMgr::Instance && target) HelpMgr::Instance->SetTutorialFinger(target, FingerScale);
}

void RemoveFinger() {
    if (HelpMgr::Instance) HelpMgr::Instance->RemoveFinger();
}

// These have to be taken one at a time: they show their own result.
bool IsTakenAlone(const TableRow& quest) {
    // One such reward in either slot is enough: gold first and a pet second is still taken alone.
    for (const char* column : {"reward_type_1", "reward_type_2"}) {
        const std::string& kind = quest[column];
        if (kind == "equipment" || kind == "gacha_l" || kind == "pet" || kind == "costume") return true;
    }
    return false;
}

// Colours only; the caller sets Interactable itself. A button without an Image still gets its
// label tinted, but the label has to exist.
void Tint(const Ref<Button>& button, const Ref<Text>& label, bool enabled) {
    const Color tint = enabled ? Color(1, 1, 1, 1) : Color(0.5f, 0.5f, 0.5f, 1);
    if (const Ref<Image> face = button->Object().GetComponent<Image>()) face->Color = tint;
    label->Color = tint;
}

} // namespace

void UI_Quest::OnCreate() {
    UI_BackKey::Attach(*this, "ui_mailbox", ButtonClose);
}

void UI_Quest::OnShow() {
    Object().SetAsLastSibling();
    // False on the first show, when Build does the filling. Later it is true once OnNormalToggle
    // has run, and the tab that the window first opened on is filled again.
    if (InitNormal) {
        RefreshNewObj(InitDaily, true);
        Refresh(InitDaily);
        RefreshAllReceipt(InitDaily);
        RefreshNewbieTutorial(InitDaily);
    }
    // Build adds callbacks to the close button and the toggles, so it must run only once, however
    // often the window is shown.
    if (!std::exchange(isBuilt, true)) Build();
}

void UI_Quest::OnHide() {
    if (IsLobbyPopup && UI_LobbyMain::Instance) {
        UI_LobbyMain::Instance->SetTutorial();
        UI_LobbyMain::Instance->InitButtonCallbackDungeon();
    }
}

void UI_Quest::Build() {
    TextTransTitle->SetText(OrvikTrans::Str("퀘스트"));
    TextTransQuest->SetText(OrvikTrans::Str("연속"));
    TextTransQuestDaily->SetText(OrvikTrans::Str("일일"));
    TextAllReceipt->SetText(OrvikTrans::Str("모두 수령"));
    ShowRemainTime();
    ButtonClose->OnClick.Add({this, [this] { Close(); }});
    ToggleQuestDaily->OnValueChanged.Add({this, [this](bool on) { OnDailyToggle(on); }});
    ToggleQuest->OnValueChanged.Add({this, [this](bool on) { OnNormalToggle(on); }});
    // With daily quests on, only the daily rows are filled here; the normal rows wait for the
    // first call of OnNormalToggle.
    if (Entity::GameConstant::IsShowDaily) {
        RefreshNewObj(true, true);
        Refresh(true);
        RefreshAllReceipt(true);
        RefreshNewbieTutorial(true);
        InitDaily = true;
        return;
    }
    RefreshNewObj(false, true);
    Refresh(false);
    RefreshAllReceipt(false);
    RefreshNewbieTutorial(false);
    TextTransRemain->Object().SetActive(false);
    InitDaily = false;
    // Called directly, not through the toggle, which is locked below. It shows ObjNormal and sets
    // InitNormal, without which OnShow would not refresh this tab on later shows.
    OnNormalToggle(true);
    ToggleQuest->Object().SetActive(true);
    ToggleQuest->Interactable = false;
    // The only tab cannot be switched off, but it is the one in use: it keeps its colours, and its mark stays red.
    ToggleQuest->GreysOut = false;
    ToggleQuest->DisabledColor = ToggleQuest->NormalColor;
    ToggleQuestDaily->Object().SetActive(false);
}

// Shows the largest whole unit, rounded down: 90 minutes left reads as 1 hour. Under an hour it
// counts minutes and never shows less than 1, so 30 seconds, or no server time at all, reads as 1
// minute.
void UI_Quest::ShowRemainTime() {
    const int64_t remain = JServerTime::Instance ? JServerTime::Instance->GetRemainToTomorrow() : 0;
    if (remain >= JServerTime::ONE_DAY)
        TextTransRemain->SetText(OrvikTrans::Str("{0}일 후 갱신", remain / JServerTime::ONE_DAY));
    else if (remain < JServerTime::ONE_HOUR)
        TextTransRemain->SetText(OrvikTrans::Str("{0}분 후 갱신", Max<int64_t>(remain / OneMinute, 1)));
    else
        TextTransRemain->SetText(OrvikTrans::Str("{0}시간 후 갱신", remain / JServerTime::ONE_HOUR));
}

void UI_Quest::OnDailyToggle(bool on) {
    ObjDaily->SetActive(on);
    RefreshAllReceipt(true);
    if (on) RefreshNewbieTutorial(true);
    TextTransRemain->Object().SetActive(on);
}

void UI_Quest::OnNormalToggle(bool on) {
    ObjNormal->SetActive(on);
    RefreshAllReceipt(false);
    if (on) RefreshNewbieTutorial(false);
    // The first call, whether on or off, fills the normal rows; later calls leave them as they
    // are.
    if (!std::exchange(InitNormal, true)) Refresh(false);
}

void UI_Quest::Close() {
    JSoundMgr::Instance()->PlayButtonClick();
    if (IsLobbyPopup && UI_LobbyMain::Instance) {
        UI_LobbyMain::Instance->ObjNewMail->SetActive(JMailData::Instance->HasNewMail());
        UI_LobbyMain::Instance->SetTutorial();
        RemoveFinger();
    }
    // The window is hidden here, not destroyed: its rows, callbacks and isBuilt stay, and the next
    // show goes through OnShow without building again.
    Object().SetActive(false);
}

// While both panels are active this counts as the normal tab.
bool UI_Quest::IsDailyTab() const {
    return ObjDaily->IsActive() && !ObjNormal->IsActive();
}

void UI_Quest::RefreshNewObj(bool runDaily, bool runNormal) {
    if (runDaily) ObjNewDaily->SetActive(Quests::HasTakableQuest(false, true, false));
    if (runNormal) ObjNew->SetActive(Quests::HasTakableQuest(true, false, true));
}

void UI_Quest::Refresh(bool daily) {
    // The middle flag asks for the daily quests and the outer two for those of the normal tab.
    // RefreshNewObj and RefreshAllReceipt use the same pattern, so a tab's mark, rows and take-all
    // list have to change together.
    const std::vector<int> ids = Quests::GetQuestList(!daily, daily, !daily);
    const Ref<SceneObject> parent = daily ? Contents_daily : Contents;
    for (const Ref<UI_IconQuest>& row :
         UI_IconQuest::ShowQuests(ids, UI_IconQuest::RowsUnder(parent), ResQuest, parent, false)) {
        row->IsDaily = daily;
        row->ButtonQuest->OnClick.Add({this, [this, row] { TakeOne(row); }});
    }
}

void UI_Quest::TakeOne(const Ref<UI_IconQuest>& row) {
    RemoveFinger();
    JSoundMgr::Instance()->PlayButtonClick();
    // Read at the press, because rows are reused and may hold another quest than when the callback
    // was added. The reply gets this copy for the same reason.
    const int qid = row->Qid;
    if (qid == BeginnerQuests::SpecialSkill && UI_LobbyMain::Instance) UI_LobbyMain::Instance->IsEquipGradeUp = false;
    QuestRewards::Take(
        qid, {this, [this, qid](const std::string& rtype, const Value& reply) { OnTakenOne(qid, rtype, reply); }});
}

void UI_Quest::OnTakenOne(int qid, const std::string& rtype, const Value& reply) {
    // Has to come before ApplyTaken, or each gain would come out as 0. With 500 gems here and 550
    // after the reply, the panel shows 50.
    const Amounts old = Amounts::Now();
    QuestRewards::ApplyTaken(qid, reply);

    const bool guided = IsGuided(qid);
    if (rtype == "equipment") {
        // The card's own buttons lead the finger on, so no later reward panel should do it as
        // well.
        IsTutorialClose = false;
        // The new item is found because ApplyTaken has already stored the reply's equipment. The
        // card is null if it is not owned, and then the finger is left alone.
        const Ref<JPopup_UpgradeResult> card = _MakeEquipmentResultPopup(reply["new_id"].AsText());
        if (card && guided) {
            // Either button can end the card, so both send the finger on to TutorialClose.
            for (const Ref<Button>& button : {card->ButtonClose, card->ButtonOk})
                if (button) button->OnClick.Add({this, [this] { PointAtClose(); }});
            if (card->ButtonOk) PointAt(card->ButtonOk->Object());
        }
    } else if (rtype == "costume") {
        const Ref<UI_PopupRewardPanel> panel = JPopupMgr::Instance->MakeSimpleRewardPopup(OrvikTrans::Str(Done));
        panel->AddResult_Costume(reply["costumes"].Keys());
        // A costume quest can bring gems too, so their gain is listed beside the costume.
        panel->AddResult_RewardItem("cash", JUser::Instance->Cash() - old.Cash);
        panel->PlayRewardPanel();
        UI_TopBar::UpdateWithAniForced(BuyType::Diamond);
    } else if (rtype == "gacha_l") {
        QuestRewards::OpenSpecialChest(PathGachaResult, reply);
    } else if (rtype == "pet") {
        QuestRewards::ShowPetPieces(reply);
    } else {
        // The remaining kinds, such as gold or gems, need no result of their own and are shown as
        // differences.
        MakeNormalResultPopup(old);
    }
    // Other guided quests send the finger to TutorialClose at once. Clearing the flag keeps a
    // later panel from doing it a second time.
    if (guided && rtype != "equipment") {
        IsTutorialClose = false;
        PointAtClose();
    }
    if (!UseTutorialInQuest && !IsLobbyPopup && UI_LobbyMain::Instance) UI_LobbyMain::Instance->SetTutorial();
    // What follows touches the window's own widgets, so it stops here if the window is gone by
    // now.
    if (!Ref<UI_Quest>(this)) return;
    // The tab open when the reply arrives, which need not be the one where the row was pressed.
    const bool daily = IsDailyTab();
    Refresh(daily);
    RefreshNewObj(daily, !daily);
    RefreshAllReceipt(daily);
    if (UI_LobbyMain::Instance) UI_LobbyMain::Instance->SetUIButtonEnable();
}

// Gathers what take-all would claim on one tab and sets up the button for it. The lists and the
// button are shared by both tabs, so the latest call decides which tab the button serves.
void UI_Quest::RefreshAllReceipt(bool daily) {
    qids.clear();
    qtypes.clear();
    for (int qid : Quests::GetQuestList(!daily, daily, !daily)) {
        const TableRow quest = Tables::Get("quest", qid);
        // Skips the guided check below too: a guided quest that gives equipment gets its finger
        // from OnTakenOne.
        if (IsTakenAlone(quest)) continue;
        if (Quests::IsClaimedByAll(quest)) {
            // Both lists grow together, so that qtypes[i] stays the type of qids[i] in the
            // request.
            qids.push_back(qid);
            qtypes.push_back(quest["type"]);
        }
        // Not reset in this method: the flag stays set until a plain reward panel uses it or
        // OnTakenOne clears it.
        if (IsGuided(qid)) IsTutorialClose = true;
    }
    ButtonAllReceipt->Interactable = !qids.empty();
    Tint(ButtonAllReceipt, TextAllReceipt, !qids.empty());
    // This method runs on each refresh. Without the removal the callbacks would pile up, and after
    // three refreshes one press would send three requests.
    ButtonAllReceipt->OnClick.RemoveAll();
    TakeAllQuest(daily);
}

// Takes nothing itself: it only adds the press callback, and relies on its caller having removed
// the earlier one.
void UI_Quest::TakeAllQuest(bool daily) {
    ButtonAllReceipt->OnClick.Add(
        {this, [this, daily] {
             JSoundMgr::Instance()->PlayButtonClick();
             const Amounts old = Amounts::Now();
             // A refresh can refill qids while the request is under way, but the retention marks
             // must go to the quests that were sent.
             const std::vector<int> taken = qids;
             Common::JNet::DoneAllQuest(
                 qids, qtypes,
                 {this, [this, daily, taken, old](const Value& reply) { OnTakenAll(daily, taken, old, reply); }}, {});
         }});
}

// The old amounts are those of the press.
void UI_Quest::OnTakenAll(bool daily, const std::vector<int>& taken, const Amounts& old, const Value& reply) {
    QuestRewards::ApplyTakenAll(taken, reply);
    RemoveFinger();
    if (IsLobbyPopup && UI_LobbyMain::Instance) UI_LobbyMain::Instance->SetTutorial();
    if (Ref<UI_Quest>(this)) {
        Refresh(daily);
        RefreshAllReceipt(daily);
        RefreshNewObj(daily, !daily);
    }
    // Comes after RefreshAllReceipt, which may set IsTutorialClose, the flag that the panel reads.
    MakeNormalResultPopup(old);
}

void UI_Quest::MakeNormalResultPopup(const Amounts& old) {
    _MakeNormalResultPopup(old.Cash, old.Gold, old.SkillStone, old.MagicStones[0], old.MagicStones[1],
                           old.MagicStones[2], old.MagicStones[3], old.MagicStones[4], old.Essences[0], old.Essences[1],
                           old.Essences[2], old.Essences[3], old.Essences[4], old.MythicStone, old.Elixir);
}

void UI_Quest::_MakeNormalResultPopup(int oldCash, int oldGold, int oldSkillStone, int oldMagicStone_1,
                                      int oldMagicStone_2, int oldMagicStone_3, int oldMagicStone_4,
                                      int oldMagicStone_5, int oldEssence_1, int oldEssence_2, int oldEssence_3,
                                      int oldEssence_4, int oldEssence_5, int oldMythicStone, int oldElixir) {
    // Puts the amounts back in the order of the struct's fields. The pass's experience is 0
    // because this panel does not show it.
    const Amounts old{oldCash,
                      oldGold,
                      oldSkillStone,
                      {oldMagicStone_1, oldMagicStone_2, oldMagicStone_3, oldMagicStone_4, oldMagicStone_5},
                      {oldEssence_1, oldEssence_2, oldEssence_3, oldEssence_4, oldEssence_5},
                      oldMythicStone,
                      oldElixir,
                      0};
    const Ref<UI_PopupRewardPanel> panel = QuestRewards::OpenPlainReward(old, OrvikTrans::Str(Done));
    // OpenPlainReward has listed gems, gold, soul stones and magic stones; the kinds that it
    // leaves out are added from a reading of its own.
    const Amounts now = Amounts::Now();
    for (int i = 0; i < 5; ++i)
        panel->AddResult_RewardItem(CurrencyKeys::Essence(i + 1), now.Essences[i] - old.Essences[i]);
    panel->AddResult_RewardItem("mts", now.MythicStone - old.MythicStone);
    panel->AddResult_RewardItem("el", now.Elixir - old.Elixir);
    panel->PlayRewardPanel();
    // The exchange comes first in the condition, so the flag is used up by this panel even if it
    // has no OK button.
    if (std::exchange(IsTutorialClose, false) && panel->ButtonOk)
        panel->ButtonOk->OnClick.Add({this, [this] { PointAtClose(); }});
}

Ref<JPopup_UpgradeResult> UI_Quest::_MakeEquipmentResultPopup(const std::string& id) {
    return QuestRewards::MakeEquipmentCard(ResResult, ResIconEquipment, id);
}

void UI_Quest::PointAtClose() {
    PointAt(TutorialClose);
}

void UI_Quest::RefreshNewbieTutorial(bool daily) {
    if (daily) {
        // The guided quests are on the other tab, so the finger points at the toggle that opens
        // it. UseTutorialInQuest keeps its value here.
        if (IsGuided(Quests::GetCurrentNewbieQid(true))) PointAt(ToggleQuest->Object());
        return;
    }
    UseTutorialInQuest = false;
    // The loop does not stop at the first match: with several takeable guided rows, the last one
    // is pointed at last.
    for (const Ref<UI_IconQuest>& row : UI_IconQuest::RowsUnder(Contents)) {
        if (!row->IsTakeableNewbie || !IsGuided(row->Qid)) continue;
        PointAt(row->ImageFakeButton->Object());
        UseTutorialInQuest = true;
    }
    if (UseTutorialInQuest) return;
    // With no row to point at, the finger is removed, unless the lobby is running its own tutorial
    // effect and the finger may belong to it.
    const bool lobbyPoints = IsLobbyPopup && UI_LobbyMain::Instance && UI_LobbyMain::Instance->UseLobbyTutorialEffect;
    if (!lobbyPoints) RemoveFinger();
}
