// The clocks of a fight, and the enemies and pickups that they bring.
#include "game/battle/flow/GameMgr.h"

#include "base/data/Lists.h"
#include "engine/frame/Time.h"
#include "game/battle/effects/GameEffect.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/CurrentRecord.h"
#include "game/battle/flow/world/Root_Monster.h"
#include "game/battle/hud/UI_Game.h"
#include "game/framework/BookingMgr.h"
#include "game/framework/JServerTime.h"
#include "game/framework/util/GamePlayTimer.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/stats/JStat.h"
#include "game/ui/popups/JPopupMgr.h"

namespace {

// Runs the clocks of a fight and brings new enemies in. Each frame OnUpdate calls
// UpdateRegenInfinite, UpdateRegenDodge and UpdateTimer, which picks the dimension, boss or abyss
// clock. Boss and dimension timers move by frame time, the abyss one is worked out from server
// time. Enemies come from Root_Monster and are restarted, and RemoveRegenEnemy hands them back and
// books the next group when the last one falls.
constexpr float ScoreCoinPeriod = 15, DimensionBossPeriod = 30;
constexpr float RegenAfterLastKill = 1.25f;
// Counted in frames, not seconds, unlike the periods above.
constexpr int FramesBetweenPortions = 30;

// A time scale of 0 means the game is paused, so clocks and spawns stand still then, as they do
// when the hero is down.
bool IsFighting(const GameMgr& game) {
    return game.State.GetState() == GameState::start && game.Hero->Hp() > 0 && Time::Scale != 0;
}

// Winds a timer that has run out up again. Without a period it never goes off.
bool GoesOff(float& timer, float period) {
    if (period <= 0 || timer >= 0) return false;
    // Adds the period instead of setting it, so the overshoot is not lost: -0.02 with a period of
    // 15 becomes 14.98. A timer at exactly 0 waits for the next frame.
    timer += period;
    return true;
}

void DropWorldBossGifts(GameMgr& game) {
    using Common::JStat, Common::StatType;
    // Without a target there is no place to drop anything. The timers are left below zero, so a
    // gift that is due comes once there is a target again.
    if (!game.Hero->Target) return;
    const auto [x, y, z] = game.Hero->Target->GetPos(true);
    if (GoesOff(game.TimeSpecialSkillItemTime, JStat::GetAsFloat(StatType::create_item_skill_s)))
        game.DropIngameBonus(false, true, false, x, y, z, 1);
    if (GoesOff(game.TimeSubSkillItemTime, JStat::GetAsFloat(StatType::create_item_skill)))
        game.DropIngameBonus(false, false, true, x, y, z, 1);
    if (GoesOff(game.TimePotionItemTime, JStat::GetAsFloat(StatType::create_item_potion)))
        GameEffect::Instance->MakePotion(x, y, z, true);
}

void RunBossClock(GameMgr& game) {
    // All of them run down whatever the boss mode; the branches below decide which ones have an
    // effect.
    for (float* timer : {&game.TimeAttackRemainTime, &game.TimeBonusItemTime, &game.TimeSpecialSkillItemTime,
                         &game.TimeSubSkillItemTime, &game.TimePotionItemTime})
        *timer -= Time::Delta;
    UI_Game::Instance->SetTimer(game.TimeAttackRemainTime, false);
    game.IsTimeOver = game.TimeAttackRemainTime < 0;

    const BossMode mode = BossBattleData::Instance->CurBossMode;
    // Time running out comes before any gift. This happens once, because UpdateTimer returns early
    // as soon as IsTimeOver is set.
    if (game.IsTimeOver)
        game.KillAllEnemy();
    else if (mode == BossMode::world)
        DropWorldBossGifts(game);
    else if ((mode == BossMode::elite || mode == BossMode::double_mode) &&
             GoesOff(game.TimeBonusItemTime, ScoreCoinPeriod))
        game.DropIngameBonus();
}

void RunAbyssClock(GameMgr& game) {
    // Worked out afresh from the play clock rather than summed up, so the remaining time carries
    // over from wave to wave.
    game.TimeAttackRemainTime =
        OrvikUtils::GamePlayTimer::GetRemainPlayTime(AbyssData::TIME_LIMIT, JServerTime::Instance->Now());
    UI_Game::Instance->SetTimer(game.TimeAttackRemainTime, false);
    game.IsTimeOver = game.TimeAttackRemainTime < 0;
    // With the last enemy dead the wave is won, though its clear check is still to come.
    if (game.IsTimeOver && !game.Enemies.empty()) game.Hero->KillByTimeOut();
}

void RunDimensionClock(GameMgr& game) {
    game.TimeDodgePlayTime += Time::Delta;
    game.TimeSpecialExpTime -= Time::Delta;
    UI_Game::Instance->SetTimer(game.TimeDodgePlayTime, true);
    // GoesOff stands first, so the timer is wound up even when no boss may come. A boss that is
    // refused is thus tried again a full period later, not on the next frame.
    if (GoesOff(game.TimeSpecialExpTime, DimensionBossPeriod) && DodgeData::Instance->GetBossRegenable())
        game.RegenEnemyForDodge(DodgeEnemyType::boss);
}

// No portion fills the gauge more than once, so that each threshold gets its own choice of skills.
void FeedSpecialExp(GameMgr& game) {
    if (game.WaitingTime > 0) {
        --game.WaitingTime;
    } else if (game.AdderSpecialExpForDimension > 0 && !JPopupMgr::Instance->IsLevelUp) {
        game.WaitingTime = FramesBetweenPortions;
        // With 250 waiting and a need of 100 each time, the portions are 100, 100 and 50, with 30
        // frames of waiting after each. The need is read again for every portion, as it may change
        // with the level, and nothing is fed while the level-up popup is open.
        const int portion = Min(game.AdderSpecialExpForDimension, CurrentRecord().GetNeedSpecialScore());
        game.AddSpecialExp(portion, game.IsDirectlyForDimension);
        game.AdderSpecialExpForDimension -= portion;
    }
}

std::vector<std::string> IdsOf(const std::vector<Ref<JEnemy>>& enemies) {
    std::vector<std::string> ids;
    ids.reserve(enemies.size());
    for (const Ref<JEnemy>& enemy : enemies)
        ids.push_back(enemy->Eid);
    return ids;
}

// Picks the enemies to bring back, or none. The nondie kind skips the limits, a boss comes alone,
// and the normal kind comes as a whole group or not at all: with a maximum of 20 and groups of 5,
// 16 enemies on the field leave room for 4, so none come. RegenCount counts normal groups.
Root_Monster::EnemyList TakeFromBench(const GameMgr& game, DodgeEnemyType type) {
    Root_Monster& root = *Root_Monster::Instance;
    DodgeData& dimension = *DodgeData::Instance;
    if (type == DodgeEnemyType::nondie) return root.RegenEnemyForDodge_Test(Count(DodgeData::NonDieEnemyIds));
    if (!dimension.GetRegenable(type == DodgeEnemyType::boss, IdsOf(game.WaveEnemies))) return {};
    if (type == DodgeEnemyType::boss) return root.RegenBossEnemyForDodge(1);
    if (DodgeData::MaxEnemyCount - Count(game.WaveEnemies) < DodgeData::RegenEnemyCount) return {};
    Root_Monster::EnemyList taken = root.RegenEnemyForDodge(DodgeData::RegenEnemyCount);
    ++dimension.RegenCount;
    return taken;
}

void RestartInPlace(const Root_Monster::EnemyList& enemies) {
    for (const Ref<JEnemy>& enemy : enemies)
        enemy->RestartChar({}, false);
}

} // namespace

