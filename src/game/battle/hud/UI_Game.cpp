#include "game/battle/hud/UI_Game.h"

#include "base/NotBuilt.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/flow/scenes/FPSDisplay.h"
#include "game/battle/hud/results/UI_GameResult.h"
#include "game/ui/UI_Root.h"
#include "game/ui/widgets/UI_Gauge.h"

COMPONENT(UI_Game, Component, fps, GaugeExp, BossGauge, TextWave, TextGold, TextTransKilledMonster, ButtonPause,
          EffectLevelup, EffectLevelupSpecial, ResPopupGameResult, ResPopupGameResultMini)

Ref<UI_GameResult> UI_Game::ShowGameResult(bool isMini) {
    return Instantiate(isMini ? ResPopupGameResultMini : ResPopupGameResult, UI_Root::Root);
}

float UI_Game::GetScreenMultiValue() const {
    NotBuilt("UI_Game::GetScreenMultiValue");
    return 1;
}

void UI_Game::SetExp(int, int, int, bool, const std::vector<Action<>>& loopingActions) {
    NotBuilt("UI_Game::SetExp");
    for (const Action<>& action : loopingActions)
        action();
}

void UI_Game::SetSpecialExp(int, int, int, bool, const std::vector<Action<>>& loopingActions) {
    NotBuilt("UI_Game::SetSpecialExp");
    for (const Action<>& action : loopingActions)
        action();
}

void UI_Game::SetBossMaxHp(int64_t) {
    NotBuilt("UI_Game::SetBossMaxHp");
}

void UI_Game::IncBossMaxHp(int64_t) {
    NotBuilt("UI_Game::IncBossMaxHp");
}

void UI_Game::SetBossHp(int64_t, int64_t) {
    NotBuilt("UI_Game::SetBossHp");
}

void UI_Game::DecBossHp(int64_t) {
    NotBuilt("UI_Game::DecBossHp");
}

void UI_Game::SetBossName(const std::string&, const std::string&, bool) {
    NotBuilt("UI_Game::SetBossName");
}

void UI_Game::SetBossLevel(int) {
    NotBuilt("UI_Game::SetBossLevel");
}

void UI_Game::SetBossFuryTimer(bool, float) {
    NotBuilt("UI_Game::SetBossFuryTimer");
}

void UI_Game::SetLevel(int, int) {
    NotBuilt("UI_Game::SetLevel");
}

void UI_Game::SetScoreText(int64_t) {
    NotBuilt("UI_Game::SetScoreText");
}

void UI_Game::SetScoreTextForDodge(int64_t) {
    NotBuilt("UI_Game::SetScoreTextForDodge");
}

void UI_Game::SetMonsterText(int, int) {
    NotBuilt("UI_Game::SetMonsterText");
}

void UI_Game::SetTimer(float, bool) {
    NotBuilt("UI_Game::SetTimer");
}

void UI_Game::SetMapButton(bool) {
    NotBuilt("UI_Game::SetMapButton");
}

void UI_Game::SetDpsViewer(bool) {
    NotBuilt("UI_Game::SetDpsViewer");
}

void UI_Game::SetSkillLevelupButton(bool) {
    NotBuilt("UI_Game::SetSkillLevelupButton");
}

void UI_Game::SetBossAttribute(bool, std::string_view) {
    NotBuilt("UI_Game::SetBossAttribute");
}
