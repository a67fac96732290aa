/*
 * Makes, prepares and hands out the enemies of a wave. The layout decides how: without spawn
 * points, the children are holders named after their enemy ids; with them, the infinite mode
 * benches enemies at the points for each phase, and the dodge mode keeps a common stock.
 * UpdateEnemyDatas makes the figures, Init must follow to prepare and register them, and the Regen
 * methods then send benched ones in. In the dodge mode UnUsedEnemyIndexList holds the free
 * enemies: Init fills it, Take draws from it and UnUsedEnemey gives back.
 */
#include "game/battle/flow/world/Root_Monster.h"

#include "base/math/Random.h"
#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/EnemyRegenPoint.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/flow/CurrentRecord.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/factories/EnemyFactory.h"
#include "game/framework/JLog.h"
#include "game/framework/JRandom.h"
#include "game/framework/data/Tables.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/modes/endless/InfiniteData.h"

COMPONENT(Root_Monster, Component, OPTIONAL(EnemyPoints), OPTIONAL(SpecialEnemyPoints), OPTIONAL(BossEnemyPoints))

namespace {

using SpawnPointList = std::vector<Ref<EnemyRegenPoint>>;

// The holder carries the id and the position, and its child "enemy" the component. Null when no
// figure has been made.
Ref<JEnemy> EnemyUnder(const SceneObject& holder) {
    const Ref<SceneObject> child = holder.Find("enemy");
    return child ? child->GetComponent<JEnemy>() : nullptr;
}

// The new holder is named after the id and lies under the parent, where Init can find it.
Ref<JEnemy> MakeBenchedEnemy(const std::string& eid, const Ref<SceneObject>& parent) {
    const Ref<JEnemy> enemy = EnemyFactory::MakeEnemy(eid, parent, SceneObject::Create(eid, parent));
    enemy->IsHide = enemy->IsRegenEnemy = true;
    return enemy;
}

// Some of the points get an enemy for this phase, and the others a blank.
void BenchInfinitePhase(SpawnPointList points) {
    // The points come by value, so the shuffle leaves the caller's order alone.
    const InfiniteData& tower = *InfiniteData::Instance;
    const int manned = InfiniteData::GetRegenPointsCount();
    RandomGenerator::Fresh().Shuffle(points);
    for (int i = 0; i < Count(points); ++i) {
        if (i >= manned) {
            // The blank keeps the benches in step: with 8 points and 5 manned, 3 get a zero, and
            // each point has one more id per phase.
            points[i]->AddEidToBench(0);
            continue;
        }
        const std::string eid = tower.GetEid();
        const Ref<JEnemy> enemy = MakeBenchedEnemy(eid, points[i]->Object());
        points[i]->AddEnemyToBench(enemy);
        points[i]->AddEidToBench(ParseInt(eid));
        if (enemy->IsBoss && tower.IsArcadeMode) enemy->Attr = tower.Attr;
    }
}

SpawnPointList DrawDistinct(const SpawnPointList& points, int count) {
    SpawnPointList chosen;
    // Repeats are drawn again. Min keeps the loop from running forever when more are wanted than
    // there are: 5 out of 3 points gives 3.
    while (Count(chosen) < Min(count, Count(points)))
        if (const Ref<EnemyRegenPoint>& point = points[Random::Range(0, Count(points))]; !Contains(chosen, point))
            chosen.push_back(point);
    return chosen;
}

// Does nothing without an enemy.
void SendIn(const Ref<JEnemy>& enemy, const EnemyRegenPoint& point, Root_Monster::EnemyList& sent) {
    if (!enemy) return;
    enemy->Holder().SetPosition(point.Position());
    // Init has upgraded the enemy once already; this call passes the chapter and floor at the time
    // of entry. The holder is not activated here.
    enemy->UpgradeStat(JDungeonData::Instance->CurChapter(), JDungeonData::Instance->CurFloor());
    sent.push_back(enemy);
}

} // namespace

