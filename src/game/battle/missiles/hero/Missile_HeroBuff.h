// Raises the hero's stats until its time is over or its EndBuff runs.
#pragma once

#include "game/battle/missiles/Missile.h"

class Missile_HeroBuff : public Missile {
public:
    // In percent.
    int ValuePowerUp = 0, ValueDefUp = 0;
    float ValueSpeedUp = 0;
    // Added.
    float ValueAttackSpeedUp = 0;
    int ValueEvasionUp = 0;
    bool Invisible = false; // missiles pass through the hero
    bool IsFever = false;
    bool DontTracingHero = false;
    // More power while the hero stays near.
    bool UseActiveBuff = false;
    float ActiveBuffRange = 3, PeriodCheckingActiveStat = 0.3f;
    int ValueActivePowerUp = 0;

    bool BuffOnWorking = false;

    void EndBuff() override { SetWorking(false); }

private:
    void Move() override;

    void SetWorking(bool isOn);
    void ChangeStats(int sign) const;
    void UpdateActiveStat();

    float TimerCheckingActiveStat = 0;
};
