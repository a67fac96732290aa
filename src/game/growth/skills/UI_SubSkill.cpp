/*
 * Sets up the sub-skill cards from the "skill" table and runs the draw that raises one of them by
 * a level. A tap on a card opens a popup of its levels; MakeSelectPopup opens the draw, where a
 * pick stores SelectedIcon and SelectedSid and moves State to opening. From there OnUpdate leads:
 * it sends the request, waits for the reply to set IsDoneCardSelect, flips the card and then
 * offers OK, which sets the page up again. A failed request goes through AfterFailure back to
 * idle. Both kinds of popup share PopupSkillLevelup and SkillIcons, which InitSkills clears.
 */
#include "game/growth/skills/UI_SubSkill.h"

#include "base/data/Value.h"
#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/items/GrowthRequests.h"
#include "game/battle/hud/cards/UI_SkillIcon.h"
#include "game/framework/data/Tables.h"
#include "game/framework/platform/OrvikLogger.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "game/player/skills/JSkillData.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/UI_Mover.h"
#include "game/ui/UI_Root.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/topbar/UI_TopBar.h"

COMPONENT(UI_SubSkill, Component, ResIcon, ResIconSelect, Contents, ResPopupSelect, TextSkillPoint, TextNeedSkillPoint,
          TextNeedGold, TextTransDesc, TextTransLevelup, TextTransSkillPoint, ButtonLevelup, ButtonCloseInfo,
          ObjSkillInfo, GroupSkillInfo, METHOD(MakeSelectPopup))

namespace {

constexpr float FadeTime = 0.25f, GrowTime = 0.15f, GrowDelay = 0.05f;
// The pace of the draw, in game time.
constexpr float LeastOpeningTime = 0.8f, FinishTime = 1.5f, FlipWait = 0.3f;
const Color Red{1, 0, 0};
const Color White{1, 1, 1};

// Dereferenced without a check, like User() below, so both data objects must exist before the page
// starts.
JSkillData& Skills() {
    return *JSkillData::Instance;
}

JUser& User() {
    return *JUser::Instance;
}

// Ends the lock that a pick in MakeSelectPopup sets. The popup's OK and AfterFailure both come
// here, so the back key returns whichever way a draw ends.
void UnlockBackKey() {
    if (JHardwareKeyListener::Instance) JHardwareKeyListener::Instance->IsLocked = false;
}

std::string NoMoreLevels() {
    return OrvikTrans::Str("더이상 레벨업 가능한 스킬이 없습니다.");
}

} // namespace

// The back key closes the skill's panel from the tap that opens it until its close begins, not while it fades out.
void UI_SubSkill::OnCreate() {
    Singleton::OnCreate();
    infoBackKey = UI_BackKey::Attach(*ObjSkillInfo, "ui_subskillinfo", {this, [this] { ButtonCloseInfo->OnClick(); }});
    infoBackKey->SetEnabled(false);
}

void UI_SubSkill::OnStart() {
    InitSkills();
    InitButtonCallback();
    InitTransText();
}

// Brings points, gold and price up to date on each showing; the cards themselves are set up only
// through InitSkills. The panel starts hidden even if the page was left with it open.
void UI_SubSkill::OnShow() {
    RefreshStatus();
    ObjSkillInfo->SetActive(false);
}

void UI_SubSkill::OnHide() {
    RefreshSkillIconNew();
}

// Takes the page back to its state before a draw: at the start, after a draw's OK and after a
// failure. It only forgets the popup and doesn't destroy it, so a caller that wants it gone must
// see to that first.
void UI_SubSkill::InitSkills() {
    SelectedIcon = nullptr;
    SkillIcons.clear();
    PopupSkillLevelup = nullptr;
    IsDoneCardSelect = false;
    // Cards are made on the first pass and reused later. A skill is locked while the player's
    // level is below its open_lv: with an open_lv of 10, level 9 is locked and level 10 is not.
    if (Contents->ChildCount() == 0) {
        for (const TableRow& row : Tables::Get("skill")) {
            if (row.Int("overlapable") > 0 || (row["type"] != "sub" && row["type"] != "com_sub")) continue;
            const Ref<UI_SkillIcon> card = Instantiate(ResIcon, Contents);
            SetUpCard(card, row.Key(), User().Level < row.Int("open_lv"));
        }
    } else {
        for (const Ref<SceneObject>& child : Contents->Children())
            if (const Ref<UI_SkillIcon> card = child->GetComponent<UI_SkillIcon>()) {
                // A copy, because SetUpCard takes the sid by reference and would otherwise read it
                // out of the very card that Init is setting up.
                const std::string sid = card->Sid;
                SetUpCard(card, sid,
                          Tables::GetAsInt("skill", sid, "overlapable") == 1 ||
                              User().Level < Tables::GetAsInt("skill", sid, "open_lv"));
            }
    }
    // The flag is saved on the first pass only; later passes find it set and skip the write.
    if (JOption::Instance && !JOption::Instance->Option.IsFirstSubSkillConbine) {
        JOption::Instance->Option.IsFirstSubSkillConbine = true;
        JOption::Instance->Save();
    }
}

