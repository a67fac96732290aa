/*
 * Builds a pet and resets it. Prepare makes the components, the buffs and the missile pools, while
 * RePrepare puts movement, flags and visibility back to their starting state. Each launcher in
 * MissileRes, and the moving one, is copied to a hidden shelf, edited there and then handed to a
 * pool as its template. The pools are named through GetName, and the firing code in JPet.cpp asks
 * for missiles by the same names.
 */
#include "engine/physics/RigidBody.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/Root_Pet.h"
#include "game/battle/entities/buffs/Buffs.h"
#include "game/battle/entities/hero/Companionship.h"
#include "game/battle/entities/pets/JPet.h"
#include "game/battle/flow/world/MissilePool.h"
#include "game/battle/flow/world/Root_Monster.h"
#include "game/battle/flow/world/Root_Object.h"
#include "game/battle/missiles/Missile.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/battle/missiles/enemy/support/Missile_Summon.h"
#include "game/battle/skills/Skills.h"
#include "game/figures/SpineRenderer.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"

using Entity::GameConstant;

namespace {

// The first is only a request, which Companionship::PoolSize turns into the real size; the second
// is used as it stands.
constexpr int AttackPoolSize = 2, MovingPoolSize = 8;
constexpr float FeetRadius = 0.21f;

// A melee launcher's missiles follow the figure.
Ref<MissilePool> AddLauncherPool(const JPet& pet, const MissileOption& launcher, int cnt) {
    const Ref<MissilePool> pool = MissilePool::AddPool(pet.GetName(launcher.Object().Name), launcher.Object(),
                                                       Companionship::PoolSize(launcher, cnt));
    if (launcher.IsMeleeAttack)
        pool->Object().SetParent(pet.Figure(), Keep::LocalPlacement);
    else
        pool->Object().SetParent(Root_Pet::Root);
    return pool;
}

void PrepareSummonsOf(const Ref<MissilePool>& pool, bool isElite) {
    // The flag is captured by value, so a later change of the pet's IsElite does not reach summons
    // made by this pool.
    pool->actionCreate = {nullptr, [isElite](const Ref<SceneObject>& launcher) {
                              for (const Ref<Missile_Summon>& summon : launcher->FindAllInChildren<Missile_Summon>()) {
                                  for (const auto& ally : Companionship::MakeSummons(*summon, Root_Monster::Root)) {
                                      ally->IsElite = isElite;
                                      summon->AddSummonPool(ally);
                                  }
                              }
                          }};
}

} // namespace

void JPet::OnStart() {
    // DamageTenths multiplies by this, so it has to be read before any power is worked out.
    Rare = Tables::GetAsInt("pet", Eid, "rare");
}

void JPet::Prepare() {
    InitCommon();
    MissileTag = "missile_hero";
    InitPool(AttackPoolSize);
    Target = nullptr;
    IsInit = true;
    ApplyAuraOption();
}

void JPet::RePrepare() {
    Init();
    // False keeps the solid body that an earlier call with true has added, instead of adding a
    // second one.
    InitCollisionLayer(false);
    InitShadow();
    SetShadow(false);
    // This holds back targeting and the self-firing skill until Appear sets it again.
    ActionStarted = false;
}

void JPet::InitCommon() {
    InitBaseComponents();
    IsPet = true;
    InitCollider();
    Figure()->SetLocalPosition({0, Height, 0});
    Buff = JPreloader::Instance->Instantiate<Buffs>("Char/buffs", Figure(), PreloadContainer::ingame);
    Buff->Parent = this;
    // Until it has been through a wave's set-up, it must not be seen or be taken for an enemy.
    Object().Layer = GameConstant::LayerPet;
    spineRenderer->SetAniAlpha(0);
}

void JPet::InitCollisionLayer(bool withCreate) {
    if (withCreate) {
        // The melee line test later sweeps with this body's radius, so changing FeetRadius also
        // changes which gaps count as passable there.
        BodyForMap = Companionship::AddSolidBody(*this, "body", GameConstant::LayerBody, "pet", FeetRadius);
        body->Type = BodyType::Dynamic;
    }
    Companionship::FlyOverObstacles(*this);
}

