/*
 * Holds the steps that the effect managers share: making pools, borrowing from them, and setting
 * up pickups. Effects run through Show and PlayOnce, and counted loot through DropSplit and
 * DropCounted. A pooled object keeps the state of its last use, so a borrowed one has to be set up
 * again before it is handed on.
 */
#include "game/battle/effects/Spawning.h"

#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/loot/ItemEquipment.h"
#include "game/battle/loot/ItemGold.h"
#include "game/framework/data/Tables.h"
#include "game/player/modes/BattleGold.h"
#include "game/player/modes/chapter/JDungeonData.h"

namespace Spawning {

void MakePools(const Component& manager, std::initializer_list<PoolSize> sizes) {
    for (const auto& [source, size] : sizes)
        EffectPool::GetObjectPool(source, size)->Object().SetParent(manager.Object());
}

void MakePools(const Component& manager, const std::vector<Template>& sources, int size) {
    for (const Template& source : sources)
        MakePools(manager, {{source, size}});
}

Shared<EffectObject> Show(const Template& source, Vec2 position, const Ref<SceneObject>& parent) {
    const Shared<EffectObject> effect = EffectPool::GetObjectPool(source)->Borrow(position);
    // Without a parent the object stays wherever it hangs at that moment.
    if (parent) effect->instance->SetParent(parent);
    return effect;
}

Shared<EffectObject> PlayOnce(Component& manager, const Template& source, Vec2 position,
                              const Ref<SceneObject>& parent) {
    const Shared<EffectObject> effect = Show(source, position, parent);
    // One that is handed out again while it plays ends with its first wait.
    if (!effect->IsPlayingOnce) manager.StartRoutine(effect->WaitEnd(bool(parent)));
    return effect;
}

Ref<Pickup> PreparePickup(const Shared<EffectObject>& pooled, Vec3 point) {
    const Ref<Pickup> pickup = pooled->instance->GetComponent<Pickup>();
    pickup->PlaceAt(point);
    // Taking the pickup sends its record back to the pool. The lambda holds a bare pointer, with
    // the owning record passed beside it.
    pickup->callback = {pooled, [record = pooled.Get()] { record->ReturnToPool(); }};
    return pickup;
}

Vec3 Spot::Scattered(float scatter) const {
    // The offsets widen the default scatter instead of moving its centre: an offset of 2 with a
    // scatter of 1 reaches from -3 to 3 around the point.
    const Vec2 reach = Widening + Vec2(scatter, scatter);
    const float x = Random::Range(-reach.X, reach.X);
    const float y = Random::Range(-reach.Y, reach.Y);
    return Point + Vec3(x, y);
}

Ref<ItemGold> DropCounted(const Template& source, const Spot& spot, int amount, const Manner& manner, float scatter) {
    const Ref<ItemGold> item = TakePickup<ItemGold>(source, spot.Point);
    // Or-ing leaves the flag on for a pickup that already has it, while AutoToHero below is
    // overwritten on each use.
    item->IsStone |= manner.IsStone;
    item->Init(amount, manner.IsBox);
    item->AutoToHero = manner.AutoToHero;
    item->PlaceAt(spot.Scattered(scatter));
    // An order of 0 is still applied; only a Manner without an order leaves the sprite's own.
    if (const Ref<SpriteRenderer> sprite = item->GetComponent<SpriteRenderer>(); sprite && manner.Order)
        sprite->Order = *manner.Order;
    return item;
}

std::vector<Ref<ItemGold>> DropSplit(const Template& source, const Spot& spot, int count, int total,
                                     const Manner& manner) {
    std::vector<Ref<ItemGold>> items;
    for (int i = 0; i < count; ++i) {
        // The first pickup takes the remainder, so the shares add up to the total: 10 over 3 gives
        // 4, 3 and 3. Empty shares are skipped, so 2 over 5 gives one pickup of 2. With a count of
        // 0 the loop never divides.
        const int share = total / count + (i == 0 ? total % count : 0);
        if (share > 0) items.push_back(DropCounted(source, spot, share, manner));
    }
    return items;
}

void DropPotion(const Template& source, Vec2 point) {
    TakePickup<ItemGold>(source, point)->Init(0, false);
}

Ref<ItemEquipment> DropEquipment(const Template& source, Vec3 point, int eid, int grade, bool ishide) {
    const Ref<ItemEquipment> item = TakePickup<ItemEquipment>(source, point);
    item->Init(eid, grade, ishide);
    return item;
}

int Multiplied(int amount, bool applyMulti, float factor) {
    // Rounded once, after both factors: 3 at 1.2 and 2 gives 7.2 and so 7, where rounding in
    // between would give 8.
    return applyMulti ? RoundToInt(float(amount) * GoldMultiplier() * factor) : amount;
}

float GoldMultiplier() {
    return BattleGold::GetGoldMulti(JDungeonData::Instance->CurChapter(), JDungeonData::Instance->OrgDiff);
}

} // namespace Spawning