// Can be repeated on the same card: RemoveAll drops the handler of the pass before, which would
// otherwise run as well and open the panel twice. The card gets the stored level plus one, so a
// stored 3 is set up as 4, and the handler keeps that number until the next pass.
void UI_SubSkill::SetUpCard(const Ref<UI_SkillIcon>& card, const std::string& sid, bool locked) {
    const int lv = Skills().GetLevel(sid) + 1;
    card->Init(sid, lv, false, false, false);
    card->TextSkill->Object().SetActive(false);
    card->SetLock(locked);
    card->ButtonSkill->OnClick.RemoveAll();
    card->ButtonSkill->OnClick.Add({this, [this, sid, lv] {
                                        infoBackKey->SetEnabled(true);
                                        ShowSkillInfo(true, sid, lv);
                                    }});
}

void UI_SubSkill::InitButtonCallback() {
    // The panel's back key and the level popup's back button both end here by calling OnClick, so
    // whatever closing the panel needs belongs in this handler.
    ButtonCloseInfo->OnClick.Add({this, [this] {
                                      infoBackKey->SetEnabled(false);
                                      Ui::ClickSound();
                                      ShowSkillInfo(false, {}, 0);
                                  }});
}

void UI_SubSkill::InitTransText() {
    TextTransLevelup->SetText(OrvikTrans::Str("레벨업"));
    TextTransSkillPoint->SetText(OrvikTrans::Str("스킬 포인트") + " (SP) " + OrvikTrans::Str("보유량"));
    // Chosen once at the start. When the last skill has reached its limit later on, RefreshStatus
    // puts the other text in its place.
    TextTransDesc->SetText(Skills().HasSkillToLevelup()
                               ? OrvikTrans::Str("<color=#FFC000>스킬포인트</color>와 <color=#FFC000>골드</color>를 "
                                                 "소모하여 무작위의 <color=#FFC000>서브스킬</color>을 "
                                                 "<color=#FFC000>레벨업</color> 할 수 있습니다")
                               : NoMoreLevels());
}

void UI_SubSkill::RefreshStatus() {
    const int price = Skills().GetLevelupPrice();
    const bool canGrow = Skills().HasSkillToLevelup();
    TextSkillPoint->SetText(ToText(User().SkillPoint));
    TextNeedGold->SetText(ToText(price, "N0"));
    TextNeedSkillPoint->SetText("SP 1");
    // Red marks what stops a level-up. The point price is red without points and also when no
    // skill is left to raise; the gold price is white when the gold just equals it.
    TextNeedSkillPoint->Color = canGrow && User().SkillPoint > 0 ? White : Red;
    TextNeedGold->Color = User().Gold >= price ? White : Red;
    ButtonLevelup->Object().SetActive(false);
    if (!canGrow) TextTransDesc->SetText(NoMoreLevels());
}

// Takes the check marks off the cards. OnHide calls it, so marks stay up for as long as the page
// is open.
void UI_SubSkill::RefreshSkillIconNew() {
    for (const Ref<SceneObject>& child : Contents->Children())
        if (const Ref<UI_SkillIcon> card = child->GetComponent<UI_SkillIcon>())
            if (card->ImageCheck) card->ImageCheck->Object().SetActive(false);
}

// Shared by the draw and the level cards, so PopupSkillLevelup is whichever popup was opened last.
// OK starts hidden, and only the finish step of a draw shows it.
Ref<JPopup> UI_SubSkill::MakePopup() {
    const Ref<JPopup> popup = Instantiate(ResPopupSelect, UI_Root::Root);
    // The back key and a touch beside the cards close it, until a card is picked.
    popup->ButtonClose = popup->ButtonBack;
    popup->UseCloseButton = true;
    popup->ButtonsOk->SetActive(false);
    popup->AddListenerOkButton({this, [] {
                                    UI_TopBar::SetSoulStoneObj(true, false);
                                    UnlockBackKey();
                                }});
    PopupSkillLevelup = popup;
    return popup;
}

