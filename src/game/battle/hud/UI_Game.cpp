/*
 * Turns the battle's numbers into labels, gauges and popups. OnCreate measures the screen and
 * hides what must not show yet, and OnStart wires the pause button and fills the fixed labels;
 * after that the setters act as they are called. The boss's health is the main state kept between
 * calls: SetBossHp sets it at once, while DecBossHp changes it and lets the gauge glide. Several
 * setters first ask for the battle type, so callers need not.
 */
#include "game/battle/hud/UI_Game.h"

#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "engine/animation/Skeleton.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/InputField.h"
#include "game/battle/flow/CurrentRecord.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/scenes/FPSDisplay.h"
#include "game/battle/hud/HudParts.h"
#include "game/battle/hud/pause/UI_GamePause.h"
#include "game/battle/hud/results/UI_GameResult.h"
#include "game/battle/skills/DpsViewer.h"
#include "game/framework/BookingMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/ui/UI_Root.h"
#include "game/ui/widgets/ImageToggleGroup.h"
#include "game/ui/widgets/UI_Gauge.h"

// Fields marked OPTIONAL may be missing from a layout, so the code tests them for null before use.
// Keep that test when using one in a new place.
COMPONENT(UI_Game, Component, fps, GaugeExp, GaugeSpecialExp, BossGauge, TextLv, TextWave, TextGold, TextScore,
          TextDodgeScore, TextTimer, TextTransKilledMonster, OPTIONAL(TextPower), OPTIONAL(TextTransScore),
          OPTIONAL(TextTransMonster), BossNameText, TextBossLv, TextFuryTimer, TextFury, BossAttribute, ButtonPause,
          EffectLevelup, EffectLevelupSpecial, ResPopupGamePause, ResPopupGameResult, ResPopupGameResultMini,
          ButtonSkillLevelup, OPTIONAL(ButtonMap), OPTIONAL(InputEid), OPTIONAL(DpsViewer))

namespace {

constexpr float BossDrainTime = 0.25f, EmptyBossGaugeTime = 2;
constexpr float HurryTime = 30;

// Such a label comes with a plate of its own.
void Reveal(Text& label, std::string text) {
    label.Object().Parent()->SetActive(true);
    label.SetText(std::move(text));
}

// A gauge that runs full twice before it stops gets 0.4 * 2 + 0.4 = 1.2, so that each turn stays
// visible. Dodge mode uses the same short time for any number of turns.
float ExpFillTime(int turns) {
    return CurrentBattleType() == BattleType::dodge ? 0.1f : 0.4f * float(turns) + 0.4f;
}

} // namespace

void UI_Game::OnCreate() {
    Singleton::OnCreate();
    ScreenWidth = Screen::Width();
    ScreenHeight = Screen::Height();
    // Without a canvas the screen's own size stands in, which makes GetScreenMultiValue give 1. A
    // screen 1440 wide on a canvas 720 wide gives 2. The sizes are read only here, so a later
    // change of resolution does not reach them.
    const Ref<Canvas> canvas = Canvas::RootOf(Object());
    const Vec2 reference = canvas ? canvas->ReferenceSize : Screen::Size();
    CanvasWidth = reference.X;
    CanvasHeight = reference.Y;
    Hud::Show(ButtonPause, false);
    Hud::HideBetweenFlashes(EffectLevelup);
    Hud::HideBetweenFlashes(EffectLevelupSpecial);
}

void UI_Game::OnStart() {
    Hud::OnTap(ButtonPause, {this, [this] { Pause(); }});
    if (TextPower) TextPower->SetText(OrvikTrans::Str("파워 레벨"));
    if (TextTransScore) TextTransScore->SetText(OrvikTrans::Str("점수"));
    SetMonsterText(0, 100);
}

void UI_Game::Pause() {
    // A second tap while the pause screen exists must not stack another one on top.
    if (UI_GamePause::Instance) return;
    GameMgr::Instance->PauseAllObjects(true, false);
    ShowGamePause()->Init({}, 0, 0, 0, true);
}

Ref<UI_GameResult> UI_Game::ShowGameResult(bool isMini) {
    return Instantiate(isMini ? ResPopupGameResultMini : ResPopupGameResult, UI_Root::Root);
}

Ref<UI_GamePause> UI_Game::ShowGamePause() {
    return Instantiate(ResPopupGamePause, UI_Root::Root);
}

void UI_Game::ShowFps() {
    Object().AddComponent<FPSDisplay>();
}

// The gauge jumps to the new value with no glide, unlike in DecBossHp.
void UI_Game::SetBossHp(int64_t hp, int64_t maxhp) {
    CurHpBoss = hp;
    MaxHpBoss = maxhp;
    BossGauge->SetPercentage(CurHpBoss, MaxHpBoss, true, 0);
}