void Root_Monster::OnCreate() {
    Singleton::OnCreate();
    Root = Object();
    SetPosition({});
}

// An unset group means the whole tree, so a layout may do without separate groups.
SpawnPointList Root_Monster::SpawnPoints(const Ref<SceneObject>& group) const {
    return (group ? *group : Object()).FindAllInChildren<EnemyRegenPoint>();
}

// Must run before UpdateEnemyDatas, which reads the holder's name as the enemy id. The first id
// goes to "boss_1"; an id without a placement is skipped.
void Root_Monster::AddBossIds(const std::vector<std::string>& boss_ids) {
    for (int i = 0; i < Count(boss_ids); ++i)
        if (const Ref<SceneObject> placement = Object().Find(Format("boss_{0}", i + 1))) placement->Name = boss_ids[i];
}

// The figures are preloaded together before the first enemy is made. The making is then spread
// over frames: one holder a frame, or one phase a frame in the infinite mode. The dodge stock is
// made without a pause, and its summoned kinds are preloaded but not stocked.
Routine Root_Monster::UpdateEnemyDatas() {
    const SpawnPointList points = SpawnPoints();
    if (points.empty()) {
        std::vector<std::string> placed;
        for (int i = 0; i < Object().ChildCount(); ++i)
            placed.push_back(Object().Child(i).Name);
        EnemyFactory::PreloadFigures(placed);
    } else if (GameMgr::Instance->IsInfiniteMode) {
        EnemyFactory::PreloadFigures(InfiniteData::Instance->EnemyCandidatesThisWave);
    } else if (GameMgr::Instance->IsDodgeMode) {
        for (const auto* kinds :
             {&DodgeData::EnemyIds, &DodgeData::BossEnemyIds, &DodgeData::NonDieEnemyIds, &DodgeData::SummonEnemyIds})
            EnemyFactory::PreloadFigures(*kinds);
    }
    if (points.empty()) {
        for (int i = 0; i < Object().ChildCount(); ++i) {
            UpdateEnemyDatas(i);
            co_await NextFrame();
        }
    } else if (GameMgr::Instance->IsInfiniteMode) {
        for (int phase = 0; phase < InfiniteData::MaxPhase; ++phase) {
            BenchInfinitePhase(points);
            co_await NextFrame();
        }
    } else if (GameMgr::Instance->IsDodgeMode) {
        MakeEnemyForDodge(DodgeData::EnemyIds, DodgeData::PreCreateCount, DodgeEnemyType::normal);
        MakeEnemyForDodge(DodgeData::BossEnemyIds, DodgeData::PreBossCreateCount, DodgeEnemyType::none);
        MakeEnemyForDodge(DodgeData::NonDieEnemyIds, DodgeData::PreNonDieCreateCount, DodgeEnemyType::none);
    }
}

Ref<JEnemy> Root_Monster::UpdateEnemyDatas(int idx) {
    SceneObject& holder = Object().Child(idx);
    // The old parts have to go at once, since enemies are looked up by the name "enemy" and a
    // leftover could be found instead of the new one.
    DestroyNow(holder.Find("enemy"));
    DestroyNow(holder.Find("spine"));
    return EnemyFactory::MakeEnemy(holder.Name, Object(), holder);
}

void Root_Monster::MakeEnemyForDodge(const std::vector<std::string>& ids, int cnt, DodgeEnemyType type) {
    for (const std::string& eid : ids) {
        // Ordinary kinds have a count of their own, at the same position as in EnemyIds: the third
        // id gets PreCreateEnemyCnts[2] copies and cnt is not used. The two lists must stay
        // parallel.
        const int ordinary = type == DodgeEnemyType::normal ? IndexOf(DodgeData::EnemyIds, eid) : -1;
        const int copies = ordinary >= 0 ? At(DodgeData::PreCreateEnemyCnts, ordinary) : cnt;
        for (int copy = 0; copy < copies; ++copy) {
            // Both benches grow together, so one index means the same enemy in each.
            EnemiesOnBench.push_back(MakeBenchedEnemy(eid, Object()));
            EidsOnBench.push_back(ParseInt(eid));
        }
    }
}

