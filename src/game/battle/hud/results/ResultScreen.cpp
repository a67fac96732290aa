/*
 * Runs the reveal as several routines side by side, each waiting out its own delay. `SetUp` hides
 * the parts, lets the mode's page read its figures and writes the fixed texts; `InitItems` then
 * fills the labels and starts the routines. They share the account's old and new level and
 * experience, the `Rank` fraction and `IsLevelUp`, so `InitDatas` must have set these first. A
 * second path leads to OK: level-up popup if a level was gained, ranking warning if the run is not
 * recordable, then the button.
 */
#include "game/battle/hud/results/ResultScreen.h"

#include "base/math/Numeric.h"
#include "engine/animation/Skeleton.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/hud/HudParts.h"
#include "game/battle/hud/cards/UI_SkillIcon.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/framework/util/UserInfo.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/profile/JUser.h"
#include "game/store/JPurchase.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/UI_Root.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/rewards/UI_PopupLevelup.h"
#include "game/ui/widgets/UI_Gauge.h"

#include <algorithm>
#include <cmath>

COMPONENT(ResultScreen, Component, ResSkillIconOpen, ResSkillOpen, TextTransResult, TextTransScore,
          TextTransPlayerLevel, TextTransButtonOk, TextScore, OPTIONAL(TextTransBestScore), OPTIONAL(TextOldBestScore),
          OPTIONAL(TextTransRank), OPTIONAL(TextRank), TextLevel, TextExp, OPTIONAL(TextSp), OPTIONAL(TextLevelBonus),
          OPTIONAL(GaugeRank), OPTIONAL(GaugeRankMirror), GaugeExp, ObjBestScore, OPTIONAL(ObjOldBest),
          OPTIONAL(ObjLevelup), OPTIONAL(ObjLevelupBonus), EffBest, EffLevelup, SpriteBgByDiff, OPTIONAL(ImageBg),
          ButtonOK, gaugeAnims, UsesRealTime)

namespace {

// The level-up popup's delay is stretched by the rank gauge's fill time when there is such a
// gauge: with a `Rank` of 0.2 it opens after 2.5 + 1.2 = 3.7 seconds.
constexpr float RevealDelay = 1, FadeTime = 0.25f, BestMarkDelay = 0.3f, LevelUpDelay = 2.5f;
constexpr float TimePerLevel = 0.3f, FullRankTime = 1.5f, ShortestRankTime = 0.3f;
constexpr int PercentPerSubscription = 10;

// Takes an empty reference, since a template may lack the rank labels; `FadeIn` does not, so it is
// called just for labels that must be there.
void Conceal(const Ref<Text>& label) {
    if (label) label->CrossFadeAlpha(0, 0, true);
}

void FadeIn(const Ref<Text>& label) {
    label->CrossFadeAlpha(1, FadeTime, true);
}

} // namespace

void ResultScreen::OnCreate() {
    if (!GaugeRank) return;
    GaugeExp->UnscaledTime = UsesRealTime;
    // The mirror is used unchecked here and in `ShowRank`, so a template with `GaugeRank` needs
    // `GaugeRankMirror` as well.
    for (const Ref<UI_Gauge>& gauge : {GaugeRank, GaugeRankMirror}) {
        gauge->UnscaledTime = UsesRealTime;
        gauge->SetPercentage(0.f, true, 1);
    }
}

// The back key presses OK once OK is there to press, and does nothing before: the battle's own layer, and a battle
// result popup or a pause left open beneath, must not have it. Enter presses OK as a tap would.
void ResultScreen::OnStart() {
    UI_BackKey::AttachOk(*this, BackKeyLayer(), ButtonOK);
    Begin();
}

void ResultScreen::Begin() {
    SetUp();
    InitItems();
}

void ResultScreen::SetUp() {
    // Difficulties count from 1 and the sprites from 0.
    if (ImageBg && !SpriteBgByDiff.empty()) ImageBg->SetSprite(At(SpriteBgByDiff, JDungeonData::Instance->CurDiff - 1));
    InitActive();
    InitDatas();
    InitTrans();
}

// The new level and experience come from the live account, which must already hold the run's gain
// when this is called; the old ones have to be handed in.
void ResultScreen::ReadAccount(const BattleData& record, int oldLv, int oldExp) {
    OldLv = oldLv;
    OldExp = oldExp;
    OldStamina = record.OldUserStamina;
    GotUserExp = record.GotUserExp;
    Lv = JUser::Instance->Level;
    Exp = JUser::Instance->Exp;
    IsLevelUp = OldLv < Lv;
}

