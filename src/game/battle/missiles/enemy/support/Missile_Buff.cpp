/*
 * Adds power and defence to the owner on the first frame and takes the same amounts off again
 * through EndBuff, which hiding the missile also runs.
 */
#include "game/battle/missiles/enemy/support/Missile_Buff.h"

#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"

COMPONENT(Missile_Buff, Missile, AdderPower, AdderDef)

void Missile_Buff::Move() {
    if (state.IsFirstFrame()) {
        SetWorking(true);
        PlayFireSound();
    }
    SetPosition(Parent->GetPos(true));
    EndAtAliveTime();
}

void Missile_Buff::EndBuff() {
    SetWorking(false);
}

void Missile_Buff::SetWorking(bool isOn) {
    // The exchange returns the old flag, so EndBuff followed by OnHide subtracts just once.
    if (std::exchange(BuffOnWorking, isOn) == isOn || !Parent) return;
    const int sign = isOn ? 1 : -1;
    if (AdderPower > 0)
        for (int64_t& power : Parent->MissilePower)
            power += sign * AdderPower;
    if (AdderDef > 0) Parent->AddDef(float(sign * AdderDef));
}