// The card starts at scale 0 and its mover grows it to full size. It also joins SkillIcons, the
// list that SelectCardPerformance and AllCardButtonsToDisable go through after a pick.
Ref<UI_SkillIcon> UI_SubSkill::AddPopupCard(const Ref<JPopup>& popup, const std::string& sid, int lv) {
    const Ref<UI_SkillIcon> card = Instantiate(ResIconSelect, popup->Slot(0));
    card->Init(sid, lv, false, false, false);
    card->Object().SetLocalScale(0);
    if (card->Mover) card->Mover->ScaleToWithAccel(1, GrowTime, GrowDelay, 0, true);
    SkillIcons.push_back(card);
    return card;
}

// Offers each sid from GetLevelupSid at one level above the stored one. A tap sends nothing by
// itself: it records the pick and changes State, and OnUpdate takes over from there.
void UI_SubSkill::MakeSelectPopup() {
    const Ref<JPopup> popup = MakePopup();
    popup->TextContents->SetText(OrvikTrans::Str("서브스킬 카드 한 장을 선택하세요."));
    popup->TextOkButton->SetText(OrvikTrans::Str("확인"));
    for (const std::string& sid : Skills().GetLevelupSid()) {
        const Ref<UI_SkillIcon> card = AddPopupCard(popup, sid, Skills().GetLevel(sid) + 1);
        card->ButtonSkill->OnClick.Add({this, [this, card] {
                                            Ui::ClickSound();
                                            SelectedIcon = card;
                                            // Stops further taps on the cards, so that
                                            // SelectedIcon and SelectedSid can't change while the
                                            // request for them is under way.
                                            AllCardButtonsToDisable();
                                            SelectedSid = ParseInt(card->Sid);
                                            if (PopupSkillLevelup && PopupSkillLevelup->ButtonBack)
                                                PopupSkillLevelup->ButtonBack->Interactable = false;
                                            // The draw is under way: the popup's back key waits for its OK.
                                            if (JHardwareKeyListener::Instance)
                                                JHardwareKeyListener::Instance->IsLocked = true;
                                            State.ChangeState(SkillLevelupState::opening);
                                        }});
    }
}

void UI_SubSkill::OnUpdate() {
    switch (State.GetState()) {
    case SkillLevelupState::opening:
        // The first-frame check keeps the request to one for each draw; without it, every update
        // in this state would send another.
        if (State.IsFirstFrame()) {
            SelectCardPerformance();
            const std::string sid = ToText(SelectedSid);
            Common::JNet::SkillLevelup(
                SelectedSid, Tables::GetAsInt("skill", sid, "max_level"), Skills().GetLevelupPrice(),
                {this, [this](const Value& reply) { ApplyLevelUp(reply); }}, {this, [this] { AfterFailure(); }});
        } else if (State.GetStateTime() > LeastOpeningTime && IsDoneCardSelect) {
            // Needs both the reply and the least time. A reply after 0.2 still waits until 0.8 has
            // passed, while one after 2 is followed on the next update.
            State.ChangeState(SkillLevelupState::finish);
        }
        break;
    case SkillLevelupState::finish:
        if (State.IsFirstFrame()) {
            OpenCardPerformance();
        } else if (State.GetStateTime() > FinishTime && PopupSkillLevelup) {
            PopupSkillLevelup->ButtonsOk->SetActive(true);
            // InitSkills waits for OK because it clears SelectedIcon and PopupSkillLevelup, which
            // the flip and this step still need.
            PopupSkillLevelup->AddListenerOkButton({this, [this] {
                                                        UnlockBackKey();
                                                        InitSkills();
                                                        RefreshStatus();
                                                    }});
            State.ChangeState(SkillLevelupState::idle);
        }
        break;
    default: break;
    }
    State.Update();
}

// Applies just the parts that the reply carries. The top bar follows at once, but the page's own
// cards and prices change only when OK is pressed.
void UI_SubSkill::ApplyLevelUp(const Value& reply) {
    if (reply.Has("user")) User().ApplyData(reply["user"]);
    if (reply.Has("events")) JEventData::Instance->ApplyData(reply["events"]);
    if (reply.Has("lumen_data") && LumenPassData::Instance) LumenPassData::Instance->ApplyData(reply["lumen_data"]);
    if (reply.Has("skills")) Skills().ApplyData(reply["skills"]);
    // Lets the opening state move on. InitSkills sets it back to false; if it stayed true, the
    // next draw would go on without waiting for its own reply.
    IsDoneCardSelect = true;
    SelectedSid = 0;
    UI_TopBar::UpdateWithAniForced(BuyType::Gold);
    UI_TopBar::UpdateWithAniForced(BuyType::SkillPoint);
    Lobby_EventViewHandler::RefreshInLobby();
    Common::OrvikLogger::Event("qd7fmz", "EventSubSkillLvup", true);
}

