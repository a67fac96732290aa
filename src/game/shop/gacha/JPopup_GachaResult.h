#pragma once

#include "base/OrderedMap.h"
#include "game/shop/gacha/GachaBoxType.h"
#include "game/ui/popups/JPopup.h"

struct GachaPet {
    int puid = 0;
    int exp = 0; // pieces
};

// Opens a chest and shows what came out. Its maker fills the fields before it starts.
class JPopup_GachaResult : public JPopup {
public:
    GachaBoxType BoxType = GachaBoxType::normal;
    std::vector<std::string> EquipmentIds;
    std::vector<GachaPet> petItems;
    // From pet id to pieces.
    OrderedMap<int, int> DicPetData;
    int MagicPowerStone = 0;
    // Each line is a kind, where it has one, and an amount.
    std::vector<std::vector<int>> AddItemList;
    bool ShuffleOrder = false;
};
