// The workshop page that exchanges an item for another of the same grade.
#pragma once

#include "base/Shared.h"
#include "engine/scene/Component.h"

struct EquipData;

class UI_PageEquipExchange : public Component {
public:
    using Exchanged = Action<const Shared<EquipData>&>;

    // Spends an exchange ticket of that grade; calls back with the item received, once the exchange has succeeded.
    void InitChangeEquip(int targetGrade, const Exchanged& callback);
};
