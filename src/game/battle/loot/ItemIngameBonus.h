// A bonus of a boss battle: a skill on offer, or a score coin. It drifts over the field and bounces off walls, can be
// taken from the start, and blinks before it runs out. Its callback decides what it gives.
#pragma once

#include "base/math/Color.h"
#include "game/battle/loot/Pickup.h"

class EffectObject;
class ParticleSystem;
class RigidBody;
class SpriteRenderer;

class ItemIngameBonus : public Pickup {
public:
    Ref<RigidBody> body;
    Ref<SpriteRenderer> SpriteIcon, SpriteBack;
    Ref<SceneObject> ObjDropEffect;
    std::vector<Ref<ParticleSystem>> ObjSkillAttributeParticles; // by GetAttributesIndex
    std::vector<Ref<ParticleSystem>> ObjScoreItem;               // by tier

    std::string Sid; // on offer at present
    int Index = 0;   // its place in EnableSkillList, or a coin's tier
    bool IsSkill = true;
    bool IsChangeSkill = false; // the offer goes round EnableSkillList
    bool IsGetBonus = false;
    std::vector<std::string> EnableSkillList;
    float DestroyTime = 7, BlinkTime = 2, BlinkInterval = 0.2f;
    float MoveSpeed = 2;
    Shared<EffectObject> effect; // its own place in the pool
    Ref<ParticleSystem> CurSkillParticle;
    Color OrgColor;

    void InitCoin(int index, int loop_index);
    void InitScore(int index, int loop_index) { InitCoin(index, loop_index); }
    void InitSkillList(const std::vector<std::string>& skillList, bool changeSkill);
    void InitSkill(const std::string& skillId);
    static int GetAttributesIndex(std::string_view attr);

    void Refresh();
    void SettingSkill();
    void ChangeSkill();
    void SetToHero() override;
    void ReflectMissile(Vec2 normal);

    void OnCollisionEnter(const Collision& collision) override;

private:
    void OnPhysicsStep() override;
    void Take() override;

    void Drift(float speed, int seed);
    void OfferSkill(const std::string& skillId, int glow);
    ParticleSystem& Look() const;
    void SetLit(bool isLit);
    Routine Expire();
    Routine Blink();
    Routine Cycle();

    Vec2 lastVelocity;
};
