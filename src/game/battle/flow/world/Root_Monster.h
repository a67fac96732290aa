// The object of a map under which its enemies live. Its children are either placements, each named by an enemy id, or
// spawn points for the modes that bring enemies in over time. An enemy is the child "enemy" of its holder, and it is
// the holder that is moved or hidden.
#pragma once

#include "game/battle/entities/enemy/EnemyTraits.h"
#include "game/framework/Singleton.h"

class EnemyRegenPoint;
class JEnemy;

class Root_Monster : public Singleton<Root_Monster> {
public:
    using EnemyList = std::vector<Ref<JEnemy>>;

    static inline Ref<SceneObject> Root;

    // The dimension mode's enemies, all made before the fight, and those of them that are off the field.
    EnemyList EnemiesOnBench;
    std::vector<int> EidsOnBench;
    EnemyList UnUsedEnemyIndexList;
    // Where its ordinary, undying and boss enemies come in. Without the first two, every spawn point serves.
    Ref<SceneObject> EnemyPoints, SpecialEnemyPoints;
    Ref<EnemyRegenPoint> BossEnemyPoints;

    // Names the placements "boss_1", "boss_2" and so on.
    void AddBossIds(const std::vector<std::string>& boss_ids);
    // Builds the wave's enemies over several frames.
    Routine UpdateEnemyDatas();
    Ref<JEnemy> UpdateEnemyDatas(int idx);
    void MakeEnemyForDodge(const std::vector<std::string>& ids, int cnt, DodgeEnemyType type);
    // Prepares what was built and hands it to the battle manager.
    void Init();
    void InitEnemyFromTransform(const Ref<SceneObject>& t, int chapter, int floor, bool isElite);

    // The caller restarts the enemies that these give.
    EnemyList RegenEnemy();
    EnemyList RegenEnemyForDodge(int regenCnt);
    EnemyList RegenBossEnemyForDodge(int regenCnt);
    EnemyList RegenEnemyForDodge_Test(int regenCnt);

    // These take an enemy off the free list, or give none.
    Ref<JEnemy> GetUnUseEnemy();
    Ref<JEnemy> GetUnUseEnemyForDodge(bool isBoss);
    Ref<JEnemy> GetUnUseEnemyForDodgeNonDie(int idx);
    void UnUsedEnemey(const Ref<JEnemy>& enemy);

    Ref<JEnemy> GetNearestTarget(Vec3 point) const;

    // Editing aids
    void LoadTable(bool optimized);
    void RemoveAllEnemies();

private:
    void OnCreate() override;

    std::vector<Ref<EnemyRegenPoint>> SpawnPoints(const Ref<SceneObject>& group = {}) const;
    Ref<JEnemy> TakeFree(const std::string& eid);
    Ref<JEnemy> Take(Ref<JEnemy> enemy);
};
