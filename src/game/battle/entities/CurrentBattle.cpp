/*
 * Every question reads the battle singletons afresh, and a missing manager gives false or a null
 * hero.
 */
#include "game/battle/entities/CurrentBattle.h"

#include "engine/physics/RigidBody.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/BossBattleData.h"

namespace CurrentBattle {

bool Is(BattleType type) {
    return BattleDataMgr::Instance && BattleDataMgr::Instance->CurBattleType == type;
}

bool Is(BossMode mode) {
    // The type test comes first because BossBattleData::Instance is dereferenced here without a
    // test of its own.
    return Is(BattleType::boss) && BossBattleData::Instance->CurBossMode == mode;
}

bool IsDodgeMode() {
    return GameMgr::Instance && GameMgr::Instance->IsDodgeMode;
}

bool IsFighting() {
    return GameMgr::Instance && GameMgr::Instance->State.GetState() == GameState::start;
}

Ref<JHero> Hero() {
    return GameMgr::Instance ? GameMgr::Instance->Hero : nullptr;
}

void FreeHero() {
    if (const Ref<JHero> hero = Hero()) hero->body->Drag = 0;
}

void Play(AudioClip JSoundMgr::* effect) {
    JSoundMgr& sound = *JSoundMgr::Instance();
    // The caller names a clip as a member of JSoundMgr, and only here is it looked up on the
    // instance.
    sound.PlayEffect(sound.*effect);
}

} // namespace CurrentBattle