void ResultScreen::InitTrans() {
    TextTransResult->SetText(OrvikTrans::Str("게임 결과"));
    TextTransScore->SetText(OrvikTrans::Str("최종 기록"));
    TextTransPlayerLevel->SetText(OrvikTrans::Str("플레이어 레벨"));
    TextTransButtonOk->SetText(OrvikTrans::Str("확인"));
}

// The labels are made transparent, to be faded in later, while the other parts are switched off
// whole. `TextLevel` is back on as soon as `ShowStartingExp` runs.
void ResultScreen::InitActive() {
    for (const Ref<Text>& label : {TextScore, TextTransRank, TextRank, TextExp})
        Conceal(label);
    for (const Ref<SceneObject>& part : {ObjBestScore, ObjOldBest, ObjLevelup, ObjLevelupBonus})
        Hud::Show(part, false);
    Hud::Show(EffBest, false);
    Hud::Show(EffLevelup, false);
    Hud::Show(TextLevel, false);
    Hud::Show(ButtonOK, false);
}

void ResultScreen::InitItems() {
    for (const Ref<SceneObject>& animated : gaugeAnims)
        animated->SetActive(true);
    // The texts go in while their labels are still transparent, so that the fades uncover finished
    // figures.
    WriteFigures();
    ShowStartingExp();

    StartRoutine(ShowScore(RevealDelay));
    if (GaugeRank) StartRoutine(ShowRank(RevealDelay));
    StartRoutine(ShowUserExp(RevealDelay));
    // Lasts as long as the experience gauge's run, so the number and the gauge finish together.
    StartRoutine(IncNumber(0, GotUserExp, RevealDelay, _GetExpGaugeDuration(), TextExp, "+{0}"));
    // Without a level gained nothing holds OK back but the ranking warning, so the button can show
    // while the reveal is still running. With one, the popup's closing carries on to
    // `OpenPopupRanking`.
    if (IsLevelUp)
        StartRoutine(MakeLevelupPopup(LevelUpDelay + (GaugeRank ? _GetRankGaugeDuration() : 0)));
    else
        OpenPopupRanking();
}

void ResultScreen::ShowStartingExp() {
    Hud::Show(TextLevel);
    TextLevel->SetText(ToText(OldLv));
    GaugeExp->SetPercentage(OldExp, Common::UserInfo::NeedExp(OldLv), true, 1);
    TextExp->SetText("+0");
}

void ResultScreen::WriteRank(const std::string& value) {
    TextTransRank->SetText(OrvikTrans::Str("상위"));
    TextRank->SetText(value);
}

void ResultScreen::WriteRankPercentage() {
    // The best tenth gets one decimal place, where whole percentages would be too coarse: 0.054
    // reads as 5.4 percent, 0.25 as 25.
    WriteRank(ToText(Rank, Rank <= 0.1f ? "P1" : "P0"));
}

void ResultScreen::WriteRetry() {
    TextTransRank->SetText(OrvikTrans::Str("\n재도전\n하세요"));
    TextRank->SetText("");
}

float ResultScreen::_GetExpGaugeDuration() const {
    // One share for each level gained and one for the last stretch: from level 5 to 7 it is 3 *
    // 0.3 = 0.9 seconds, and 0.3 with no level gained.
    return float(Lv - OldLv + 1) * TimePerLevel;
}

float ResultScreen::_GetRankGaugeDuration() const {
    // A better place fills more of the gauge and takes longer. A `Rank` of 0.2 takes 0.8 * 1.5 =
    // 1.2 seconds; 0.9 would take 0.15 and is held at 0.3.
    return std::fmax((1 - Rank) * FullRankTime, ShortestRankTime);
}

Routine ResultScreen::Wait(float seconds) const {
    if (UsesRealTime)
        co_await RealSeconds(seconds);
    else
        co_await Seconds(seconds);
}

Routine ResultScreen::ShowScore(float delay) {
    co_await Wait(delay);
    FadeIn(TextScore);
    if (CelebratesBest()) {
        Hud::Show(EffBest);
        OnBestShown();
    }
    // The best mark, or the old best in its place, comes 0.3 seconds after the score starts to
    // fade in.
    co_await Wait(BestMarkDelay);
    Hud::Show(ObjBestScore, CelebratesBest());
    Hud::Show(ObjOldBest, ShowsOldBest());
}

Routine ResultScreen::ShowRank(float delay) {
    co_await Wait(delay);
    // A small `Rank` is good, so the gauge shows the rest of it: 0.2 fills to 0.8. The lower bound
    // keeps a `Rank` above 1 from asking for a negative fill.
    for (const Ref<UI_Gauge>& gauge : {GaugeRank, GaugeRankMirror})
        gauge->SetPercentage(std::fmax(1 - Rank, 0.f), false, _GetRankGaugeDuration());
    co_await Wait(_GetRankGaugeDuration());
    FadeIn(TextTransRank);
    FadeIn(TextRank);
}

