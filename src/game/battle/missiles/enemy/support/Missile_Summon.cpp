/*
 * Brings creatures from SummonPool into the battle on a timetable, where SummonIdx points at the
 * time and distance of the next summon. AddSummonPool stocks the pool, Init plans the count, and
 * Move lets out at most one creature a frame. Once the count is reached the missile ends, at once
 * or, with WaitForAlivetime, after its alive time.
 */
#include "game/battle/missiles/enemy/support/Missile_Summon.h"

#include "base/math/Random.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/missiles/GroundSurvey.h"
#include "game/battle/missiles/enemy/support/Reserves.h"
#include "game/framework/JRandom.h"

COMPONENT(Missile_Summon, Missile, SummonEnemyId, SummonTime, SummonDistance, PoolItemCountPerOneSummon, SummonByHero,
          SkipFromTarget, AttackOnce, WaitForAlivetime, FromCurPos, IsFixedPosition, FixedPositionX, FixedPositionY)

namespace {

constexpr float LatestSummon = 1.2f;
constexpr int SmallestRange = 3, WiderSearch = 2;
constexpr int RememberedCells = 3;

template <class T>
void DoubleWithFirst(std::vector<T>& list) {
    // The new half repeats the first entry, not the list: {3, 5} becomes {3, 5, 3, 3}.
    if (!list.empty()) list.resize(list.size() * 2, T(list.front()));
}

} // namespace

void Missile_Summon::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile::Init(target, parent);
    PlanSummons(Count(SummonTime));
    SummonExceptPos.clear();
}

void Missile_Summon::PlanSummons(int count) {
    SummonIdx = 0;
    // The shorter list bounds the count, which keeps SummonIdx valid in both: 4 times and 3
    // distances give 3 summons.
    SummonMaxCount = Min(count, Min(Count(SummonTime), Count(SummonDistance)));
    // The half is rounded down, so 5 become 2.
    if (Parent->HasAffix(BossSpecificityType::leading)) SummonMaxCount /= Random::Range(1, 3);
}

void Missile_Summon::AddSummonPool(const Ref<JEnemy>& enemy) {
    if (!enemy->IsInit) Reserves::Enlist(*enemy, SummonByHero);
    SummonPool.push_back(enemy);
}

void Missile_Summon::SetMultiSummon() {
    DoubleWithFirst(SummonEnemyId);
    DoubleWithFirst(SummonTime);
    DoubleWithFirst(SummonDistance);
}

void Missile_Summon::Move() {
    if (state.IsFirstFrame()) Begin();
    if (!AreAllSummoned()) SummonNextIfDue(IsFixedPosition, FixedPositionX, FixedPositionY);
    // The frame of the last summon may end it already.
    if (AreAllSummoned() && (!WaitForAlivetime || HasReached(AliveTime))) CheckParentAndDestroy();
}

void Missile_Summon::SummonNextIfDue(bool fixedPos, float posX, float posY) {
    // LatestSummon caps the wait, so an entry of 2 comes due at 1.2. Entries go in list order:
    // with times 0.5 and 0.2, the second follows one frame after the first.
    if (!HasReached(Min(SummonTime[SummonIdx], LatestSummon))) return;
    // The index moves on even when the pool has no creature left, so the missile still reaches its
    // end.
    Summon(SummonDistance[SummonIdx++], fixedPos, posX, posY);
}

Ref<JEnemy> Missile_Summon::FindEnemyFromPool() {
    for (const Ref<JEnemy>& creature : SummonPool)
        if (creature && !std::exchange(creature->IsSummoned, true)) return creature;
    return nullptr;
}

void Missile_Summon::Summon(int distance, bool fixedPos, float posX, float posY) {
    const Ref<JEnemy> creature = FindEnemyFromPool();
    if (!creature) return;
    Reserves::MatchBossLevel(*creature, *Parent);
    if (!creature->IsSummoner && GameMgr::Instance->IsDodgeMode) Reserves::Scale(*creature);
    creature->RestartChar(GetSummonPos(distance, fixedPos, posX, posY));
    Reserves::ShowBossAura(*creature);
    Parent->DoneSummon = true;
}

Vec3 Missile_Summon::GetSummonPos(int range, bool fixedPos, float posX, float posY) {
    if (!fixedPos) return PickFreeTile(range);
    // NoPosition is -999; both coordinates must be at or below -998 to count as unset.
    return posX <= NoPosition + 1 && posY <= NoPosition + 1 ? Position() : Vec3(posX, posY);
}

Vec3 Missile_Summon::PickFreeTile(int range) {
    const GroundSurvey ground(Parent->Height);
    const Vec3 center = FromCurPos ? Position() : Parent->GetPos();
    std::vector<Vec3> tiles = ground.FreeTilesAround(center, Max(range, SmallestRange), SummonExceptPos);
    // When the memory is as long as the list of tiles left, it is dropped, so that the next summon
    // may use those cells again. This pick still goes by the filtered list.
    if (SummonExceptPos.size() >= tiles.size()) SummonExceptPos.clear();
    // The second search ignores the remembered cells. With a range of 4 it reaches out to 6; with
    // 1, both searches cover 3.
    if (tiles.empty()) tiles = ground.FreeTilesAround(center, Max(range + WiderSearch, 1));
    if (tiles.empty()) return Parent->OrgPos;

    const Vec3 tile = Common::JRandom::Select(tiles);
    SummonExceptPos.push_back(ground.CellAt(tile));
    // The oldest cell is at the front, so the last three stay barred.
    if (Count(SummonExceptPos) > RememberedCells) RemoveAt(SummonExceptPos, 0);
    return tile;
}
