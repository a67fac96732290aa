#pragma once

#include "game/ui/popups/JPopup.h"

struct EquipData;

// Asks before a ring is exchanged, showing what is given and what comes back.
class JPopup_Exchange : public JPopup {
public:
    Ref<Text> Content_1, Content_2;
    Ref<UI_IconEquipment> OriginEquip, TargetEquip;

    void InitExchange(const Shared<EquipData>& ori, const Shared<EquipData>& tar);
};
