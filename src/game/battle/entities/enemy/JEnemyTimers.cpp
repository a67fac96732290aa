// The clocks that run for every character and act only for their own kind.
#include "base/math/Numeric.h"
#include "engine/frame/Time.h"
#include "game/battle/entities/CurrentBattle.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/flow/world/GameMap.h"
#include "game/player/modes/endless/DodgeData.h"

namespace {

// An enemy that is pushed off the map would keep its wave from ever ending.
constexpr float StrayCheckPeriod = 5, StrayGrace = 2;
constexpr float AllyDrainPeriod = 0.5f;
constexpr int MaxSpeedSteps = 21;

// Traps and big bosses are exempt, so being off the map never counts against them.
bool IsStray(const JEnemy& enemy) {
    return !enemy.IsTrap && !enemy.IsBigBoss() && GameMap::Instance->IsOutOfMap(enemy.Position().X, enemy.Position().Y);
}

void Drain(JEnemy& enemy, int64_t amount) {
    enemy.SetHp(Max(0, enemy.Hp() - amount));
    enemy.CheckDying();
}

} // namespace

// At 5 seconds a stray gets its 2 seconds of grace, and the routine decides at 7, ahead of the
// next check at 10. A check that finds the enemy back on the map clears the flag, which calls off
// a pending death.
void JEnemy::UpdateForcedDieTimer() {
    ForcedDieTimer += Time::Delta;
    if (ForcedDieTimer < StrayCheckPeriod) return;
    ForcedDieTimer = 0;
    if (IsStray(*this))
        StartForcedDie(StrayGrace);
    else
        IsForcedDie = false;
}

void JEnemy::StartForcedDie(float delaytime) {
    if (IsForcedDie) return;
    IsForcedDie = true;
    StartRoutine(OnForcedDie(delaytime));
}

Routine JEnemy::OnForcedDie(float delaytime) {
    co_await Seconds(delaytime);
    // Everything is asked again after the wait, because the enemy may have died or come back
    // meanwhile.
    if (IsForcedDie && IsAlive() && IsStray(*this))
        Drain(*this, MaxHp());
    else
        IsForcedDie = false;
}

void JEnemy::UpdateSummonerTimer() {
    if (!IsSummoner) return;
    SummonTimer += Time::Delta;
    if (SummonTimer < AllyDrainPeriod) return;
    // Subtracting the period instead of zeroing the timer carries the surplus over, so uneven
    // frames do not slow the drain.
    SummonTimer -= AllyDrainPeriod;
    // With an AliveTimer of 10 and a MaxHp of 200 each half second costs 10, which empties full
    // health in 10 seconds.
    Drain(*this, RoundToInt(AllyDrainPeriod / AliveTimer * float(MaxHp())));
}

void JEnemy::UpdateAliveTimer() {
    if (!IsMimic) return;
    AliveTimer -= Time::Delta;
    if (AliveTimer <= 0) ChangeCharState(CharState::disappear);
}

void JEnemy::UpdateIncSpeedTimer() {
    if (!CurrentBattle::Is(BattleType::dodge)) return;
    IncSpeedTimer -= Time::Delta;
    if (IncSpeedTimer > 0 || IncSpeedCnt >= MaxSpeedSteps) return;
    ++IncSpeedCnt;
    IncSpeedTimer = DodgeData::IncSpeedForEnemyPeriod;
}
