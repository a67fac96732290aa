// The enemies of a wave: who is there, and what befalls all of them at once.
#include "game/battle/flow/GameMgr.h"

#include "base/data/Lists.h"
#include "base/math/Random.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/Root_Pet.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/entities/movement/Movement.h"
#include "game/battle/hud/UI_Game.h"
#include "game/battle/hud/world/UI_Enemy.h"
#include "game/player/modes/BossBattleData.h"

namespace {

using EnemyList = std::vector<Ref<JEnemy>>;

// Keeps the list of living and dying enemies of a wave and answers questions about it. Adding
// ignores duplicates, and removing the last enemy takes the traps down too. Queries filter the
// list without changing it, while the mass actions walk a copy, because an enemy struck down may
// leave the list during the loop. CheckAllEnemyDied turns an empty list into IsClear and the
// save_data state, from which the state loop goes on.
template <class Test>
bool Any(const EnemyList& enemies, Test test) {
    return FindIndex(enemies, [&](const Ref<JEnemy>& enemy) { return test(*enemy); }) >= 0;
}

// Asks for damage equal to the maximum, not the current, hp, so that the blow covers whatever hp
// is left. realDamage has to be passed but its result is not needed here.
void StrikeDown(JEnemy& enemy, const Ref<JHero>& hero) {
    int64_t realDamage = 0;
    enemy.SetDamage(hero, nullptr, enemy.MaxHp(), realDamage, {}, true);
}

} // namespace

void GameMgr::AddEnemy(const Ref<JEnemy>& enemy) {
    if (!Contains(Enemies, enemy)) Enemies.push_back(enemy);
}

// Takes the enemy by value, so the reference stays good while the list element it may have come
// from is erased. An enemy that was not in the list ends the call, so the traps fall when the list
// becomes empty through this removal.
void GameMgr::RemoveEnemy(Ref<JEnemy> enemy, bool addExp) {
    if (!RemoveFirst(Enemies, enemy) || !Enemies.empty()) return;
    for (const Ref<JEnemy>& trap : Traps) {
        trap->state.ChangeStateForced(CharState::died);
        trap->mover->Destroy();
    }
}

// The parameter distance is first the search radius and then the best distance so far. An enemy
// exactly on the radius counts, but later ones must be strictly nearer. With a radius of 5 and
// enemies at 5, 5 and 3, the first is taken, the second refused and the third returned. Without a
// match the result is null.
Ref<JEnemy> GameMgr::GetNearestEnemy(Vec3 position, float distance, const std::vector<std::string>& exceptIdxes) const {
    Ref<JEnemy> nearest;
    for (const Ref<JEnemy>& enemy : Enemies) {
        if (enemy->IsHide) continue;
        const float away = Distance(position.XY(), enemy->GetPos(true).XY());
        if ((nearest ? away >= distance : away > distance) || Contains(exceptIdxes, enemy->Idx)) continue;
        nearest = enemy;
        distance = away;
    }
    return nearest;
}

EnemyList GameMgr::GetEnemiesByIdx(const std::vector<std::string>& idxes) const {
    return Where(Enemies, [&](const Ref<JEnemy>& enemy) { return Contains(idxes, enemy->Idx); });
}

EnemyList GameMgr::GetEnemiesForCondition(bool includeBoss) const {
    return Where(Enemies, [&](const Ref<JEnemy>& enemy) {
        return enemy->IsAlive() && !enemy->IsSupporter && (includeBoss || !enemy->IsBoss);
    });
}

// Walks a copy, so that CheckToTracingMovement may change Enemies without breaking the loop. An
// enemy exactly at the distance is included.
void GameMgr::TriggerEnemiesToTracing(Vec2 position, float distance) {
    for (const Ref<JEnemy>& enemy : EnemyList(Enemies))
        if (Distance(position, enemy->GetPos().XY()) <= distance) enemy->CheckToTracingMovement();
}

void GameMgr::UpdateEnemyDistance() {
    for (const Ref<JEnemy>& enemy : Enemies)
        enemy->UpdateDistanceFromTaget();
}

// Asks about life, not about membership: a dead enemy still in the list does not count, and an
// empty list gives true.
bool GameMgr::IsAllEnemyDied() const {
    // In the endless modes a hidden enemy is one that is still to come.
    const bool countsHidden = IsInfiniteMode || IsDodgeMode;
    return !Any(Enemies, [&](const JEnemy& enemy) { return enemy.IsAlive() && (countsHidden || !enemy.IsHide); });
}

// Looser than IsAllEnemyDied: once the boss is dead, a summoned enemy already marked by
// RemoveAllEnemyByBossDying no longer holds things up, even if it still counts as alive.
bool GameMgr::CheckAllEnemyStartDyingProcess() const {
    return !Any(Enemies, [&](const JEnemy& enemy) {
        const bool followsItsBoss = IsBossDead && enemy.IsSummoned && !enemy.IsBoss && enemy.StartDyingProcess;
        return enemy.IsAlive() && !followsItsBoss;
    });
}

