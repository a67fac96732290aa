// A circle around a pet that strengthens the hero, or weakens enemies, for as long as they stand in it.
#pragma once

#include "engine/scene/Component.h"
#include "game/battle/entities/buffs/BuffType.h"

class JEnemy;

ENUM(AuraType, add_area_pow, add_area_atk_spd, add_area_def, add_area_cri, add_area_cri_dmg, add_area_spd,
     add_area_debuff_pow, add_area_debuff_def, none)

// One aura option of a pet, while its auras are being made.
struct AuraData {
    Entity::BuffType buffType = Entity::BuffType::none;
    int oid = 0;
    // The particles played once on the pet, and those that loop on whoever is affected.
    int castEffectIdx = -1;
    int effectIdx = -1;
    // Kept with the option, though nothing reads it.
    int enableoptionliatCnt = 0;
};

class Aura : public Component {
public:
    // Tells this aura's entries and particles on a character from those of other auras.
    int Idx = 0;
    ::AuraType AuraType = AuraType::none;
    float AliveTime = 0;
    int Value = 0;
    int EffectIndex = 0;
    int TargetLayer = 0;

    static ::AuraType BuffToAuraType(Entity::BuffType type);
    void SetEffectInfo(Entity::BuffType type, float alivetime, int value, int idx);
    void AddAuraBuffToTarget(JEnemy& enemy) const;
    void RemoveAuraBuffFromTargat(JEnemy& enemy) const;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnStart() override;
    Ref<JEnemy> AffectedCharacter(const Collider& body) const;
    void RemoveEffectFrom(JEnemy& character) const;
};
