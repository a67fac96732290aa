#include "game/shop/UI_Shop.h"

#include "base/NotBuilt.h"

void UI_Shop::SetPackageItemToPacket(int, const Value&) {
    NotBuilt("UI_Shop::SetPackageItemToPacket");
}