// The popup has to go before InitSkills, which empties PopupSkillLevelup and would leave the popup
// on the screen with nothing here pointing to it.
void UI_SubSkill::AfterFailure() {
    if (PopupSkillLevelup) PopupSkillLevelup->TryDestroy();
    UnlockBackKey();
    InitSkills();
    RefreshStatus();
    State.ChangeState(SkillLevelupState::idle);
}

// The pick moves over to Slot(1) while the others fade. SkillIcons may still hold entries from
// popups closed since the last InitSkills, so empty ones are skipped.
void UI_SubSkill::SelectCardPerformance() {
    if (!PopupSkillLevelup) return;
    PopupSkillLevelup->TextContents->Object().SetActive(false);
    for (const Ref<UI_SkillIcon>& card : SkillIcons) {
        if (!card || !card->Mover) continue;
        if (card == SelectedIcon) {
            card->Mover->ChangeParent(0.35f, PopupSkillLevelup->Slot(1), true);
            card->Mover->MoveTo(Vec3(0, 0, 0), 0.3f, false, 0.4f);
        } else {
            card->Mover->OpacityTo(0, 0.3f);
        }
    }
}

void UI_SubSkill::OpenCardPerformance() {
    StartRoutine(OpenCard());
}

Routine UI_SubSkill::OpenCard() {
    // Held in a local, because InitSkills can clear SelectedIcon during the wait. The card may
    // also be gone by then, hence the second check after it.
    const Ref<UI_SkillIcon> card = SelectedIcon;
    if (!card) co_return;
    const std::string sid = card->Sid;
    const int lv = Max(card->Lv, 0);
    JSoundMgr& sound = *JSoundMgr::Instance();
    sound.PlayEffect(sound.CardFlip, 0.6f);
    co_await Seconds(FlipWait);
    if (!card) co_return;
    card->Init(sid, lv + 1, false, false, false);
    if (const Ref<Skeleton> effect = card->Object().FindInChildren<Skeleton>(Search::All))
        effect->Object().SetActive(true);
}

// Sets the picked card at once, with no flip or wait, and does nothing when no pick is held.
void UI_SubSkill::SetOpenCard(int sid, int lv) {
    if (!SelectedIcon) return;
    const std::string id = ToText(sid);
    SelectedIcon->Init(id, lv < 1 ? Skills().GetLevel(id) + 1 : lv, false, false, false);
}

// Works on the face images and leaves the buttons alone, so a handler called from code would still
// run. Nothing here turns the faces on again.
void UI_SubSkill::AllCardButtonsToDisable() {
    for (const Ref<UI_SkillIcon>& card : SkillIcons)
        if (card)
            if (const Ref<Image> face = card->ButtonSkill->GetComponent<Image>()) face->BlocksPointer = false;
}

// Opening replaces an earlier level popup with a new one that has a card for each level: a
// max_level of 5 gives cards 1 to 5. Closing passes an empty sid, which is not read on that path.
void UI_SubSkill::ShowSkillInfo(bool bShow, const std::string& sid, int) {
    if (bShow) {
        if (SelectedPopupSkill) DestroyNow(SelectedPopupSkill->Object());
        const Ref<JPopup> popup = MakePopup();
        SelectedPopupSkill = popup;
        popup->TextContents->SetText("");
        popup->TextOkButton->SetText("");
        // Closing the level cards closes the panel behind them.
        popup->AddListenerBackButton({this, [this] { ButtonCloseInfo->OnClick(); }});
        const int maxLevel = Tables::GetAsInt("skill", sid, "max_level");
        for (int k = 1; k <= maxLevel; ++k) {
            const Ref<UI_SkillIcon> card = AddPopupCard(popup, sid, k);
            // The level cards are for viewing only: a tap on one presses the popup's back button,
            // and its listener then closes the panel too.
            card->ButtonSkill->OnClick.Add({this, [popup] {
                                                Ui::ClickSound();
                                                if (popup && popup->ButtonBack) popup->ButtonBack->OnClick();
                                            }});
        }
    }
    // Active for closing as well, since a fade-out must still be drawn. The running fade is
    // stopped first, or a quick close after opening would leave two routines changing the same
    // group.
    ObjSkillInfo->SetActive(true);
    if (fading) fading.Stop();
    fading = StartRoutine(AppearCanvasGroup(FadeTime, !bShow));
    UI_TopBar::SetSoulStoneObj(true, bShow);
}

Routine UI_SubSkill::AppearCanvasGroup(float duration, bool disappear) {
    return Ui::FadeGroup(GroupSkillInfo, ObjSkillInfo, duration, disappear);
}
