/*
 * Keeps timed stat records and tables of lasting changes, and answers how much a stat gains from
 * them at the moment. Add and AddForUpdate put pooled records into Buffs; OnUpdate ticks those and
 * rebuilds Stats from them, so a new record shows in the getters only after the next update. The
 * static, active and volatile setters write straight to their tables and count at once. GetAsFloat
 * adds timed, HP-dependent and flat values, while GetStaticMulti gives a separate factor.
 */
#include "game/battle/entities/hero/LimitedStat.h"

#include "base/data/Lists.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/Pools.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/player/stats/JStat.h"

#include <limits>

COMPONENT(LimitedStat, Component, MyHero)

using enum Common::StatType;

namespace {

using Records = std::vector<Shared<LimitedStatBuff>>;

constexpr float HealthyShare = 0.9f, WoundedShare = 0.3f;

// An amount counts once it is above the smallest positive float, which is no amount that a stat could show.
bool IsPositive(float amount) {
    return amount > std::numeric_limits<float>::denorm_min();
}

bool IsPositive(int amount) {
    return amount >= 1;
}

template <class Amount>
void AppendRecord(Records& records, Common::StatType stat, Amount amount, float seconds) {
    if (!IsPositive(amount)) return;
    records.push_back(Entity::LimitedStatBuffPool::Pop());
    // Init rewrites every field, so nothing stays from the record's last use. The amount's type
    // picks the overload: an int fills Value, a float Valuef.
    records.back()->Init(stat, seconds, amount);
}

void ReturnRecords(Records& records) {
    for (const Shared<LimitedStatBuff>& record : records)
        Entity::LimitedStatBuffPool::Push(record);
    records.clear();
}

} // namespace

void LimitedStat::OnUpdate() {
    // The sums start from nothing each tick, or a running record would be added again every frame.
    Stats.clear();
    for (int i = 0; i < Count(Buffs);) {
        LimitedStatBuff& record = *Buffs[i];
        record.Timer -= Time::Delta;
        // Time is taken off before the test, so a record with 0.01 seconds left adds nothing in a
        // frame of 0.02.
        if (record.Timer > 0) {
            Stats[record.Stat] += record.Value > 0 ? float(record.Value) : record.Valuef;
            ++i;
        } else {
            Entity::LimitedStatBuffPool::Push(Buffs[i]);
            // The index stays put, since the removal brings a record not yet visited to this
            // place.
            RemoveAt(Buffs, i);
        }
    }
}

void LimitedStat::OnDestroy() {
    Singleton::OnDestroy();
    Clear();
}

void LimitedStat::Add(StatType statType, int value, float timer) {
    AppendRecord(Buffs, statType, value, timer);
}

void LimitedStat::Add(StatType statType, float value, float timer, bool overlapable, int overlapLimit) {
    const int limit = overlapable ? overlapLimit : 1;
    // A limit of 0 skips the count. With a limit of 3, a fourth record is refused while three are
    // held, whichever overload added them.
    if (limit < 1 || Count(GetFromBuffs(statType)) < limit) AppendRecord(Buffs, statType, value, timer);
}

void LimitedStat::AddForUpdate(StatType statType, float value, float timer) {
    const Shared<LimitedStatBuff> running = GetFromBuff(statType);
    if (!IsPositive(value)) return;
    // Rewriting the record in place restarts its time and keeps the amount from stacking.
    if (running)
        running->Init(statType, timer, value);
    else
        AppendRecord(Buffs, statType, value, timer);
}

void LimitedStat::AddSpecial(StatType statType, int value, float timer) {
    AppendRecord(SpecialBuffs, statType, value, timer);
}

void LimitedStat::AddSpecial(StatType statType, float value, float timer) {
    AppendRecord(SpecialBuffs, statType, value, timer);
}

Records LimitedStat::GetFromBuffs(StatType statType) const {
    return Where(Buffs, [=](const Shared<LimitedStatBuff>& record) { return record->Stat == statType; });
}

Shared<LimitedStatBuff> LimitedStat::GetFromBuff(StatType statType) const {
    for (const Shared<LimitedStatBuff>& record : Buffs)
        if (record->Stat == statType) return record;
    return nullptr;
}

void LimitedStat::SetStatic(StatType statType, int value) {
    StaticStats[statType] = float(value);
}

