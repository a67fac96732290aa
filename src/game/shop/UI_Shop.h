// The shop.
#pragma once

#include "game/framework/Singleton.h"

class Value;

class UI_Shop : public Singleton<UI_Shop> {
public:
    // Adds "equipments" to the request that grants a package, if that comes with equipment.
    static void SetPackageItemToPacket(int pid, const Value& datas);
};
