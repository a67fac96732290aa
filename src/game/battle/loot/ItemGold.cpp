/*
 * Moves a countable pickup along a tilted hop and, on touch, picks the sound and the gain by its
 * kind flags. Init leaves those flags alone, so they have to be right before it runs. Rise and
 * Fall share Slow, which changes the speed and turns the direction at the top.
 */
#include "game/battle/loot/ItemGold.h"

#include "base/math/Random.h"
#include "engine/frame/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/player/stats/JStat.h"

COMPONENT(ItemGold, Pickup, Stoneidx, IsGold, IsDia, IsPotion, IsSpecialExp, IsStone, IsEssence, IsMythicStone,
          IsSkillStone, IsMagicPowerStone, IsEventBall, IsEventPetPaper, IsEventXmasOrnament, IsEventJewelOrnament,
          IsEventMiracleItem, IsElixir, IsBingo)

namespace {

constexpr float PotionSinkingGravity = 2;
constexpr float MostTilt = 0.5f;

void DrinkPotion() {
    constexpr float Heal = Entity::GameConstant::HealByPotion;
    ItemGold::CountPotion();
    const float bonus = Common::JStat::GetAsFloat(Common::StatType::heal_for_potion);
    // The bonus is in percent: at 20, the potion heals 1.2 times its base amount.
    GameMgr::Instance->Hero->HealByPercentage(Heal + Heal * bonus * 0.01f, false);
}

} // namespace

void ItemGold::Init(int gold, bool isBox) {
    Reset(isBox);
    HopWildly();
    Gold = gold;
    // Normalizing keeps the launch speed the same at any tilt: a sideways draw of 0.5 becomes
    // about (0.45, 0.89).
    JumpDir = Vec3(IsSpecialExp ? 0 : Random::Range(-MostTilt, MostTilt), 1).Normalized();
    TrasitionToMinus = false;
}

void ItemGold::CountPotion() {
    if (Skills::Instance && Skills::Instance->PotionReinforce > 0) ++GameMgr::Instance->Potionreinforce;
}

bool ItemGold::IsStoneLike() const {
    return IsStone || IsSkillStone || IsMagicPowerStone || IsEssence || IsMythicStone;
}

bool ItemGold::StaysOnGround() const {
    return IsStoneLike() || IsEventBall || IsEventPetPaper || IsEventXmasOrnament || IsEventJewelOrnament ||
           IsEventMiracleItem || IsElixir || IsBingo;
}

// The speed turns negative at the top of the hop; mirroring the direction there keeps the sideways drift going.
void ItemGold::Slow(float gravity) {
    CurJumpSpeed -= gravity * Time::Delta;
    if (CurJumpSpeed > 0 || TrasitionToMinus) return;
    // The flag lets the direction turn just once in a hop; without it, X would change sign on
    // every frame of the descent.
    TrasitionToMinus = true;
    JumpDir = {-JumpDir.X, JumpDir.Y, 0};
}

void ItemGold::Rise() {
    // Past the top a potion is slowed by 2 instead of 10, so it takes longer to reach the speed
    // that ends its hop.
    Slow(IsPotion && CurJumpSpeed <= 0 ? PotionSinkingGravity : Gravity);
    if (!IsHopOver() || StaysOnGround()) Object().Move(JumpDir * CurJumpSpeed * Time::Delta);
    if (!IsHopOver()) return;
    if (AutoToHero || !StaysOnGround())
        SetToHero();
    else
        ToGround = true;
}

void ItemGold::Fall() {
    Slow(Gravity);
    FallAlong(JumpDir);
}

void ItemGold::Rest() {
    if (IsSpecialExp) Collider->SetEnabled(true);
}

void ItemGold::Take() {
    GameMgr& game = *GameMgr::Instance;
    JSoundMgr& sound = *JSoundMgr::Instance();
    // The first kind that matches wins. Kinds without a branch here, such as event tokens, go
    // straight to the callback.
    if (IsStoneLike()) {
        sound.PlayEffect(sound.GetMagicStone);
        game.AddStone(Gold, Stoneidx, true);
    } else if (IsGold) {
        sound.PlayEffect(sound.GetGold);
        game.AddGold(Gold, true, false);
    } else if (IsPotion) {
        DrinkPotion();
    } else if (IsSpecialExp) {
        game.AddSpecialExp(1, false, true);
    }
    // The callback comes last because it hands the pickup back to its pool.
    callback();
}
