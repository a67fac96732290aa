// What becomes of a missile that meets a victim, a wall or the edge of the view.
#include "base/data/Lists.h"
#include "engine/frame/Time.h"
#include "engine/physics/Physics.h"
#include "game/battle/effects/GameEffect.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/flow/cameras/CameraMain.h"
#include "game/battle/missiles/Missile.h"

using Entity::GameConstant;

namespace {

// How far BounceOffBlock's cast reaches from the missile when it looks for the wall's normal.
constexpr float BlockSearchDistance = 1;

} // namespace

bool Missile::HasHit(const JObject& obj) const {
    return Contains(HittedIdxes, obj.Idx);
}

void Missile::RecordHitOnce(const JObject& obj) {
    if (!HasHit(obj)) AddHittedObj(obj);
}

// Anyone listed in HittedIdxes is passed over, so a victim can be struck again only after
// UpdateReservedRemoveIdx takes its Idx off the list.
bool Missile::IsCollidable(const JObject& obj) const {
    return CanHit() && !HasHit(obj);
}

int64_t Missile::PrepareCollidePower(const std::string& idx) {
    return TruncateToInt64(PowerMulti * float(Power));
}

void Missile::Collide(JObject& obj, int64_t damage) {
    AddHittedObj(obj);
    // The count is compared before it rises, so PenetrationCount is the number of victims passed
    // through: with 2, the first two hits raise it to 1 and 2, and the third ends the missile.
    // With 0, the first hit does.
    if (PenetratedCount >= PenetrationCount)
        EnterCollision();
    else
        ++PenetratedCount;
}

// There is room for one reservation. A second call replaces the first, whose victim then stays on
// the list.
void Missile::ReserveRemoveIdxAction(std::string idx, float delay) {
    IsReservedRemoveHittedIdx = true;
    ReservedRemoveHittedIdx = std::move(idx);
    ReservedRemoveHittedIdxTimer = delay;
}

void Missile::UpdateReservedRemoveIdx() {
    if (!IsReservedRemoveHittedIdx || ReservedRemoveHittedIdxTimer <= 0) return;
    ReservedRemoveHittedIdxTimer -= Time::Delta;
    if (ReservedRemoveHittedIdxTimer > 0) return;
    RemoveFirst(HittedIdxes, ReservedRemoveHittedIdx);
    IsReservedRemoveHittedIdx = false;
}

bool Missile::IsWall(const Collider& collider) {
    return collider.Layer() == GameConstant::LayerWall || collider.Layer() == GameConstant::LayerWallMissile;
}

std::optional<CastHit> Missile::CastAtWalls(Vec2 origin, Vec2 dir, float distance, float radius) {
    return Physics::CircleCast(
        origin, radius, dir, distance,
        MaskOf(GameConstant::LayerWall, GameConstant::LayerWallForEnemy, GameConstant::LayerWallMissile));
}

// True when it has a bounce left for this wall.
bool Missile::MeetWall() {
    // A missile that skips walls leaves here, before the effect and the bounce count are touched.
    if (SkipWall) return false;
    GameEffect::Instance->MakeBlockMissileEffect(Position().X, Position().Y);
    // With ReflectCount 2, the walls met at ReflectedCount 0 and 1 turn the missile and the third
    // ends it.
    if (ReflectedCount < ReflectCount) return true;
    EnterCollision();
    return false;
}

// MeetWall shows an effect and may end the missile, so it has to stay behind the layer test.
void Missile::OnSolidContact(const ::Collision& contact) {
    if (!IsWall(contact.Other) || !MeetWall()) return;
    ReflectMissile(contact.Normal);
    LosePowerToBounce();
}

void Missile::CollideBlock(Block& block) {
    BounceOffBlock(Dir);
}

bool Missile::BounceOffBlock(Vec2 heading) {
    if (!MeetWall()) return false;
    // A block hands over no normal, so a cast along the heading fetches one. If it finds nothing,
    // direction and bounce count stay as they are.
    const std::optional<CastHit> wall = CastAtWalls(Position().XY(), heading, BlockSearchDistance);
    if (wall) Bounce(wall->Normal);
    LosePowerToBounce();
    return wall.has_value();
}

void Missile::ReflectMissile(Vec2 normal) {
    Bounce(normal);
}

// Scaling X changes the normal's length, hence the second normalisation before reflecting. A
// normal of (0, 1) comes out unchanged; slanted ones turn.
void Missile::Bounce(Vec2 normal) {
    // The ground is seen at a slant, which squashes the walls' true normals.
    SetDir(Reflected(Dir, Vec2(normal.X * GameConstant::CameraRevisionValue, normal.Y).Normalized()));
    ++ReflectedCount;
}

void Missile::CheckOutOfMap() {
    if (CameraMain::Instance && CameraMain::Instance->IsOutOfCamera(Position(), CamRangeToleranceX, CamRangeToleranceY))
        EnterCollision();
}
