/*
 * Fades characters in, picks out what can be shot at, rolls chances and prepares missile
 * launchers. An entrance starts with BeginAppearing, after which FadeIn is polled until it returns
 * true. The functions keep no state of their own except the table of first-seen colours, which
 * ApplyTransparency relies on and which the static reset empties.
 */
#include "game/battle/entities/hero/Companionship.h"

#include "base/StaticReset.h"
#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/tilemap/TilemapCollider.h"
#include "game/battle/effects/GameEffect.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/body/CharInfo.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/flow/factories/EnemyFactory.h"
#include "game/battle/flow/world/GameMap.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/battle/missiles/enemy/support/Missile_Summon.h"
#include "game/figures/SpineRenderer.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/player/options/JOption.h"

#include <unordered_map>

using Entity::GameConstant;

namespace Companionship {
namespace {

// The figure stays invisible for half a second and is opaque about 0.29 seconds later, since 1 /
// 3.5 is roughly 0.29.
constexpr float FadeInDelay = 0.5f, FadeInRate = 3.5f;
constexpr float AppearTime = GameConstant::ForcedIdleTime + 0.1f;

// Templates keep their edits for the whole run, so fading always starts from the colours that they were loaded with.
std::unordered_map<Ref<Component>, Color> authoredColors;
STATIC_RESET(authoredColors.clear())

Color AuthoredColor(const Ref<Component>& owner, Color current) {
    // An existing entry is left alone by try_emplace, so the current colour counts only on the
    // first call for an owner.
    return authoredColors.try_emplace(owner, current).first->second;
}

float MissileOpacity() {
    const int choice = JOption::Instance ? JOption::Instance->Option.TransparencyMissileIdx : 0;
    return choice == 1 ? 0.4f : choice == 2 ? 0.1f : 1;
}

} // namespace

void BeginAppearing(JEnemy& character) {
    character.spineRenderer->SetAniAlpha(0);
    GameEffect::Instance->MakeReviveEffect(character.Position().X, character.Position().Y, character.Figure());
    JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->HeroAppear);
    character.SetShadow(true);
}

bool FadeIn(JEnemy& character) {
    // Progress comes from the time spent in the current state, so changing state in the middle
    // restarts the fade.
    const float time = character.state.GetStateTime();
    if (time > FadeInDelay) character.spineRenderer->SetAniAlpha(Min((time - FadeInDelay) * FadeInRate, 1.f));
    return time > AppearTime;
}

Ref<CircleCollider> AddSolidBody(JEnemy& character, const char* name, int layer, const char* tag, float radius) {
    const Ref<SceneObject> object = SceneObject::Create(name, character.Holder());
    object->Layer = layer;
    object->Tag = tag;
    const Ref<CircleCollider> circle = object->AddComponent<CircleCollider>();
    circle->Radius = radius;
    return circle;
}

// The ignored collider belongs to the current map, so a new map needs a new call. Bodies that the
// character lacks are skipped.
void FlyOverObstacles(const JEnemy& character) {
    if (character.Height <= 0 || !GameMap::Instance) return;
    for (const Ref<CircleCollider>& body : {character.BodyForMap, character.BodyForBlock})
        if (body) body->Ignore(*GameMap::Instance->GetNoVisitableGroundedCollider());
}

LayerMask LineOfFireLayers() {
    return MaskOf(GameConstant::LayerEnemy, GameConstant::LayerWall, GameConstant::LayerWallForEnemy,
                  GameConstant::LayerWallMissile, GameConstant::LayerWaterMissile);
}

bool IsTargetable(const JEnemy& enemy) {
    const bool isFoe = !enemy.IsHero() && !enemy.IsSupporter && !enemy.IsTrap && !enemy.IsSummoner;
    const bool isOutOfReach = enemy.IsCloaking || enemy.IsJumped || enemy.IsHide;
    return isFoe && !isOutOfReach && enemy.IsAlive() && enemy.BodyForMissile && enemy.BodyForMissile->IsEnabled();
}

// The cast begins at the edge of the shooter's body, and the range counts from there. Hitting
// nothing within the range is not a clear line, so a target that is too far away fails as well.
bool HasClearLine(const JEnemy& shooter, const JEnemy& target, float range) {
    const Vec3 from = shooter.GetPos(true, true);
    const Vec2 dir = (target.GetPos(true, true) - from).Normalized().XY();
    const Vec2 muzzle = from.XY() + dir * shooter.charInfo->GetBodySize();
    const std::optional<CastHit> hit = Physics::CircleCast(muzzle, ShotRadius, dir, range, LineOfFireLayers());
    return hit && hit->Collider->Tag() != "map_collider";
}

bool RollCritical(float chance, float& extremeChance) {
    // A chance of 130 leaves 30 here and always succeeds below; a chance of 70 leaves -30, so
    // callers must expect negative values.
    extremeChance = chance - 100;
    return RollPercent(chance);
}

bool RollPercent(float chance) {
    return Random::Range(0.f, 100.f) <= chance;
}

int PoolSize(const MissileOption& launcher, int usualSize) {
    return launcher.ForcedPoolCount > 0 ? launcher.ForcedPoolCount : usualSize;
}

// Opacity is applied to the remembered colours, not the present ones. At 0.4, a sprite first seen
// with alpha 0.5 gets 0.2, and a second call gives 0.2 again instead of 0.08.
void ApplyTransparency(const MissileOption& launcher) {
    const float opacity = MissileOpacity();
    for (const Ref<ParticleSystem>& particles : launcher.Object().FindAllInChildren<ParticleSystem>(Search::All)) {
        const Color authored = AuthoredColor(particles, particles->StartColor);
        // Particles are dimmed in all four channels, while sprites below lose only alpha.
        particles->StartColor = authored * Color(opacity, opacity, opacity, opacity);
    }
    for (const Ref<SpriteRenderer>& sprite : launcher.Object().FindAllInChildren<SpriteRenderer>(Search::All))
        sprite->Color.A = AuthoredColor(sprite, sprite->Color).A * opacity;
}

std::vector<Ref<JEnemy>> MakeSummons(const Missile_Summon& summon, const Ref<SceneObject>& root) {
    // Loaded with the skill, as an enemy's summons are with their summoner.
    EnemyFactory::PreloadFigures(summon.SummonEnemyId);
    std::vector<Ref<JEnemy>> allies;
    // The result is grouped by id: two ids with a count of 3 give six allies, the first three of
    // the first id. Each ally gets a holder of its own under the root.
    for (const std::string& eid : summon.SummonEnemyId) {
        for (int i = 0; i < summon.PoolItemCountPerOneSummon; ++i) {
            const Ref<SceneObject> holder = SceneObject::Create(eid, root);
            allies.push_back(EnemyFactory::MakeEnemy(eid, holder, holder));
        }
    }
    return allies;
}

} // namespace Companionship
