#include "game/battle/missiles/enemy/support/Missile_Merchant.h"

#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/hud/results/JPopup_MerchantShop.h"
#include "game/ui/UI_Root.h"

COMPONENT(Missile_Merchant, Missile, ResPopup)

void Missile_Merchant::Collision() {
    if (!state.IsFirstFrame()) return;
    const Ref<JPopup_MerchantShop> shop = Instantiate(ResPopup, UI_Root::Root);
    shop->ParentMissile = this;
    GameMgr::Instance->PauseAllObjects(true, /*isSoftPause=*/false);
    shop->ClosedAction.Add([] {
        if (GameMgr::Instance) GameMgr::Instance->PauseAllObjects(false, /*isSoftPause=*/false);
    });
}

void Missile_Merchant::TryToDestroy() {
    // The launcher goes first: its end asks the merchant for another state, which would replace a pending death.
    const auto merchant = Parent;
    CheckParentAndDestroyForced(false);
    merchant->SetHp(0);
    merchant->ChangeCharState(CharState::dying);
}