void JPet::Init() {
    InitMovement();
    InitDir(Vec2(-2, -1).Normalized());
    MissileTag = "missile_hero";
    BodyTag = "pet";
    // The setting is read only here, so a change of PetDeffenceUp shows at the next Init.
    BodyForMissile->SetEnabled(Skills::Instance->PetDeffenceUp != 0);
    DamagedCount = 0;
    ForcedDieTimer = 0;
    UpdateBasePos();
    TracingTarget = nullptr;
    // HasValidTarget rejects whatever is listed, so entries left from before would go on ruling
    // targets out.
    NoWayTargetList.clear();
    // The pet starts out invisible, and Appear fades it in.
    spineRenderer->SetAniAlpha(0);
}

void JPet::InitMovement() {
    // BackToHero, GoToFight and StartAround switch between these three by the same keys, so all
    // must be registered first. They share the pet's own speed, times and ranges.
    for (MovementType type : {Movement, MovementType::return_to_hero, MovementType::around_to_hero})
        AddMovement(type, KeyOf(type), Speed, MovementTime, MovementValue_1, MovementValue_2, AttackRange, Sight,
                    SliceDaikon, IsSensitive);
    ChangeMovement(Movement, KeyOf(Movement));
    // The flags must match the fighting movement just chosen: with either left true, BackToHero
    // would return without doing anything.
    NoAttackMoving = LockMovement = false;
}

void JPet::InitPool(int cnt) {
    for (const Ref<MissileOption>& launcher : MissileRes)
        AddAttackPool(launcher, cnt);
    if (DeathType == DeathType::fire) AddDyingPool();
    if (MovingMissileRes) AddMovingPool();
}

void JPet::AddAttackPool(const Ref<MissileOption>& source, int cnt) {
    // Pets share templates but not options, so each edits a copy of its own.
    const Ref<MissileOption> launcher = PrivateCopyOf(source);
    // The copy is edited before AddLauncherPool takes it as the pool's template.
    ApplyMissileOccurOption(launcher);
    ApplyMissileOccurOptionForWorldBoss(launcher);
    ApplyIdleOption();
    launcher->Attr = Attr;
    Companionship::ApplyTransparency(*launcher);

    PrepareSummonsOf(AddLauncherPool(*this, *launcher, cnt), IsElite);
    // Sub-launchers are optional. They get pools of their own, but are neither copied nor given
    // summons.
    for (const Ref<MissileOption>& sub : {launcher->SubMissile, launcher->SubMissile2})
        if (sub) AddLauncherPool(*this, *sub, cnt);
    // An attack with a movement of its own registers it under the launcher's MovementName, with
    // the launcher's figures in place of the pet's.
    if (launcher->AttackMovingType != MovementType::none)
        AddMovement(launcher->AttackMovingType, launcher->MovementName, launcher->MovingSpeed, launcher->MovingTime,
                    launcher->MovementValue_1, launcher->MovementValue_2, launcher->AttackRange, launcher->Sight,
                    launcher->SliceDaikon, launcher->IsSensitive);
}

void JPet::AddDyingPool() {
    const Ref<MissilePool> pool = MissilePool::AddPool(GetName("dying"), DeathMissileRes, 1);
    pool->Object().SetParent(Root_Object::Root);
    // The |= keeps a true that was set earlier, even if this launcher summons nothing.
    SummonWithDying |= bool(DeathMissileRes->FindInChildren<Missile_Summon>());
    PrepareSummonsOf(pool, IsElite);
}

void JPet::AddMovingPool() {
    const Ref<MissileOption> launcher = PrivateCopyOf(MovingMissileRes);
    launcher->Attr = Attr;
    for (const Ref<Missile>& missile : launcher->Object().FindAllInChildren<Missile>(Search::All))
        missile->Sid = Eid + ";s";
    const Ref<MissilePool> pool = MissilePool::AddPool(GetName("moving"), launcher->Object(), MovingPoolSize);
    pool->Object().SetParent(Root_Pet::Root);
    PrepareSummonsOf(pool, IsElite);
}

Ref<MissileOption> JPet::PrivateCopyOf(const Ref<MissileOption>& launcher) {
    // The shelf is made for the first copy and then reused by the others.
    if (!templateShelf) {
        templateShelf = SceneObject::Create("templates", Object());
        templateShelf->SetActive(false);
    }
    const Ref<MissileOption> copy = Instantiate(launcher, templateShelf);
    // Launch builds the pool's name from the launcher in MissileRes, not from this copy, so the
    // two must have the same name or the pool would not be found.
    copy->Object().Name = launcher->Object().Name;
    return copy;
}
