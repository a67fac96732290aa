// Turns a character fresh from its factory into one that can fight.
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapCollider.h"
#include "game/battle/effects/EffectPool.h"
#include "game/battle/effects/GameEffect.h"
#include "game/battle/entities/CurrentBattle.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/body/CharInfo.h"
#include "game/battle/entities/body/EnemyBody.h"
#include "game/battle/entities/body/JAction.h"
#include "game/battle/entities/body/Shadow.h"
#include "game/battle/entities/buffs/Buffs.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/entities/movement/BossPatternController.h"
#include "game/battle/flow/world/GameMap.h"
#include "game/battle/hud/UI_Game.h"
#include "game/battle/hud/world/UI_Enemy.h"
#include "game/figures/SpineRenderer.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/ui/UI_World.h"
#include "game/ui/widgets/UI_Gauge.h"

using Entity::GameConstant;

namespace {

constexpr int LaunchersPerAttack = 2;
constexpr float BossAuraRest = 5;
constexpr float MapBodyRadius = 0.21f, BlockBodyRadius = 0.2f;
// The hero is a little smaller to hit than it looks.
constexpr float HeroHitBoxFactor = 0.7f;
constexpr int HitBoxMarkerOrder = 101;
// A unit vector towards negative x and y, two parts to one.
constexpr Vec2 FirstFacing{-0.8944272f, -0.4472136f};

Ref<SceneObject> MakeBodyObject(SceneObject& holder, std::string name, int layer) {
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), holder);
    object->Layer = layer;
    object->Tag = "enemy";
    return object;
}

Ref<CircleCollider> AddCircle(SceneObject& object, float radius) {
    const Ref<CircleCollider> circle = object.AddComponent<CircleCollider>();
    circle->Radius = radius;
    return circle;
}

// The marker's picture is one unit across.
Shared<EffectObject> MakeHitBoxMarker(const CircleCollider& hitBox) {
    // The offset is added because the circle may sit away from its object's origin. The marker is
    // created hidden.
    const Vec3 center = hitBox.Position() + hitBox.Offset;
    const Shared<EffectObject> marker = GameEffect::Instance->MakeDamageBoxEffect(center.X, center.Y, hitBox.Object());
    marker->instance->SetLocalScale(hitBox.Radius * 2);
    for (const Ref<Drawable>& drawable : marker->instance->FindAllInChildren<Drawable>(Search::All))
        drawable->Order = HitBoxMarkerOrder;
    marker->instance->SetActive(false);
    return marker;
}

float ShadowWidth(const JEnemy& enemy) {
    return enemy.charInfo->ShadowSize * (enemy.IsBoss ? 1.4f : 0.65f);
}

// A ring on the floor, a little wider than the shadow.
Ref<SceneObject> MakeTargetMark(const JEnemy& enemy) {
    const auto mark = JPreloader::Instance->Instantiate("Char/target_mark", enemy.Object(), PreloadContainer::ingame);
    // Multiplies the scale that the mark was created with, so that scale still counts.
    mark->SetLocalScale(mark->LocalScale() * ShadowWidth(enemy));
    return mark;
}

// The layer is made on first use and then found by name, so all shadows on a map share one parent.
Ref<SceneObject> ShadowLayer() {
    SceneObject& map = GameMap::Instance->Object();
    const Ref<SceneObject> layer = map.Find("shadow_layer");
    return layer ? layer : SceneObject::Create("shadow_layer", map);
}

} // namespace

// The order matters. InitCommon creates the figure's components, and melee pools are attached to
// the figure. InitPool may register movements through AddMovement, and it does so before Init
// calls InitMovement.
void JEnemy::Prepare() {
    Level = 1;
    InitCommon();
    InitPool(LaunchersPerAttack);
    Init();
    InitShadow();
    Target = CurrentBattle::Hero();
    IsInit = true;
    StartBossAure(BossAuraRest);
}

// InitBaseComponents comes first because it sets charInfo, from which the collider, the target
// mark and the shadow take their sizes.
void JEnemy::InitCommon() {
    InitBaseComponents();
    InitCollider();
    InitUI();
    // Height lifts the picture only; the hit circle is raised by the same amount in InitCollider.
    Figure()->SetLocalPosition({0, Height});
    IsMimic = AliveTimer != 0 && !IsSummoner;

    // A later form takes over the status effects of the first.
    if (IsTransformed || TransformedEnemy) return;
    Buff = JPreloader::Instance->Instantiate<Buffs>("Char/buffs", Figure(), PreloadContainer::ingame);
    if (IsBigBoss()) Buff->Object().Move(charInfo->GetBodyOffset());
    Buff->StunEffect->Object().SetLocalPosition({0, charInfo->Height});
    Buff->Parent = this;
}

