// The stat changes that a character gets from standing in pets' auras.
#include "base/data/Lists.h"
#include "game/battle/effects/EffectPool.h"
#include "game/battle/entities/Pools.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/entities/hero/LimitedStat.h"
#include "game/player/stats/StatType.h"

using Common::StatType;

// An aura's new value replaces its old one: 10 and then 15 under the same id count as 15, not 25.
// A value below 1 is ignored before that, so an earlier entry stays.
void JEnemy::AddOthers(StatType statType, int value, int id) {
    if (value < 1) return;
    RemoveOthersWithId(id);
    const Shared<LimitedStatBuff> entry = Entity::LimitedStatBuffPool::Pop();
    entry->Init(statType, 0, value, id);
    OthersBuffs.push_back(entry);
}

void JEnemy::RemoveOthersWithId(int id) {
    const int index = FindIndex(OthersBuffs, [id](const Shared<LimitedStatBuff>& entry) { return entry->_id == id; });
    if (index < 0) return;
    // The entry goes back to the pool first, because after the removal the index no longer points
    // to it.
    Entity::LimitedStatBuffPool::Push(OthersBuffs[index]);
    RemoveAt(OthersBuffs, index);
}

// Different auras add up, and without a matching entry the sum is 0.
int JEnemy::GetOthersAsInt(StatType statType) const {
    int sum = 0;
    for (const Shared<LimitedStatBuff>& entry : OthersBuffs)
        if (entry->Stat == statType) sum += entry->Value;
    return sum;
}

bool JEnemy::IsContains(int type) const {
    using enum StatType;
    // `type` is a position in this list, so the order matters: 1 asks for `add_area_pow`. A number
    // outside it is treated as `none`.
    constexpr StatType Stats[] = {none,         add_area_pow,        add_area_def,       add_area_cri, add_area_cri_dmg,
                                  add_area_spd, add_area_debuff_pow, add_area_debuff_def};
    return GetOthersAsInt(IsIndexOf(Stats, type) ? Stats[type] : none) > 0;
}

void JEnemy::ClearLimitedBuffs() {
    for (const Shared<LimitedStatBuff>& entry : OthersBuffs)
        Entity::LimitedStatBuffPool::Push(entry);
    OthersBuffs.clear();
}

// This ends only the visual effects; the stat entries in `OthersBuffs` stay.
void JEnemy::RemoveAllAuraEffect() {
    for (const auto& [id, effect] : AuraEffect)
        if (effect->instance) effect->LoopingEnd(true);
    AuraEffect.clear();
}
