// What changes the hero's stats for a while or until the wave ends: timed values, flat values, percentages, values that
// depend on the hero's HP, and values that count once. It holds only the changes; an absent stat reads as 0.
// Unless a method says otherwise, an amount that is not positive is ignored.
#pragma once

#include "base/data/OrderedMap.h"
#include "game/battle/entities/hero/LimitedStatBuff.h"
#include "game/framework/Singleton.h"
#include "game/player/stats/StatType.h"

class JHero;

class LimitedStat : public Singleton<LimitedStat> {
public:
    using StatType = Common::StatType;
    using Table = OrderedMap<StatType, float>;

    Ref<JHero> MyHero;
    // The sums of the timed records, as of their last tick.
    Table Stats;
    std::vector<Shared<LimitedStatBuff>> Buffs;
    // Kept until the wave ends, but neither ticked nor summed.
    std::vector<Shared<LimitedStatBuff>> SpecialBuffs;
    Table StaticStats, StaticMultiStats, ActiveStats, VolatileStats;

    void Add(StatType statType, int value, float timer);
    // Refused while the stat has a record, unless overlapable, and while it has `overlapLimit` (0: no limit).
    void Add(StatType statType, float value, float timer, bool overlapable, int overlapLimit = 0);
    // Overwrites the stat's first record, if it has one.
    void AddForUpdate(StatType statType, float value, float timer);
    void AddSpecial(StatType statType, int value, float timer);
    void AddSpecial(StatType statType, float value, float timer);
    std::vector<Shared<LimitedStatBuff>> GetFromBuffs(StatType statType) const;
    Shared<LimitedStatBuff> GetFromBuff(StatType statType) const;

    // The whole-number form takes any sign.
    void SetStatic(StatType statType, int value);
    void SetStatic(StatType statType, float value);
    // With `forced`, any sign.
    void AddStatic(StatType statType, int value, bool forced = false);
    void AddStatic(StatType statType, float value, bool forced = false);
    void LockStaticStat(StatType statType, float max);
    // In percent, of any sign. A positive limit caps the sum.
    void AddStaticMulti(StatType statType, float value, float limit = 0);

    // These replace what was there.
    void AddActive(StatType statType, int value);
    void AddActive(StatType statType, float value);
    void AddVolatile(StatType statType, float value);
    // Reading removes it.
    float GetVolatile(StatType statType);

    float GetBaseAsFloat(StatType statType) const { return Stats.GetOr(statType); }
    float GetActiveAsFloat(StatType statType) const;
    float GetStaticAsFloat(StatType statType) const { return StaticStats.GetOr(statType); }
    float GetAsFloat(StatType statType) const;
    int GetBaseAsInt(StatType statType) const;
    int GetActiveAsInt(StatType statType) const { return 0; }
    int GetStaticAsInt(StatType statType) const;
    int GetAsInt(StatType statType) const;
    // A factor: 1 when nothing applies.
    float GetStaticMulti(StatType statType) const;

    void Clear();

private:
    void OnUpdate() override;
    void OnDestroy() override;
};
