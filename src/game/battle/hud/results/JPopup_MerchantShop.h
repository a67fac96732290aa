// The shop of the merchant on the battlefield.
#pragma once

#include "game/ui/popups/JPopup.h"

class Missile_Merchant;

class JPopup_MerchantShop : public JPopup {
public:
    Ref<Missile_Merchant> ParentMissile;
};
