#include "game/battle/flow/world/Portal.h"

#include "base/math/Numeric.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/CurrentRecord.h"
#include "game/battle/flow/GameMgr.h"
#include "game/player/modes/AbyssData.h"

COMPONENT(Portal, Component, ObjNormal, ObjBoss, ObjComplete)

namespace {

enum class Beyond { Wave, Boss, End };

// A boss battle is one wave, whose portal leads to the end. Once its result is up the current battle type is the
// chapter's again, whose record a boss battle does not have.
Beyond WhatLiesBeyond() {
    if (GameMgr::Instance && GameMgr::Instance->IsBossMode) return Beyond::End;
    const int wave = CurrentRecord().Wave;
    if (CurrentBattleType() == BattleType::abyss)
        return wave >= AbyssData::MaxWave ? Beyond::End : wave + 1 == AbyssData::MaxWave ? Beyond::Boss : Beyond::Wave;
    if (wave >= Count(CurrentWaves())) return Beyond::End;
    return At(CurrentWaves(), wave).is_boss ? Beyond::Boss : Beyond::Wave;
}

} // namespace

void Portal::OnStart() {
    const Beyond next = WhatLiesBeyond();
    ObjNormal->SetActive(next == Beyond::Wave);
    ObjBoss->SetActive(next == Beyond::Boss);
    ObjComplete->SetActive(next == Beyond::End);
}

void Portal::OnTriggerEnter(Collider& other) {
    const Ref<CircleCollider> entrance = GetComponent<CircleCollider>();
    if (!entrance->IsEnabled() || other.Layer() != Entity::GameConstant::LayerHero || !other.GetComponent<JHero>())
        return;
    entrance->SetEnabled(false);
    GameMgr::Instance->RunPortal(false);
}
