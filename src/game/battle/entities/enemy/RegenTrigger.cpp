#include "game/battle/entities/enemy/RegenTrigger.h"

#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"

COMPONENT(RegenTrigger, Component, Radius, Delay)

namespace {

// A run opens with a choice of skills, which the player must have time to make.
constexpr float OpeningDelay = 5;

} // namespace

void RegenTrigger::OnStart() {
    const Ref<GameMgr> game = GameMgr::Instance;
    if (game && (game->Wave == 1 || game->AskInfiniteSkip)) Delay = OpeningDelay;
}

void RegenTrigger::OnUpdate() {
    const Ref<GameMgr> game = GameMgr::Instance;
    if (!game || !game->DonePrepare || game->IsDodgeMode) return;
    Timer += Time::Delta;
    if (Timer <= Delay || IsTrigger || !game->Hero) return;
    if (Distance(Position().XY(), game->Hero->GetPos().XY()) > Radius) return;
    game->RegenEnemyForInfinite();
    IsTrigger = true;
}
