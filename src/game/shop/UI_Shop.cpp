#include "game/shop/UI_Shop.h"

#include "base/Value.h"
#include "game/backend/requests/ItemParams.h"
#include "game/player/equipment/Gacha.h"

#include <array>

namespace {

struct FixedItems {
    std::array<int, 4> Parts, Grades;
};

// The four items of each equipment package, part and grade by part and grade.
const FixedItems* FixedItemsOf(int pid) {
    static constexpr FixedItems Starter{{0, 1, 2, 3}, {3, 3, 4, 3}};
    static constexpr FixedItems Advanced{{0, 1, 2, 3}, {4, 4, 5, 4}};
    static constexpr FixedItems Rings{{4, 4, 4, 4}, {4, 4, 4, 5}};
    static constexpr FixedItems Necklaces{{5, 5, 5, 5}, {4, 4, 4, 5}};
    switch (pid) {
    case 2001:
    case 3001: return &Starter;
    case 2002:
    case 3002: return &Advanced;
    case 2201: return &Rings;
    case 2202: return &Necklaces;
    default: return nullptr;
    }
}

} // namespace

void UI_Shop::SetPackageItemToPacket(int pid, const Value& datas) {
    const FixedItems* fixed = FixedItemsOf(pid);
    if (!fixed) return;
    const Value items = Value::Array();
    for (size_t k = 0; k < fixed->Parts.size(); ++k)
        items.Push(Common::JNet::ItemToParam(*Common::Gacha::GachaSpecial(false, fixed->Grades[k], fixed->Parts[k])));
    datas.Add("equipments", items);
}
