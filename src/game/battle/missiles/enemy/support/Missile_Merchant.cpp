/*
 * Opens the shop on the first frame of the collision state, with the battle paused, and lets the
 * battle go on when the popup closes. TryToDestroy ends both the owner and the zone.
 */
#include "game/battle/missiles/enemy/support/Missile_Merchant.h"

#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/hud/results/JPopup_MerchantShop.h"
#include "game/ui/UI_Root.h"

COMPONENT(Missile_Merchant, Missile, ResPopup)

void Missile_Merchant::Collision() {
    if (!state.IsFirstFrame()) return;
    GameMgr::Instance->PauseAllObjects(true, /*isSoftPause=*/false);
    const Ref<JPopup_MerchantShop> shop = Instantiate(ResPopup, UI_Root::Root);
    shop->ParentMissile = this;
    // Captures nothing of the zone, so it works even if the zone is gone by the time the shop
    // closes.
    shop->ClosedAction.Add([] {
        if (GameMgr::Instance) GameMgr::Instance->PauseAllObjects(false, /*isSoftPause=*/false);
    });
}

void Missile_Merchant::TryToDestroy() {
    Parent->SetHp(0);
    Parent->ChangeCharState(CharState::dying);
    CheckParentAndDestroyForced(false);
}