void GameMgr::UpdateTimer() {
    if (!IsFighting(*this)) return;
    // Tested before IsTimeAttack, which StartFight leaves false in the dodge mode. Of the modes
    // that set it, boss fights and the abyss remain below.
    if (IsDodgeMode) return RunDimensionClock(*this);
    if (!IsTimeAttack || IsTimeOver) return;
    if (IsBossMode)
        RunBossClock(*this);
    else
        RunAbyssClock(*this);
}

void GameMgr::UpdateRegenInfinite() {
    RegenInfiniteTimer += Time::Delta;
    // A group that RemoveRegenEnemy has already booked blocks this one, so that two do not arrive
    // together.
    if (RegenInfiniteTimer >= RegenInfinitePeriod && !RegenInfiniteEnemyReserved) RegenEnemyForInfinite();
}

// Reached both by the period and by the booking after the last kill. Either way the reservation
// and the timer are cleared, so the next period starts from this group.
void GameMgr::RegenEnemyForInfinite(bool isFirstRegen) {
    if (!Root_Monster::Instance || IsDodgeMode) return;
    RestartInPlace(Root_Monster::Instance->RegenEnemy());
    RegenInfiniteEnemyReserved = false;
    RegenInfiniteTimer = 0;
}

// Enemies that were not regenerated are left alone. If others remain in WaveEnemies nothing more
// happens; when the last one is gone, the next group is booked 1.25 later instead of waiting out
// the period.
void GameMgr::RemoveRegenEnemy(Ref<JEnemy> enemy) {
    if (!enemy->IsRegenEnemy) return;
    RemoveFirst(WaveEnemies, enemy);
    Root_Monster::Instance->UnUsedEnemey(enemy);
    if (!WaveEnemies.empty()) return;
    RegenInfiniteEnemyReserved = true;
    BookingMgr::Instance->Add({this, [this] { RegenEnemyForInfinite(); }}, RegenAfterLastKill);
}

void GameMgr::UpdateRegenDodge() {
    if (!IsDodgeMode || !IsFighting(*this)) return;
    FeedSpecialExp(*this);
    RegenDodgeTimer += Time::Delta;
    // The delay depends on how many enemies are on the field, so it is asked for again each frame.
    if (RegenDodgeTimer < DodgeData::Instance->GetRegenDelay(Count(WaveEnemies))) return;
    RegenEnemyForDodge(DodgeEnemyType::normal);
    // The exchange sets the flag as it reads it, so the nondie enemies come once, together with
    // the first normal group.
    if (!std::exchange(DodgeData::Instance->IsNonDieEnemyRegen, true)) RegenEnemyForDodge(DodgeEnemyType::nondie);
}

void GameMgr::RegenEnemyForDodge(DodgeEnemyType type) {
    if (!Root_Monster::Instance || !IsDodgeMode) return;
    RestartInPlace(TakeFromBench(*this, type));
    // Reset even if no enemy was taken, so a full field is tried again after the delay and not
    // each frame. A boss resets it too and so puts off the next normal group.
    RegenDodgeTimer = 0;
}