void Root_Monster::Init() {
    const JDungeonData& run = *JDungeonData::Instance;
    // On the event stages the record is not asked, and no enemy is elite.
    const bool isElite =
        !run.IsMagicJewelleryStage() && !run.IsChristmasStage() && CurrentRecord().CurWaveInfo().is_elite;
    const auto prepare = [&](const Ref<SceneObject>& holder, bool bench) {
        // Inactive holders are skipped, so one that is already benched is not registered twice.
        // The holder is switched off after preparing, not before.
        if (!holder->IsActiveSelf()) return false;
        InitEnemyFromTransform(holder, run.CurChapter(), run.CurFloor(), isElite);
        if (bench) holder->SetActive(false);
        return true;
    };

    const SpawnPointList points = SpawnPoints();
    if (points.empty()) {
        for (const Ref<SceneObject>& holder : Object().Children())
            prepare(holder, false);
    } else if (GameMgr::Instance->IsInfiniteMode) {
        for (const Ref<EnemyRegenPoint>& point : points)
            for (const Ref<SceneObject>& holder : point->Object().Children())
                prepare(holder, true);
    } else {
        // Only these go on the free list; enemies at points are fetched from their own benches.
        for (const Ref<JEnemy>& enemy : EnemiesOnBench)
            if (prepare(enemy->Holder(), true)) UnUsedEnemyIndexList.push_back(enemy);
    }
}

// The holder must have its figure by now. The elite upgrade comes after the one for chapter and
// floor; supporters skip the latter, and boss battles skip the elite upgrade though the flag is
// set.
void Root_Monster::InitEnemyFromTransform(const Ref<SceneObject>& t, int chapter, int floor, bool isElite) {
    const Ref<JEnemy> enemy = EnemyUnder(*t);
    enemy->IsElite = isElite;
    enemy->Prepare();
    if (!enemy->IsSupporter) enemy->UpgradeStat(chapter, floor);
    if (isElite && CurrentBattleType() != BattleType::boss) enemy->UpgradeToElite(false, true);
    if (enemy->IsTrap)
        GameMgr::Instance->AddTrap(enemy);
    else
        GameMgr::Instance->AddEnemy(enemy);
}

// Points that give no enemy are left out, so the list can be shorter than the number of points.
Root_Monster::EnemyList Root_Monster::RegenEnemy() {
    EnemyList sent;
    for (const Ref<EnemyRegenPoint>& point : SpawnPoints())
        if (const Ref<JEnemy> enemy = point->GetEnemyOnBench()) sent.push_back(enemy);
    return sent;
}

// May send fewer than asked for, limited by the number of points and by the free enemies.
Root_Monster::EnemyList Root_Monster::RegenEnemyForDodge(int regenCnt) {
    EnemyList sent;
    for (const Ref<EnemyRegenPoint>& point : DrawDistinct(SpawnPoints(EnemyPoints), regenCnt))
        SendIn(GetUnUseEnemyForDodge(false), *point, sent);
    return sent;
}

// All of them enter at the same point, which has to be set when the count is above zero.
Root_Monster::EnemyList Root_Monster::RegenBossEnemyForDodge(int regenCnt) {
    EnemyList sent;
    for (int i = 0; i < regenCnt; ++i)
        SendIn(GetUnUseEnemyForDodge(true), *BossEnemyPoints, sent);
    return sent;
}

// The index picks both the kind and the point, so kind 0 stands at point 0. The count must not
// exceed either list.
Root_Monster::EnemyList Root_Monster::RegenEnemyForDodge_Test(int regenCnt) {
    const SpawnPointList points = SpawnPoints(SpecialEnemyPoints);
    EnemyList sent;
    for (int i = 0; i < regenCnt; ++i)
        SendIn(GetUnUseEnemyForDodgeNonDie(i), *At(points, i), sent);
    return sent;
}

