// An area that strikes whatever touches it while its window is open, one victim a period. It can also pass itself on
// to the next enemy, release a child, and drive its owner's animation.
#pragma once

#include "game/battle/missiles/DamagePeriods.h"
#include "game/battle/missiles/Missile.h"

class Missile_Animation : public Missile {
public:
    // What a frame reads of it comes first, after what it reads of every missile (Missile.h). Its hit window, in the
    // state's time:
    float StartTime = 0.1f, EndTime = 2;
    float ChildMissileTime = 0;
    bool ChainReaction = false;
    // The owner's animation. A looped one runs for RepeatTime, and keeps the missile alive so long.
    bool ChangeParentAni = false, IsLoopAni = false;

private:
    bool RunChainReaction = false, RunChildMissile = false;
    bool isb = false; // the owner's loop has ended
    float cTime = 0;  // the owner's loop still to run
    DamagePause damageTimer;

public:
    Ref<SceneObject> ObjAppended; // shown after AppendedObjEnableTime
    float AppendedObjEnableTime = 0;

    float DamagePeriod = 0.5f;
    bool StartFromParentPos = false;
    Ref<Skeleton> SpineAnimation;
    // Of the chain, which passes the area on to the next enemy near by
    float ChainRange = 0, ChainReactionCheckTime = 0;
    int MaxChainReactionCount = 5, ChainReactionedCount = 0;
    // Of the owner's animation
    std::string ChangeAniName, EndAniName;
    float RepeatTime = 0;

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    bool IsCollidable(const JObject& obj) const override {
        return Missile::IsCollidable(obj) && !damageTimer.IsRunning();
    }
    void Collide(JObject& obj, int64_t damage) override { damageTimer.Start(DamagePeriod); }

    // The chain's next victim, or none.
    Ref<JEnemy> GetTarget(float range);
    void AddHittedIdxesWithChainCount(const std::vector<std::string>& list);
    void AddHittedIdxWithChainCount(const std::string& idx) { AddHittedIdxesWithChainCount({idx}); }

private:
    void OnCreate() override;
    void Move() override;

    void Open();
    void UpdateAttachments();
    void UpdateChain();
    void UpdateOwnerLoop();
};