void LimitedStat::SetStatic(StatType statType, float value) {
    if (IsPositive(value)) StaticStats[statType] = value;
}

void LimitedStat::AddStatic(StatType statType, int value, bool forced) {
    AddStatic(statType, float(value), forced);
}

void LimitedStat::AddStatic(StatType statType, float value, bool forced) {
    if (IsPositive(value) || forced) StaticStats[statType] += value;
}

void LimitedStat::LockStaticStat(StatType statType, float max) {
    // This caps only what is there now: the limit is not stored, so a later AddStatic can go above
    // it.
    if (float* value = StaticStats.TryGet(statType)) *value = Min(*value, max);
}

void LimitedStat::AddStaticMulti(StatType statType, float value, float limit) {
    float& sum = StaticMultiStats[statType];
    sum += value;
    // The limit holds for the whole sum, not for this step: 25 plus 10 under a limit of 30 leaves
    // 30.
    if (limit > 0) sum = Min(sum, limit);
}

void LimitedStat::AddActive(StatType statType, int value) {
    AddActive(statType, float(value));
}

void LimitedStat::AddActive(StatType statType, float value) {
    if (IsPositive(value)) ActiveStats[statType] = value;
}

void LimitedStat::AddVolatile(StatType statType, float value) {
    if (IsPositive(value)) VolatileStats[statType] = value;
}

float LimitedStat::GetVolatile(StatType statType) {
    const float value = VolatileStats.GetOr(statType);
    VolatileStats.erase(statType);
    return value;
}

float LimitedStat::GetActiveAsFloat(StatType statType) const {
    if (ActiveStats.empty()) return 0;
    const float share = MyHero->RemainHpPer();
    const bool isHealthy = share >= HealthyShare, isWounded = share <= WoundedShare;
    const auto when = [this](bool holds, StatType key) { return holds ? ActiveStats.GetOr(key) : 0; };

    switch (statType) {
    case power: return when(isHealthy, power_with_hp90) + when(isWounded, power_with_hp30);
    case cri: return when(isHealthy, cri_with_hp90);
    // A percentage of the stat that JStat gives, not a flat amount as for power or def: 150 with
    // an active 20 adds 30 while the hero is wounded.
    case cri_damage: return Common::JStat::GetAsFloat(cri_damage) * when(isWounded, cri_damage_with_hp30) * 0.01f;
    case def: return when(isHealthy, def_with_hp90);
    case evasion: return when(isHealthy, evasion_with_hp90) + when(MyHero->IsDashed, sub_dash_add_eva);
    // Grows with the HP lost: at a share of 0.25, an active 40 gives 30.
    case atk_speed: return (1 - share) * ActiveStats.GetOr(spunkie);
    default: return 0;
    }
}

float LimitedStat::GetAsFloat(StatType statType) const {
    return GetBaseAsFloat(statType) + GetActiveAsFloat(statType) + GetStaticAsFloat(statType);
}

int LimitedStat::GetBaseAsInt(StatType statType) const {
    return RoundToInt(GetBaseAsFloat(statType));
}

int LimitedStat::GetStaticAsInt(StatType statType) const {
    return RoundToInt(GetStaticAsFloat(statType));
}

int LimitedStat::GetAsInt(StatType statType) const {
    // Each part is rounded by itself, so 0.4 and 0.4 give 0 where GetAsFloat has 0.8. Active
    // values are not part of this sum.
    return GetBaseAsInt(statType) + GetStaticAsInt(statType);
}

float LimitedStat::GetStaticMulti(StatType statType) const {
    // Percentages are added together, not multiplied. For power at half HP, with angry at 50, a
    // timed power_multi of 20 and a static power of 10, the factor is 0.25 + 0.2 + 0.1 + 1 = 1.55.
    float total = 0;
    if (statType == power) {
        if (const float* anger = StaticMultiStats.TryGet(angry)) total += (1 - MyHero->RemainHpPer()) * *anger * 0.01f;
        total += Stats.GetOr(power_multi) * 0.01f;
    }
    total += StaticMultiStats.GetOr(statType) * 0.01f;
    return total + 1;
}

void LimitedStat::Clear() {
    ReturnRecords(Buffs);
    ReturnRecords(SpecialBuffs);
    for (Table* table : {&Stats, &StaticStats, &StaticMultiStats, &ActiveStats, &VolatileStats})
        table->clear();
}
