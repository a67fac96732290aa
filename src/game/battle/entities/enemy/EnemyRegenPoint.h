// A spawn point on a map. In the infinite tower it holds a bench: the enemies made in advance for the coming phases,
// hidden until their turn.
#pragma once

#include "base/data/OrderedMap.h"
#include "engine/scene/Component.h"

class JEnemy;

class EnemyRegenPoint : public Component {
public:
    std::vector<Ref<JEnemy>> EnemiesOnBench;
    // One for each phase; 0 when nothing comes out here in that phase.
    std::vector<int> EidsOnBench;

    // The chapter bench is drawn from at random and never shrinks. All chapters share the key 0.
    OrderedMap<int, std::vector<Ref<JEnemy>>> CurEnemiesOnBenchForChapter;
    OrderedMap<int, std::vector<int>> CurEidsOnBenchForChapter;
    std::vector<int> UsedEidsOnBenchForChapter;

    void AddEnemyToBench(const Ref<JEnemy>& enemy) { EnemiesOnBench.push_back(enemy); }
    void AddEidToBench(int eid) { EidsOnBench.push_back(eid); }
    // Uses up one phase, which may have no enemy here.
    Ref<JEnemy> GetEnemyOnBench();

    void AddEnemyToBench(const Ref<JEnemy>& enemy, int chapter);
    void AddEidToBench(int eid, int chapter);
    bool IsEnableRegen(int curWave) const;
    Ref<JEnemy> GetEnemyOnBench(int curWave);
};
