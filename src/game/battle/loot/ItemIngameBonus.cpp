/*
 * Runs a boss battle bonus from its offer to its end. Each Init method settles the content and the
 * lifetime, then Refresh clears the last use and starts the routines that expire it, make it blink
 * and, for a changing offer, swap the skill. The physics body carries it along, while the
 * collision handler turns it at walls. It ends either in Take or in Expire, and both stop the
 * routines first.
 */
#include "game/battle/loot/ItemIngameBonus.h"

#include "base/data/Lists.h"
#include "base/time/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Reflect.h"
#include "game/battle/effects/GameEffect.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/sound/JSoundMgr.h"

COMPONENT(ItemIngameBonus, Pickup, body, SpriteIcon, SpriteBack, ObjDropEffect, ObjSkillAttributeParticles,
          ObjScoreItem)

namespace {

using Entity::GameConstant;

constexpr float LongLife = 30, LongBlink = 5, ShortLife = 7, ShortBlink = 2;
constexpr float CoinSpeed = 1, SkillSpeed = 2;
constexpr float FirstBlinkInterval = 0.3f, ShortestBlinkInterval = 0.01f, BlinkQuickening = 1.4f;
constexpr float CyclePeriod = 3;
const std::vector<std::string> GlowAttrs = {"fire", "ice", "wind", "light", "none"};

} // namespace

void ItemIngameBonus::InitCoin(int index, int loop_index) {
    IsSkill = IsChangeSkill = false;
    Index = index;
    DestroyTime = LongLife;
    BlinkTime = LongBlink;
    // The index keeps coins made in the same millisecond apart: at 250, indexes 1 and 2 seed with
    // 250 and 500.
    Drift(CoinSpeed, loop_index * Clock::Now().Millisecond());
    Refresh();
    // Refresh has just switched every look off, so the chosen one is lit after it.
    SetLit(true);
}

void ItemIngameBonus::InitSkillList(const std::vector<std::string>& skillList, bool changeSkill) {
    const std::string& first = At(skillList, 0);
    Index = 0;
    // This has to be set before OfferSkill, whose Refresh decides by it whether to start Cycle.
    IsChangeSkill = changeSkill;
    EnableSkillList = skillList;
    DestroyTime = LongLife;
    BlinkTime = LongBlink;
    Drift(SkillSpeed, Clock::Now().Millisecond());
    // A lone skill gets glow 0, several get the glow of the first one's attribute. That glow stays
    // while Cycle changes the icon.
    OfferSkill(first, Count(skillList) == 1 ? 0 : GetAttributesIndex(Tables::GetAsString("skill", first, "attr")));
}

void ItemIngameBonus::InitSkill(const std::string& skillId) {
    IsChangeSkill = false;
    DestroyTime = ShortLife;
    BlinkTime = ShortBlink;
    OfferSkill(skillId, 0);
}

void ItemIngameBonus::OfferSkill(const std::string& skillId, int glow) {
    IsSkill = true;
    Sid = skillId;
    CurSkillParticle = At(ObjSkillAttributeParticles, glow);
    Refresh();
    SetLit(true);
}

int ItemIngameBonus::GetAttributesIndex(std::string_view attr) {
    // Place 0 is kept for the plain glow, so "fire" gives 1 and "ice" gives 2.
    return IndexOf(GlowAttrs, attr) + 1;
}

void ItemIngameBonus::Drift(float speed, int seed) {
    MoveSpeed = speed;
    // Seeding comes before the draw, so the seed decides the angle.
    Random::InitState(seed);
    lastVelocity = body->Velocity = Vec2::FromDegrees(Random::Range(0.f, 360.f)) * MoveSpeed;
}

void ItemIngameBonus::Refresh() {
    // Reset has to come first: it stops the routines of the last use, and would stop the new ones
    // if it ran after them.
    Reset();
    Hop();
    IsGetBonus = false;
    BlinkInterval = FirstBlinkInterval;

    for (const auto* looks : {&ObjSkillAttributeParticles, &ObjScoreItem})
        for (const Ref<ParticleSystem>& look : *looks)
            look->Object().SetActive(false);
    ObjDropEffect->SetActive(true);
    SpriteIcon->Object().SetActive(IsSkill);
    SpriteBack->Object().SetActive(IsSkill);
    SpriteIcon->Color = Color::White;
    if (IsSkill) SettingSkill();
    OrgColor = IsSkill ? SpriteIcon->Color : Look().StartColor;

    // Reset has switched the collider off. Turning it on here lets the hero take the bonus even
    // during its hop.
    Collider->SetEnabled(true);
    StartRoutine(Expire());
    StartRoutine(Blink());
    if (IsChangeSkill) StartRoutine(Cycle());
}

