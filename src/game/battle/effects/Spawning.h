// The steps that the effect managers share: making pools, playing an effect once, and putting pickups on the field.
#pragma once

#include "game/battle/effects/EffectPool.h"

#include <optional>

class ItemEquipment;
class ItemGold;
class Pickup;

namespace Spawning {

using Template = Ref<SceneObject>;

// How far from the drop point a pickup may land, along each axis.
inline constexpr float NarrowScatter = 0.3f, WideScatter = 0.7f;

struct PoolSize {
    Template Source;
    int Size;
};

// The pools end with the manager's object.
void MakePools(const Component& manager, std::initializer_list<PoolSize> sizes);
void MakePools(const Component& manager, const std::vector<Template>& sources, int size);

// With a parent, the effect follows it.
Shared<EffectObject> Show(const Template& source, Vec2 position, const Ref<SceneObject>& parent = {});
Shared<EffectObject> PlayOnce(Component& manager, const Template& source, Vec2 position,
                              const Ref<SceneObject>& parent = {});

// Puts the pickup at the point, and has it go back to its pool when it is taken.
Ref<Pickup> PreparePickup(const Shared<EffectObject>& pooled, Vec3 point);
template <class Item>
Ref<Item> TakePickup(const Template& source, Vec3 point) {
    return PreparePickup(Show(source, point.XY()), point).template As<Item>();
}

// Where loot is dropped.
struct Spot {
    Vec3 Point;
    Vec2 Widening; // of the scatter

    Vec3 Scattered(float scatter = NarrowScatter) const;
};

// How a counted pickup behaves.
struct Manner {
    bool IsBox = false;
    bool AutoToHero = false;
    bool IsStone = false;
    std::optional<int> Order;
};

Ref<ItemGold> DropCounted(const Template& source, const Spot& spot, int amount, const Manner& manner = {},
                          float scatter = NarrowScatter);
// Each of `count` pickups gets an equal share and the first also the remainder. An empty share makes no pickup.
std::vector<Ref<ItemGold>> DropSplit(const Template& source, const Spot& spot, int count, int total,
                                     const Manner& manner = {});
void DropPotion(const Template& source, Vec2 point);
Ref<ItemEquipment> DropEquipment(const Template& source, Vec3 point, int eid, int grade, bool ishide);

// With `applyMulti`, the amount times the chapter's gold multiplier and the factor.
int Multiplied(int amount, bool applyMulti, float factor = 1);
float GoldMultiplier();

} // namespace Spawning
