// How the hero grows in a battle: experience, and the choices of skills that it earns.
#include "game/battle/flow/GameMgr.h"

#include "base/math/Numeric.h"
#include "engine/animation/Skeleton.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/CurrentRecord.h"
#include "game/battle/flow/GameTest.h"
#include "game/battle/hud/UI_Game.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/BookingMgr.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

namespace {

// Adds experience and special score, and turns what they earn into skill card popups. After a wave
// OpenSkillSelectPopup offers an owed special skill first, and closing that popup books a return
// to the same method, which then looks at the skill points. With nothing left to offer it moves
// the state on. In dodge mode the cards come when the special gauge fills, through a method of
// their own that leaves the state alone.
constexpr int OfferedCards = 3;

Ref<JPopup> OfferCards(const JHero& hero, bool isSpecial) {
    // Unspent points belong to the latest levels, and the oldest is used first: level 10 with 3
    // points gives 8. With no points, as a special offer may have, it is the level after the
    // current one.
    const int levelOfOldestPoint = hero.Level - hero.Sp + 1;
    return Skills::Instance->RunSkillSelectPopup(isSpecial, levelOfOldestPoint, false, OfferedCards);
}

void OfferOwedSpecialSkill(GameMgr& game, BattleData& record, void (GameMgr::*nextChoice)()) {
    // Cleared before the popup opens, so the return through nextChoice does not offer the same
    // bonus again.
    record.HasSpecialSkillBonus = false;
    OfferCards(*game.Hero, true)->ClosedAction.Add({&game, [&game, nextChoice] {
                                                        BookingMgr::Instance->Add(
                                                            {&game, [&game, nextChoice] { (game.*nextChoice)(); }},
                                                            game.Hero->Sp < 1 ? 1 : 2);
                                                    }});
}

void CelebrateSpecialLevel(GameMgr& game) {
    Skeleton& flash = *UI_Game::Instance->EffectLevelupSpecial;
    flash.Object().SetActive(true);
    flash.Play("idle");
    // Does nothing outside dodge mode. There the bonus waits until OpenSkillSelectPopup finds it.
    game.OpenSkillSelectPopupForDodge();
}

} // namespace

void GameMgr::AddExpToHero(int exp) {
    if (ForcedClearInBonusStage) return;
    // The halving is done in whole numbers before the factor: 15 becomes 7, then 11.9, rounded to
    // 12. An exp of 1 ends as 0.
    if (IsInfiniteMode) exp = RoundToInt(float(exp / 2) * 1.7f);
    if (IsDodgeMode) exp = RoundToInt(float(exp) * 0.5f);
    Hero->AddExp(exp);
}

void GameMgr::AddSpecialExp(int adder, bool directly) {
    BattleData& record = CurrentRecord();
    // The limit on special experience does not hold in chapter battles.
    const bool isAtLimit = CurrentBattleType() != BattleType::dungeon && record.IsOverSpecialSkillExp();
    if (AlreadyAddSpecialExp || Entity::GameTest::DontAddSkill || isAtLimit) return;

    std::vector<Action<>> whenGaugeIsFull;
    // Handed to the gauge instead of being run here, so the celebration is left to the display.
    if (record.AddGameScore(adder)) whenGaugeIsFull.push_back({this, [this] { CelebrateSpecialLevel(*this); }});
    // Outside dodge mode one positive amount closes the way for further ones. An adder of 0
    // refreshes the gauge without using that up.
    AlreadyAddSpecialExp = adder > 0 && !IsDodgeMode;
    UI_Game::Instance->SetSpecialExp(record.GetCurSpecialScoreExp(), record.GetNeedSpecialScore(),
                                     Count(whenGaugeIsFull), directly, whenGaugeIsFull);
}

// Only collects: the amounts add up, while the last call decides the directly flag. Nothing
// reaches the record or the gauge from here.
void GameMgr::AddSpecialExp(int adder, bool directly, bool isDimension) {
    AdderSpecialExpForDimension += adder;
    IsDirectlyForDimension = directly;
}

void GameMgr::OpenSkillSelectPopup() {
    JDungeonData& run = *JDungeonData::Instance;
    // Cards would be of no use after the last fight of a run.
    const bool isRunOver = ((IsAbyssMode || IsBossMode) && CheckFinalWave()) || CheckFinalChapter();
    // The bonus is paid out on the final wave of a stage, provided that the run goes on after it.
    if (!isRunOver && CheckFinalWave() && run.HasSpecialSkillBonus)
        OfferOwedSpecialSkill(*this, run, &GameMgr::OpenSkillSelectPopup);
    else if (!isRunOver && Hero->Sp > 0 && !run.IsTestMode)
        OfferCards(*Hero, false);
    else
        State.ChangeState(ForcedClearInBonusStage ? GameState::forced_clear : GameState::check_fight_stage);
}

// Checks neither the points nor the end of the run; both are left to the caller.
void GameMgr::OfferSkillCards() {
    OfferCards(*Hero, false);
}

void GameMgr::OpenSkillSelectPopupForDodge() {
    // A choice that is open already is not covered by a second one. The bonus flag and the points
    // stay as they are for a later call.
    if (!IsDodgeMode || JPopupMgr::Instance->IsLevelUp) return;
    if (DodgeData::Instance->HasSpecialSkillBonus)
        OfferOwedSpecialSkill(*this, *DodgeData::Instance, &GameMgr::OpenSkillSelectPopupForDodge);
    else if (Hero->Sp > 0)
        OfferCards(*Hero, false);
}