void GameMgr::CheckAllEnemyDied(bool withClear) {
    if (IsClear || !Enemies.empty() || IsDodgeMode) return;
    // Set before anything else, so that a second call returns at the top and neither the state nor
    // the pets are told twice.
    IsClear = true;
    // A defeat that is already being uploaded stands.
    if (State.GetState() != GameState::fail_to_clear) State.ChangeState(GameState::save_data);
    Root_Pet::Instance->Notify(PetNotiType::back_to_hero);
    Root_Pet::Instance->Notify(PetNotiType::stop_targeting);
}

void GameMgr::RemoveAllEnemyByBossDying() {
    for (const Ref<JEnemy>& enemy : EnemyList(Enemies)) {
        if (enemy->IsBoss) continue;
        enemy->Stop();
        enemy->SetHp(0);
        enemy->ChangeCharState(CharState::dying, true);
        enemy->StartDyingProcess = true;
    }
}

void GameMgr::KillAllEnemy() {
    if (!IsBossMode || BossBattleData::Instance->CurBossMode != BossMode::world) {
        for (const Ref<JEnemy>& enemy : EnemyList(Enemies))
            StrikeDown(*enemy, Hero);
    } else if (!Enemies.empty()) {
        const Ref<JEnemy> boss = Enemies.front();
        // Read before the strike, which would wipe it out. The HUD is then given this saved hp
        // again, so that it shows what the boss had left at the end and not the result of the
        // forced kill.
        WorldBossRemainHp = boss->Hp();
        StrikeDown(*boss, Hero);
        UI_Game::Instance->SetBossHp(WorldBossRemainHp, boss->MaxHp());
    }
}

// Takes damagePer percent of the maximum hp from one random living enemy that is neither boss nor
// supporter. With 1000 maximum hp, 30 takes 300, while 100 or more takes about 1200 and skips the
// death fire.
void GameMgr::RandomDamageToEnemy(int damagePer) {
    const EnemyList candidates = GetEnemiesForCondition(false);
    if (candidates.empty() || IsTestMap) return;
    JEnemy& victim = *candidates[Random::Range(0, Count(candidates))];
    const bool isOverkill = damagePer >= 100;
    if (isOverkill) victim.IsSkipDeathFire = true;
    victim.SetHp(victim.Hp() -
                 RoundToInt64((isOverkill ? 1.1999999f : float(damagePer) * 0.01f) * float(victim.MaxHp())));
    // SetHp is used here in place of SetDamage, so the bar and the check for death are called by
    // hand.
    victim.ui->SetHp(victim.Hp(), victim.MaxHp(), 1, false);
    victim.CheckDying();
}

// Each eligible enemy gets its own roll between 1 and 100, and is hit if rate is above it: 30 hits
// roughly three in ten, 1 or less hits none. Slow lasts 5 with a strength of 50; the other buffs
// pass a strength of 0.
void GameMgr::RandomDebuffToEnemy(float rate, Entity::BuffType buff) {
    const bool isSlow = buff == Entity::BuffType::slow;
    const float seconds = isSlow ? 5 : buff == Entity::BuffType::stun ? Entity::GameConstant::BaseStunTime : 1;
    for (const Ref<JEnemy>& enemy : EnemyList(Enemies))
        if (!enemy->IsTrap && !enemy->IsSummoner && !enemy->IsSupporter && rate > Random::Range(1.f, 100.f))
            enemy->AddBuffFromMissile(buff, seconds, isSlow ? 50 : 0, 0);
}

void GameMgr::CalcBossLevel() {
    if (BossBattleData::Instance->CurBossMode != BossMode::double_mode) {
        if (!Enemies.empty()) BossLevel = Enemies[0]->Level;
    } else if (Count(Enemies) >= 2) {
        // The small addition keeps a half from depending on how ties are rounded: levels 10 and 11
        // give 10.51 and so 11, while 10 and 12 give 11.01 and still 11.
        BossLevel = RoundToInt(float(Enemies[0]->Level + Enemies[1]->Level) * 0.5f + 0.01f);
    }
}

void GameMgr::MakeGenerationList(const std::string& key) {
    SplitEnemyList.TryAdd(key, {});
}

// True when no list is kept for pIdx, or when idx was the last child in it. With children a and b,
// removing a gives false, and removing b gives true and drops the key. An idx not in the list
// gives false and changes nothing. The erase comes last because children points into the entry.
bool GameMgr::CheckEnemyToLastChild(const std::string& pIdx, const std::string& idx) {
    std::vector<std::string>* children = SplitEnemyList.TryGet(pIdx);
    if (!children) return true;
    return RemoveFirst(*children, idx) && children->empty() && SplitEnemyList.erase(pIdx);
}
