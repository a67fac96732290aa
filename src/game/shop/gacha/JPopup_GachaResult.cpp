#include "game/shop/gacha/JPopup_GachaResult.h"

#include "engine/scene/Reflect.h"

COMPONENT(JPopup_GachaResult, JPopup)
