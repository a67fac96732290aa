/*
 * Bounces a coin on the spot where it was dropped, then lets it fade upwards and reports its gold.
 * Rise and Fall take turns until no bounces are left; then a routine takes over and ends in the
 * callback. A coin sent to the hero ends in Take instead.
 */
#include "game/battle/loot/ItemSingleGold.h"

#include "base/math/Random.h"
#include "engine/frame/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Reflect.h"
#include "game/battle/effects/GameEffect.h"
#include "game/battle/flow/GameMgr.h"
#include "game/framework/sound/JSoundMgr.h"

#include <limits>

COMPONENT(ItemSingleGold, Pickup, OPTIONAL(sprite))

namespace {

constexpr float CoinGravity = 12;
constexpr int BounceCount = 2;
// Of the launch speed, for each bounce that is left.
constexpr float BounceShare = 0.3f;
constexpr float RestTime = 0.5f;
constexpr float VanishSpeed = 5, VanishFade = 0.3f;
constexpr float MostTilt = 0.5f;

} // namespace

void ItemSingleGold::OnCreate() {
    Pickup::OnCreate();
    if (!sprite) sprite = GetComponent<SpriteRenderer>();
}

void ItemSingleGold::Init(int gold) {
    Reset();
    Hop();
    Gold = gold;
    // The coin's present height becomes its ground, so it has to be in place before Init.
    OrgY = Position().Y;
    CurBoundingCount = BounceCount;
    JumpDir = Vec3(Random::Range(-MostTilt, MostTilt), 1).Normalized();
    TrasitionToMinus = false;
    SetAlpha(1);
}

// The direction is mirrored at the top of each hop, as a countable pickup's is, though the coin does not follow it.
void ItemSingleGold::Slow() {
    CurJumpSpeed -= CoinGravity * Time::Delta;
    if (CurJumpSpeed > 0 || TrasitionToMinus) return;
    TrasitionToMinus = true;
    JumpDir = {-JumpDir.X, JumpDir.Y, 0};
}

void ItemSingleGold::Rise() {
    Slow();
    if (IsHopOver())
        ToGround = true;
    else
        Object().Move({0, CurJumpSpeed * Time::Delta});
}

void ItemSingleGold::Fall() {
    Slow();
    const float step = CurJumpSpeed * Time::Delta;
    // The step is tested before it is made, so the coin never sinks below its ground.
    if (Position().Y + step >= OrgY) {
        Object().Move({0, step});
    } else if (CurBoundingCount >= 1) {
        // With a JumpSpeed of 4 the first bounce starts at 2 * 0.3 * 4 = 2.4 and the second at
        // 1.2.
        CurJumpSpeed = float(CurBoundingCount--) * BounceShare * JumpSpeed;
        // Clearing ToGround hands the coin back to Rise for the next hop.
        ToGround = TrasitionToMinus = false;
    } else {
        // Landing clears ToGround, so Fall does not run again and the routine is started only
        // once.
        Land();
        SetGoldData(RestTime);
    }
}

void ItemSingleGold::SetGoldData(float time) {
    StartRoutine(OnGoldData(time));
}

Routine ItemSingleGold::OnGoldData(float time) {
    co_await Seconds(time);
    GameEffect::Instance->MakeVanishGoldEffect(Position().X, Position().Y);
    // The gain is shown as the fade begins, not at its end.
    ShowGain();
    float alpha = 1;
    while (true) {
        Object().Move({0, VanishSpeed * Time::Delta});
        if (alpha <= std::numeric_limits<float>::denorm_min()) break;
        // Each frame takes 30 percent of what is left: 1, 0.7, 0.49. The fade therefore follows
        // the frame rate.
        alpha -= alpha * VanishFade;
        SetAlpha(alpha);
        co_await NextFrame();
    }
    SetAlpha(1);
    callback();
}

void ItemSingleGold::Take() {
    ShowGain();
    callback();
}

void ItemSingleGold::ShowGain() {
    JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->GetGold);
    GameMgr::Instance->AddGold(Gold, true, false);
}

void ItemSingleGold::SetAlpha(float alpha) {
    sprite->Color.A = alpha;
}
