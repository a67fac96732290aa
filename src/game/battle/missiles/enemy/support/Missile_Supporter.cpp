/*
 * Offers the hero a choice while it stands in the zone, and steers this through the missile's
 * states. A touch leads to collision, which opens the popup and goes on to none; walking away
 * leads to move2, which rests and returns to move. Walking away hides the popup without closing
 * it, so the next touch finds it under PopupName and shows it again. Either answer releases
 * LockPause, and Leave ends the zone first and the supporter a little later.
 */
#include "game/battle/missiles/enemy/support/Missile_Supporter.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/controls/Button.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/hud/UI_Game.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/BookingMgr.h"
#include "game/framework/text/JSimpleMessage.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/help/SpeechMgr.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

COMPONENT(Missile_Supporter, Missile, ResPopup)

namespace {

constexpr const char* PopupName = "supporter";
constexpr float RestSeconds = 1;
constexpr float FarewellSeconds = 0.75f;

Ref<JPopup> OpenedChoice() {
    return JPopupMgr::Instance ? JPopupMgr::Instance->Popups.GetOr(PopupName) : nullptr;
}

void ShowPauseButton(bool isShown) {
    if (UI_Game::Instance && UI_Game::Instance->ButtonPause)
        UI_Game::Instance->ButtonPause->Object().SetActive(isShown);
}

void ShowSpeech(bool isShown) {
    if (SpeechMgr::Instance) SpeechMgr::Instance->Object().SetActive(isShown);
}

void ClearToast() {
    if (!JSimpleMessage::Instance) return;
    JSimpleMessage::Instance->StopAllRoutines();
    JSimpleMessage::Instance->initMessage();
}

} // namespace

void Missile_Supporter::Collide(JObject& obj, int64_t damage) {
    IsCollided = true;
    if (const Ref<JPopup> popup = OpenedChoice())
        popup->Object().SetActive(true);
    else
        state.ChangeState(MissileState::collision);
    ShowPauseButton(false);
}

void Missile_Supporter::OnTriggerExit(Collider& other) {
    // The zone's own end parts it from the hero too.
    if (other.Layer() != Entity::GameConstant::LayerHero || !Object().IsActive()) return;
    state.ChangeState(MissileState::move2);
    if (const Ref<JPopup> popup = OpenedChoice()) popup->Object().SetActive(false);
    ShowSpeech(true);
    ShowPauseButton(true);
}

void Missile_Supporter::Move2() {
    // IsCollided stays set through this second of rest; after it, the state and the flag are back
    // to where they stood before the touch.
    if (!HasReached(RestSeconds)) return;
    state.ChangeState(MissileState::move);
    IsCollided = false;
}

void Missile_Supporter::Collision() {
    if (!state.IsFirstFrame()) return;
    ShowSpeech(false);
    // Going on to none lets a declined level-up enter the collision state anew, with a first frame
    // on which to open the choice.
    state.ChangeState(MissileState::none);
    OpenChoice();
}

void Missile_Supporter::OpenChoice() {
    JPopup& popup = *JPopupMgr::Instance->MakeCustomPopup(ResPopup, PopupName, /*useOkButton=*/false, "안녕?",
                                                          /*useWorldUI=*/false, /*useWorldFrontUI=*/true);
    // ChooseHeal and ChooseLevelUp take this lock off again. Any further way to answer the popup
    // has to do so too.
    GameMgr::Instance->LockPause = true;
    popup.SetPosition(Parent->GetPos(true));
    popup.SetTextYesButton(OrvikTrans::Str("체력 회복"));
    // The contents describe the heal behind the yes button, and the title describes the level-up
    // behind the no button. With a Power of 30, the text offers 30%.
    popup.SetContents(OrvikTrans::Str("최대 체력의 {0}%를 즉시 회복합니다.", Power));
    popup.SetTextNoButton(OrvikTrans::Str("스킬 레벨업"));
    popup.TextTitle->SetText(OrvikTrans::Str("서브 스킬을 레벨업 합니다."));
    popup.ClosedAction.Add([] { ShowPauseButton(true); });
    popup.AddListenerYesButton({this, [this] { ChooseHeal(); }});

    std::vector<std::string> sids;
    std::vector<int> levels;
    Skills::Instance->GetSupporterSkillDicSEnableLevelup(sids, levels, 0, false, false);
    // With no skill to level up the button is off, so ChooseLevelUp gets at least one sid. Its
    // listener copies both lists, because these locals end with the method.
    popup.ButtonNo->Interactable = !sids.empty();
    popup.AddListenerNoButton({this, [this, sids, levels] { ChooseLevelUp(sids, levels); }});
}

void Missile_Supporter::ChooseHeal() {
    GameMgr::Instance->LockPause = false;
    GameMgr::Instance->Hero->HealByPercentage(float(Power), /*skipInfiniteException=*/true);
    Leave();
}

void Missile_Supporter::ChooseLevelUp(const std::vector<std::string>& sids, const std::vector<int>& levels) {
    if (JSimpleMessage::Instance)
        JSimpleMessage::Instance->RepeatToastMessage(OrvikTrans::Str("서브스킬 카드 한 장을 선택하세요."));
    GameMgr::Instance->LockPause = false;
    GameMgr::Instance->PauseAllObjects(true, /*isSoftPause=*/true);

    const auto picked = [this] {
        ClearToast();
        // The zone may have ended while the cards were open, and Leave must not run for it then.
        if (IsAlive()) Leave();
    };
    const auto declined = [this] {
        ClearToast();
        // Back to the collision state, whose first frame opens the choice again and sets LockPause
        // once more.
        state.ChangeState(MissileState::collision);
    };
    if (const Ref<JPopup> cards = JPopupMgr::Instance->MakeSkillLevelupPopupForSupporter(sids, levels, {this, picked}))
        cards->AddListenerCloseButton({this, declined});
}

void Missile_Supporter::Leave() {
    // Holds the supporter and not the zone, because the zone is destroyed below, before the 0.75
    // seconds are over. The supporter may be gone by then as well, hence the test.
    const auto die = [supporter = Parent] {
        if (!supporter) return;
        supporter->SetHp(0);
        supporter->ChangeCharState(CharState::dying);
    };
    BookingMgr::Instance->Add({nullptr, die}, FarewellSeconds);
    CheckParentAndDestroyForced(false);
}