// The holder must have a child named "spine" that carries both SpineRenderer and CharInfo; neither
// is checked for.
void JEnemy::InitBaseComponents() {
    const Ref<SceneObject> figure = Holder().Find("spine");
    action = Object().AddComponent<JAction>();
    action->Parent = this;
    action->Target = figure;

    spineRenderer = figure->GetComponent<SpineRenderer>();
    spineRenderer->Init();
    LockRotation = spineRenderer->LockRotation;
    SetBody(Holder().AddComponent<RigidBody>());

    charInfo = figure->GetComponent<CharInfo>();
    // Without a controller Controller stays empty, and the state machine then moves the character
    // through mover and times its rests with Timer.
    if (!charInfo->Controller) return;
    Controller = Instantiate(charInfo->Controller, Object());
    Controller->Parent = this;
}

void JEnemy::InitCollider() {
    // A trap gets no hit circle, and by leaving here it also goes without the bodies that
    // InitCollisionLayer makes.
    if (IsTrap) return;
    // Allies called by the hero share the hero's layer.
    Object().Layer = IsSummoner ? GameConstant::LayerHero : GameConstant::LayerEnemy;
    BodyForMissile = AddCircle(Object(), charInfo->GetBodySize() * (IsHero() ? HeroHitBoxFactor : 1));
    BodyForMissile->SetTrigger(true);
    BodyForMissile->Offset = charInfo->GetBodyOffset() + Vec2(0, Height);
    if (IsHero()) BodyForMissileObj = MakeHitBoxMarker(*BodyForMissile);
    InitCollisionLayer(true);
}

// With withCreate the bodies are made and the mass is set. Without it only the last step runs, on
// bodies that exist already.
void JEnemy::InitCollisionLayer(bool withCreate) {
    const bool blocksOthers = !IsSummoner && !IsSupporter;
    if (withCreate) {
        // Dodge mode makes no map body, which is why BodyForMap is tested below.
        if (!CurrentBattle::IsDodgeMode())
            BodyForMap = AddCircle(*MakeBodyObject(Holder(), "body_map", GameConstant::LayerBody), MapBodyRadius);
        const Ref<SceneObject> block =
            MakeBodyObject(Holder(), "body", blocksOthers ? GameConstant::LayerEnemyBody : GameConstant::LayerBody);
        // Allies and supporters get the "body" object but no circle on it, so they do not block
        // others.
        if (blocksOthers) {
            block->AddComponent<EnemyBody>()->enemy = this;
            BodyForBlock = AddCircle(*block, BlockBodyRadius);
        }
        body->Mass = Mass * 10;
    }
    // A raised enemy has to ignore this collider, or it would be stopped by ground obstacles that
    // it passes above.
    if (Height > 0 && blocksOthers && BodyForMap)
        BodyForMap->Ignore(*GameMap::Instance->GetNoVisitableGroundedCollider());
}

void JEnemy::InitUI() {
    const Ref<SceneObject> root = SceneObject::Create(Object().Name, UI_World::Root);
    root->Layer = GameConstant::LayerUI;
    ui = MakeUI(root);
    ui->Init(IsElite, IsSummoner, IsBoss && !UsesBossGauge());
    ui->Parent = this;
    // The root is only switched off, not left out, because later code uses ui without testing it.
    if (IsTrap || IsHide || IsSummoner) root->SetActive(false);
    // The gauge may be missing, so it is tested each time. A character shown on the boss gauge
    // hides its own.
    if ((UsesBossGauge() || IsSupporter) && ui->gauge) ui->gauge->Object().SetActive(false);
    if (UsesBossGauge() && UI_Game::Instance) UI_Game::Instance->BossGauge->Object().SetActive(true);

    // The hero comes here once a wave, and keeps its mark.
    if (!TargetMark) TargetMark = MakeTargetMark(*this);
    SetTargetOn(false);
    InitHp();
}

Ref<UI_Enemy> JEnemy::MakeUI(const Ref<SceneObject>& root) {
    return root->AddComponent<UI_Enemy>();
}

// Runs from InitUI and, except for traps, again from Init, so it has to bear being repeated.
void JEnemy::InitHp() {
    if (ui->gauge) ui->gauge->Init(true);
    ShowHp(0.05f, true);
}

void JEnemy::Init() {
    InitMovement();
    InitDir(FirstFacing);
    IsSetDef = true;
    MissileTag = "missile_enemy";
    BodyTag = "enemy";
    DamagedCount = 0;
    ForcedDieTimer = 0;
    // A big boss holds this flag through its entrance, and Appear clears it.
    IsPhoenix = IsBigBoss();
    DoneCheckDying = false;
    if (IsTrap) return;
    InitHp();
    UpdateBasePos();
}

void JEnemy::InitShadow() {
    // The shadow lies on the map's shared layer, not under the character, and is tied to it
    // through Parent.
    Shadow = JPreloader::Instance->Instantiate<::Shadow>("Char/shadow", ShadowLayer(), PreloadContainer::ingame);
    Shadow->Parent = this;
    Shadow->BaseSize = ShadowWidth(*this);
    if (IsSummoner || IsEnemySummoner || IsTrap || IsHide) SetShadow(false);
}