void ItemIngameBonus::SettingSkill() {
    const char* name = Skills::IsExtraSkill(Sid) ? "bossbattle_extra_{0}" : "bossbattle_skill_item_{0}";
    Sprite icon = GameMgr::Instance->GetInGameIcon(Format(name, Sid));
    // Most skills have no picture of their own for the field, and show that of their card.
    if (!icon) icon = JPreloader::Instance->GetSkillIcon(Tables::GetAsString("skill", Sid, "icon_res"));
    ShowIcon(*SpriteIcon, icon);
}

void ItemIngameBonus::ChangeSkill() {
    // The index wraps round: with three skills, 2 is followed by 0. The list must not be empty
    // here.
    Index = Remainder(Index + 1, Count(EnableSkillList));
    Sid = EnableSkillList[Index];
    SettingSkill();
}

ParticleSystem& ItemIngameBonus::Look() const {
    return IsSkill ? *CurSkillParticle : *At(ObjScoreItem, Index);
}

void ItemIngameBonus::SetLit(bool isLit) {
    SpriteIcon->SetEnabled(isLit);
    Look().Object().SetActive(isLit);
}

Routine ItemIngameBonus::Expire() {
    co_await Seconds(DestroyTime);
    if (IsSkill)
        CurSkillParticle->Stop();
    else
        for (const Ref<ParticleSystem>& look : ObjScoreItem)
            look->Stop();
    // Blink and Cycle never end by themselves, so they are stopped before the object returns to
    // the pool.
    StopAllRoutines();
    if (effect) effect->ReturnToPool();
}

Routine ItemIngameBonus::Blink() {
    // A long life of 30 seconds starts to blink after 25, a short one of 7 after 5.
    co_await Seconds(DestroyTime - BlinkTime);
    for (float haste = 0;; haste += BlinkQuickening) {
        // The interval shrinks with the square of haste: 0.3, 0.28, 0.22, 0.12, and from the fifth
        // blink on the floor of 0.01. Without the floor it would turn negative.
        const float interval = Max(ShortestBlinkInterval, BlinkInterval - haste * haste * 0.01f);
        SetLit(false);
        co_await Seconds(interval);
        SetLit(true);
        co_await Seconds(interval);
    }
}

Routine ItemIngameBonus::Cycle() {
    while (true) {
        co_await Seconds(CyclePeriod);
        ChangeSkill();
    }
}

void ItemIngameBonus::SetToHero() {
    Pickup::SetToHero();
    ObjDropEffect->SetActive(false);
}

void ItemIngameBonus::OnPhysicsStep() {
    // Keeps the velocity from before an impact, since the body's own may already have changed when
    // the collision is reported.
    lastVelocity = body->Velocity;
}

void ItemIngameBonus::OnCollisionEnter(const Collision& collision) {
    const int layer = collision.Other.Layer();
    if (layer == GameConstant::LayerWall || layer == GameConstant::LayerNoVisitable) ReflectMissile(collision.Normal);
}

// The ground is seen at a slant, which the normal is corrected for.
void ItemIngameBonus::ReflectMissile(Vec2 normal) {
    normal.X *= GameConstant::CameraRevisionValue;
    // The corrected normal has lost its unit length, and reflecting with it as it is would change
    // the speed as well as the direction.
    body->Velocity = Reflected(lastVelocity, normal.Normalized());
}

void ItemIngameBonus::Take() {
    // A second touch must not run the callback again; Refresh clears the flag for the next use.
    // With a dead hero the bonus stays on the field.
    if (IsGetBonus || !GameMgr::Instance->Hero->IsAlive()) return;
    IsGetBonus = true;
    // Stopped before the callback, so that Expire cannot later return a bonus that has already
    // been taken.
    StopAllRoutines();
    callback();
    JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->GetEquipment);
    GameEffect::Instance->MakePickUpEffect();
}
