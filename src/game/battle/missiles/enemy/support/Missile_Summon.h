// Calls creatures onto free tiles, one after another, out of those that its owner's pool made for it.
#pragma once

#include "game/battle/missiles/Missile.h"

class Missile_Summon : public Missile {
public:
    static constexpr float NoPosition = -999;

    // One entry a summon: who, when in the move state, and within how many tiles.
    std::vector<std::string> SummonEnemyId;
    std::vector<float> SummonTime;
    std::vector<int> SummonDistance;
    int PoolItemCountPerOneSummon = 5;
    bool SummonByHero = false;
    bool SkipFromTarget = false, AttackOnce = false; // for the hero's creatures
    bool WaitForAlivetime = false;
    bool FromCurPos = false; // around the missile, not its owner
    // Without coordinates, at the missile.
    bool IsFixedPosition = false;
    float FixedPositionX = NoPosition, FixedPositionY = NoPosition;

    std::vector<Ref<JEnemy>> SummonPool;
    int SummonIdx = 0, SummonMaxCount = 0;

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;

    void AddSummonPool(const Ref<JEnemy>& enemy);
    void ClearSummonPool() { SummonPool.clear(); }
    int GetSummonPoolCount() const { return int(SummonPool.size()); }
    // Doubles the lists with copies of their first entry.
    void SetMultiSummon();

    // Marks it as summoned. None when all are.
    Ref<JEnemy> FindEnemyFromPool();
    // Brings in the pool's next creature, if there is one.
    void Summon(int distance, bool fixedPos, float posX = NoPosition, float posY = NoPosition);
    Vec3 GetSummonPos(int range, bool fixedPos, float posX = NoPosition, float posY = NoPosition);

protected:
    void Move() override;

    // A leading boss calls all of them or half.
    void PlanSummons(int count);
    bool AreAllSummoned() const { return SummonIdx >= SummonMaxCount; }
    void SummonNextIfDue(bool fixedPos, float posX = NoPosition, float posY = NoPosition);

private:
    Vec3 PickFreeTile(int range);

    std::vector<Vec2Int> SummonExceptPos; // the cells used last
};
