// An area around its owner that wipes out the enemy attacks that come into it, and strikes each character once.
#pragma once

#include "game/battle/missiles/Missile.h"

class Missile_Eraser : public Missile {
public:
    float StartTime = 0.1f, EndTime = 2;
    float EraseTime = 0, EraseDuration = 1, EraseRange = 1;
    bool StartFromParentPos = false;
    Ref<Skeleton> SpineAnimation;
    std::vector<std::string> ErasedList;

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    void Collide(JObject& obj, int64_t damage) override { AddHittedObj(obj); }
    void EraseMissile(float range);

private:
    void OnCreate() override;
    void Move() override;

    void UpdateErasing();
    void Erase(Missile& missile);

    bool RunErase = false; // erasing is over
    float EraseTimer = 0, ErasePeriodTimer = 0;
};