Routine ResultScreen::ShowUserExp(float delay) {
    co_await Wait(delay);
    // One step for each level reached: from 5 to 7 there are steps for 6 and 7, matching the two
    // loops asked of the gauge.
    std::vector<Action<>> steps;
    for (int level = OldLv + 1; level <= Lv; ++level)
        steps.push_back({this, [this, level] { StepToLevel(level); }});
    GaugeExp->SetPercentageWithLoop(Exp, Common::UserInfo::NeedExp(Lv), Lv - OldLv, false, _GetExpGaugeDuration(),
                                    steps);
}

void ResultScreen::StepToLevel(int level) {
    TextLevel->SetText(ToText(level));
    Hud::Show(EffLevelup);
    EffLevelup->Play("idle");
    // Measured from the level before the run, so each step shows the total gained so far and not
    // the gain of that one level.
    SetSp(level, OldLv);
}

void ResultScreen::SetSp(int lv, int oldLv) {
    // `TextSp` stands for the whole level-up block: without it the bonus text is not touched
    // either.
    if (!TextSp) return;
    TextSp->SetText(Format("{0} +{1}", OrvikTrans::Str("스킬 포인트"), lv - oldLv));
    // The bonus is one percent for each level above the first, so going from 5 to 7 reads +4% →
    // +6%.
    TextLevelBonus->SetText(Format("{0} +{1}% → +{2}%", OrvikTrans::Str("공격력, 체력"), oldLv - 1, lv - 1));
    Hud::Show(ObjLevelup);
    Hud::Show(ObjLevelupBonus);
}

// The text and format are taken by value because the routine outlives the call that starts it.
Routine ResultScreen::IncNumber(int start, int end, float delay, float duration, Ref<Text> target, std::string format) {
    co_await Wait(delay);
    target->CrossFadeAlpha(1, 0, true);
    for (float timer = 0; timer < duration;) {
        // Counts unscaled time whichever clock `Wait` used. The timer moves before the value is
        // worked out, so it can pass the duration; the cap below then stops the number at `end`.
        timer += Time::UnscaledDelta;
        const float value = float(start) + float(end - start) * std::min(timer / duration, 1.f);
        target->SetText(Format(format, ToText(FloorToInt(value), "N0")));
        co_await NextFrame();
    }
    // Writes the exact end once more, now with the suffix, which is left off while counting. With
    // no duration this is the single write.
    target->SetText(Format(format, ToText(end, "N0")) + ExpSuffix());
}

std::string ResultScreen::ExpSuffix() const {
    const JPurchase* purchases = JPurchase::Instance.Get();
    // Each kind of subscription counts as one, so both together read as 20%; with no purchase data
    // there is no bonus text.
    const int subscriptions = purchases ? purchases->IsSubscribing + purchases->IsSubscribingPremium : 0;
    return subscriptions > 0 ? Format(" (bonus + {0}%)", subscriptions * PercentPerSubscription) : "";
}

Routine ResultScreen::MakeLevelupPopup(float delay) {
    co_await Wait(delay);
    const Ref<UI_PopupLevelup> popup = JPopupMgr::Instance->MakeLevelUpPopup(OldStamina, OldLv, Lv);
    popup->ClosedAction.Add({this, [this] { OpenPopupRanking(); }});
}

void ResultScreen::OpenPopupRanking() {
    if (IsRecordable) return ShowOk();
    JPopupMgr::Instance->MakePopup("ranking_warning", true, RankingWarning(), false)
        ->AddListenerOkButton({this, [this] { ShowOk(); }});
}

void ResultScreen::ShowOk() {
    Hud::Show(ButtonOK);
}

// Which levels count is left to `OpensSkillOfLevel`; by default those above the old level up to
// the new one, so 6 and 7 when going from 5 to 7.
std::vector<std::string> ResultScreen::OpenedSkills() const {
    std::vector<std::string> sids;
    for (const TableRow& skill : Tables::Get("skill"))
        if (OpensSkillOfLevel(skill.Int("open_lv"))) sids.push_back(skill["sid"]);
    return sids;
}

Routine ResultScreen::ReserveOpenSkillPopup(float delay) {
    // Waits in real time even on a page whose `UsesRealTime` is off.
    co_await RealSeconds(delay);
    MakeOpenSkillPopup();
}

// Closing this popup shows OK directly, without passing through `OpenPopupRanking`.
void ResultScreen::MakeOpenSkillPopup() {
    UI_PopupLevelup::ShowOpenedSkills(ResSkillOpen, ResSkillIconOpen, OpenedSkills())->ClosedAction.Add({this, [this] {
                                                                                                             ShowOk();
                                                                                                         }});
}
