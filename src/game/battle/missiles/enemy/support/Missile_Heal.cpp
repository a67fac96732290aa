/*
 * Heals by HealPower percent on its first frame and then merely waits out its time. The patients
 * are picked at that moment, so an enemy that comes into range later gets nothing.
 */
#include "game/battle/missiles/enemy/support/Missile_Heal.h"

#include "base/data/Lists.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/missiles/Targeting.h"

COMPONENT(Missile_Heal, Missile, HealPower, HealSelf, HealOne, HealRange)

void Missile_Heal::Move() {
    if (state.IsFirstFrame()) {
        for (const Ref<JEnemy>& patient : Patients())
            if (patient) patient->HealByPercentage(float(HealPower));
        PlayFireSound();
    }
    EndAtAliveTime();
}

std::vector<Ref<JEnemy>> Missile_Heal::Patients() {
    // HealSelf wins over the other two settings, and the owner is not put through
    // IsEnableHealTarget.
    if (HealSelf) return {Parent};
    if (HealRange == 0) return {};
    // HealOne wraps its result in a list even if it is null, which is why Move tests each patient.
    return HealOne ? std::vector{GetTarget(HealRange)} : GetTargets(HealRange);
}

bool Missile_Heal::IsEnableHealTarget(const Ref<JEnemy>& enemy) {
    return enemy && Targeting::IsFighting(*enemy);
}

std::vector<Ref<JEnemy>> Missile_Heal::GetTargets(float range) {
    return Where(Targeting::InRange(*this, Position(), range, Entity::GameConstant::LayerEnemy), IsEnableHealTarget);
}

Ref<JEnemy> Missile_Heal::GetTarget(float range) {
    return Targeting::Nearest(GetTargets(range), Position(), Targeting::Feet);
}
