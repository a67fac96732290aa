#include "game/battle/hud/results/JPopup_MerchantShop.h"

#include "engine/scene/Reflect.h"

COMPONENT(JPopup_MerchantShop, JPopup)