void UI_Game::DecBossHp(int64_t hp) {
    // Clamps at both ends. With 80 of 100 left, a hit of 500 gives 0, and a heal of 50, passed as
    // -50, gives 100 and not 130.
    CurHpBoss = Min(Max(CurHpBoss - hp, 0), MaxHpBoss);
    BossGauge->SetPercentage(CurHpBoss, MaxHpBoss, false, BossDrainTime);
    // The empty gauge stays up for a moment before it is hidden, except in boss mode, where it
    // remains. The action holds the gauge itself and not this HUD, which may be replaced by the
    // next wave's in the meantime.
    if (CurHpBoss <= 0 && BookingMgr::Instance && CurrentBattleType() != BattleType::boss)
        BookingMgr::Instance->Add({nullptr, [gauge = BossGauge] { Hud::Show(gauge, false); }}, EmptyBossGaugeTime);
}

void UI_Game::SetBossName(const std::string& affixes, const std::string& name, bool isNoTrans) {
    if (affixes.empty()) return BossNameText->SetText(OrvikTrans::Str(name));
    const std::string& language = OrvikTrans::Language;
    // These languages put the affixes after the name: "Swift" and "Orc" make "Orc Swift" in French
    // and "Swift Orc" in English. isNoTrans spares only the affixes from translation; the name is
    // translated either way.
    const bool nameComesFirst = language == "fr" || language == "de" || language == "es";
    BossNameText->SetText(Format(nameComesFirst ? "{1} {0}" : "{0} {1}", isNoTrans ? affixes : OrvikTrans::Str(affixes),
                                 OrvikTrans::Str(name)));
}

void UI_Game::SetBossAttribute(bool isShown, std::string_view attr) {
    Hud::Show(BossAttribute, isShown);
    if (isShown) BossAttribute->SetImageByAttribute(attr);
}

void UI_Game::SetBossLevel(int level) {
    Hud::Show(TextBossLv);
    TextBossLv->SetText(OrvikTrans::Str("Lv.") + ToText(level));
}

void UI_Game::SetBossFuryTimer(bool active, float remainTime) {
    Hud::Show(TextFuryTimer, active);
    if (active) {
        // Shows seconds and hundredths, not minutes: 7.256 gives 725 and reads "07:25", and 75
        // seconds read "75:00". A time below zero reads "00:00".
        const int hundredths = Max(0, TruncateToInt(remainTime * 100));
        TextFuryTimer->SetText(
            OrvikTrans::Str("광폭화까지 {0}", Format("{0:D2}:{1:D2}", hundredths / 100, hundredths % 100)));
    }
    TextFury->SetText(OrvikTrans::Str("광폭화"));
    // The plate with the fury label and the countdown take turns: one is hidden while the other
    // shows.
    TextFury->Object().Parent()->SetActive(!active);
}

void UI_Game::SetExp(int exp, int max, int loopingCnt, bool directly, const std::vector<Action<>>& loopingActions) {
    GaugeExp->SetPercentageWithLoop(exp, max, loopingCnt, directly, ExpFillTime(loopingCnt), loopingActions);
}

void UI_Game::SetSpecialExp(int exp, int max, int loopingCnt, bool directly,
                            const std::vector<Action<>>& loopingActions) {
    GaugeSpecialExp->SetPercentageWithLoop(exp, max, loopingCnt, directly, ExpFillTime(loopingCnt), loopingActions);
}

void UI_Game::SetLevel(int level, int maxlevel) {
    const bool isMax = level >= maxlevel;
    TextLv->SetFontSize(isMax ? 18 : 25);
    TextLv->SetText(isMax ? "MAX" : ToText(level));
    // There is no next level to fill towards, so 1 of 1 sets the gauge full at once.
    if (isMax) SetExp(1, 1, 0, true, {});
}

void UI_Game::SetScoreText(int64_t score) {
    if (CurrentBattleType() == BattleType::boss) Reveal(*TextScore, ToText(score));
}

void UI_Game::SetScoreTextForDodge(int64_t score) {
    if (CurrentBattleType() == BattleType::dodge) Reveal(*TextDodgeScore, ToText(score));
}

void UI_Game::SetMonsterText(int monsterCount, int allCount) {
    if (TextTransMonster && GameMgr::Instance && GameMgr::Instance->IsDodgeMode)
        Reveal(*TextTransMonster, Format("{0} {1} / {2}", OrvikTrans::Str("몬스터"), monsterCount, allCount));
}

void UI_Game::SetTimer(float remainTime, bool isDodge) {
    // Red begins at exactly 30 and below. Dodge mode stays white throughout.
    TextTimer->Color = remainTime > HurryTime || isDodge ? Color::White : Color::Red;
    Reveal(*TextTimer, ToText(Max(remainTime, 0.f), "N2"));
}
