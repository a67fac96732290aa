/*
 * Hands out enemies that were made in advance. The phase bench is a queue that each call shortens,
 * while the chapter bench is drawn from at random and keeps its enemies. In both, an eid below 1
 * means that nobody comes out.
 */
#include "game/battle/entities/enemy/EnemyRegenPoint.h"

#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/framework/JRandom.h"
#include "game/player/modes/endless/DodgeData.h"

COMPONENT(EnemyRegenPoint, Component)

namespace {

constexpr int SharedChapter = 0;
constexpr int WavesInGroup = 3;

template <class T>
T TakeFirst(std::vector<T>& list) {
    // The list must not be empty; the callers check that first.
    const T first = list.front();
    RemoveAt(list, 0);
    return first;
}

} // namespace

Ref<JEnemy> EnemyRegenPoint::GetEnemyOnBench() {
    if (EidsOnBench.empty()) return nullptr;
    // The eid is used up even when it is 0, but an enemy is taken only on a turn. Eids 5, 0, 7
    // with enemies A and B give A, nothing, then B.
    const bool hasTurn = TakeFirst(EidsOnBench) > 0;
    return hasTurn && !EnemiesOnBench.empty() ? TakeFirst(EnemiesOnBench) : nullptr;
}

void EnemyRegenPoint::AddEnemyToBench(const Ref<JEnemy>& enemy, int) {
    CurEnemiesOnBenchForChapter[SharedChapter].push_back(enemy);
}

void EnemyRegenPoint::AddEidToBench(int eid, int) {
    CurEidsOnBenchForChapter[SharedChapter].push_back(eid);
}

bool EnemyRegenPoint::IsEnableRegen(int) const {
    return CurEnemiesOnBenchForChapter.contains(SharedChapter);
}

Ref<JEnemy> EnemyRegenPoint::GetEnemyOnBench(int curWave) {
    // Waves 1 to 3 are group 0 and waves 4 to 6 group 1. With two chapters, waves 7 to 9 come
    // round to 0 again.
    const int group = (curWave - 1) / WavesInGroup;
    const int chapterCount = Count(DodgeData::Instance->EnemyCadidatesForChapter);
    // Testing the count first avoids a modulo by zero. Outside group 0 the eids drawn before are
    // forgotten at each call.
    if ((chapterCount > 0 ? group % chapterCount : group) != 0) UsedEidsOnBenchForChapter.clear();

    const std::vector<int> eids = CurEidsOnBenchForChapter.GetOr(SharedChapter);
    if (eids.empty()) return nullptr;
    const int drawn = Common::JRandom::SelectIdx(eids, UsedEidsOnBenchForChapter);
    UsedEidsOnBenchForChapter.push_back(eids[drawn]);

    const std::vector<Ref<JEnemy>> enemies = CurEnemiesOnBenchForChapter.GetOr(SharedChapter);
    if (eids[drawn] < 1 || enemies.empty()) return nullptr;
    // The index drawn from the eids also picks the enemy, so both lists must be filled in the same
    // order.
    const Ref<JEnemy> enemy = At(enemies, drawn);
    // The enemy stays on the bench and can be drawn again, so the holder's old offset is cleared.
    enemy->Holder().SetLocalPosition({});
    return enemy;
}