// Takes the first match. Returned enemies go to the back, so the one that has been free longest
// goes first.
Ref<JEnemy> Root_Monster::TakeFree(const std::string& eid) {
    const int index = FindIndex(UnUsedEnemyIndexList, [&](const Ref<JEnemy>& enemy) { return enemy->Eid == eid; });
    return index < 0 ? nullptr : Take(UnUsedEnemyIndexList[index]);
}

// Taken by value on purpose of lifetime: callers may pass an element of the very list it is
// removed from, and a reference would not outlast the removal.
Ref<JEnemy> Root_Monster::Take(Ref<JEnemy> enemy) {
    RemoveFirst(UnUsedEnemyIndexList, enemy);
    return enemy;
}

// Draws from the whole stock, whatever the kind.
Ref<JEnemy> Root_Monster::GetUnUseEnemy() {
    return UnUsedEnemyIndexList.empty() ? nullptr : Take(Common::JRandom::Select(UnUsedEnemyIndexList));
}

Ref<JEnemy> Root_Monster::GetUnUseEnemyForDodge(bool isBoss) {
    DodgeData& dimension = *DodgeData::Instance;
    if (!isBoss) {
        // The play time decides the kind. Null is still possible when the fallback kind is used up
        // too.
        const Ref<JEnemy> drawn = TakeFree(dimension.GetEnemyRegenRate(GameMgr::Instance->TimeDodgePlayTime));
        // There are enough of the commonest kind to fill the field.
        return drawn ? drawn : TakeFree(DodgeData::EnemyIds.front());
    }
    const EnemyList bosses = Where(
        UnUsedEnemyIndexList, [](const Ref<JEnemy>& enemy) { return Contains(DodgeData::BossEnemyIds, enemy->Eid); });
    if (bosses.empty()) return nullptr;
    // Counted after the check, so a request that finds no free boss does not add to it.
    ++dimension.BossRegenCount;
    return Take(Common::JRandom::Select(bosses));
}

Ref<JEnemy> Root_Monster::GetUnUseEnemyForDodgeNonDie(int idx) {
    return TakeFree(At(DodgeData::NonDieEnemyIds, idx));
}

void Root_Monster::UnUsedEnemey(const Ref<JEnemy>& enemy) {
    // An enemy listed twice could be handed out twice.
    if (!Contains(UnUsedEnemyIndexList, enemy)) UnUsedEnemyIndexList.push_back(enemy);
}

// Looks at direct children and passes over the dead. On a tie the earlier one stays; null when
// none is alive.
Ref<JEnemy> Root_Monster::GetNearestTarget(Vec3 point) const {
    Ref<JEnemy> nearest;
    for (const SceneObject* holder : Object().ChildPointers()) {
        const Ref<JEnemy> enemy = EnemyUnder(*holder);
        if (!enemy || !enemy->IsAlive()) continue;
        if (!nearest || Distance(holder->Position(), point) < Distance(nearest->Holder().Position(), point))
            nearest = enemy;
    }
    return nearest;
}

void Root_Monster::LoadTable(bool optimized) {
    // The table must be loaded before the names are looked up in it. A holder whose name is
    // unknown is logged and keeps its parts; the others are emptied, and rebuilt unless optimized
    // is set.
    Tables::InitTable("enemy", "Table/enemy", {}, false);
    for (const Ref<SceneObject>& holder : Object().Children()) {
        if (!Tables::Get("enemy", holder->Name)) {
            JLog::Simple("no eid in enemy table. eid = {0}", holder->Name);
            continue;
        }
        for (const Ref<SceneObject>& part : holder->Children())
            DestroyNow(part);
        if (!optimized) EnemyFactory::MakeEnemyForEditor(holder->Name, Object(), holder);
    }
}

// Takes away all children, with any spawn points among them.
void Root_Monster::RemoveAllEnemies() {
    DestroyChildren(Object());
}
