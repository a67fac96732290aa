/*
 * Gives a stat bonus or penalty and a looping glow to characters inside the aura's trigger, and
 * takes both away when they leave. SetEffectInfo fixes the stat, the value and the layer to act
 * on; the two trigger callbacks then pass a body through AffectedCharacter before touching it. The
 * stat entry and the glow are both filed under Idx, so Idx must be dispensed before a body enters.
 */
#include "game/battle/entities/pets/Aura.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/battle/effects/GameEffect.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/framework/IdxDispenser.h"
#include "game/player/stats/StatType.h"

COMPONENT(Aura, Component)

using Common::StatType;
using Entity::BuffType;
using Entity::GameConstant;

// The three enumerations list the auras in the same order.
static_assert(int(BuffType::area_def_down) - int(BuffType::area_atk_up) == int(AuraType::add_area_debuff_def));
static_assert(int(StatType::add_area_debuff_def) - int(StatType::add_area_pow) == int(AuraType::add_area_debuff_def));

// The first of the area buffs, area_atk_up, gives 0, which is add_area_pow. A type outside the
// range gives none, for which AddAuraBuffToTarget adds nothing.
AuraType Aura::BuffToAuraType(BuffType type) {
    if (type < BuffType::area_atk_up || type > BuffType::area_def_down) return AuraType::none;
    // The leading :: is needed because the member AuraType hides the enumeration inside the class.
    return ::AuraType(int(type) - int(BuffType::area_atk_up));
}

void Aura::OnStart() {
    Idx = IdxDispenser::Instance->Idx();
}

void Aura::SetEffectInfo(BuffType type, float alivetime, int value, int idx) {
    const bool weakens = type == BuffType::area_atk_down || type == BuffType::area_def_down;
    AliveTime = alivetime;
    AuraType = BuffToAuraType(type);
    Value = value;
    EffectIndex = idx;
    TargetLayer = weakens ? GameConstant::LayerEnemy : GameConstant::LayerHero;
}

void Aura::AddAuraBuffToTarget(JEnemy& enemy) const {
    // The offset carries over to the stats: add_area_def is 2, so the entry goes to the stat two
    // after add_area_pow.
    if (AuraType != AuraType::none) enemy.AddOthers(StatType(int(StatType::add_area_pow) + int(AuraType)), Value, Idx);
}

void Aura::RemoveAuraBuffFromTargat(JEnemy& enemy) const {
    enemy.RemoveOthersWithId(Idx);
}

void Aura::OnTriggerEnter(Collider& other) {
    const Ref<JEnemy> character = AffectedCharacter(other);
    if (!character || !character->IsAlive()) return;
    AddAuraBuffToTarget(*character);
    // The glow of an earlier entry goes first; otherwise the new one would overwrite its slot and
    // nothing could end it.
    RemoveEffectFrom(*character);
    const Vec3 at = character->Position();
    const Shared<EffectObject> glow =
        GameEffect::Instance->MakeAuraOption(EffectIndex, at.X, at.Y, character->Object());
    if (glow) character->AuraEffect[Idx] = glow;
}

// Unlike entering, leaving does not ask whether the character is alive, so one that died inside
// still loses its entry and glow.
void Aura::OnTriggerExit(Collider& other) {
    const Ref<JEnemy> character = AffectedCharacter(other);
    if (!character) return;
    RemoveAuraBuffFromTargat(*character);
    RemoveEffectFrom(*character);
}

Ref<JEnemy> Aura::AffectedCharacter(const Collider& body) const {
    const Ref<JEnemy> character = body.Layer() == TargetLayer ? body.GetComponent<JEnemy>() : nullptr;
    if (!character || character->IsSupporter || character->IsTrap || character->IsSummoner || character->IsHide)
        return nullptr;
    return character;
}

// The hero can carry one into the next wave, in which its pool is gone.
void Aura::RemoveEffectFrom(JEnemy& character) const {
    const Shared<EffectObject> glow = character.AuraEffect.GetOr(Idx);
    if (!glow) return;
    character.AuraEffect.erase(Idx);
    if (glow->objectPool)
        glow->LoopingEnd(true);
    else
        Destroy(glow->instance);
}
