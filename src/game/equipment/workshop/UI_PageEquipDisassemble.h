// Disassembly: up to six unworn items of grade 4 or lower break into gold and the magic stones of their parts, with a
// preview of the refund. The laboratory's disassembly panel drives it.
#pragma once

#include "game/equipment/workshop/UI_PageEquipment.h"

class UI_PageEquipDisassemble : public UI_PageEquipment {
public:
    Ref<Text> TextDisassembleStone_Head, TextDisassembleStone_Armor, TextDisassembleStone_Weapon,
        TextDisassembleStone_Wing, TextDisassembleStone_Ring, TextDisassembleGold;
    Ref<SceneObject> ObjDisassembleStone_Head, ObjDisassembleStone_Weapon, ObjDisassembleStone_Armor,
        ObjDisassembleStone_Wing, ObjDisassembleStone_Ring, ObjDisassembleGold;
    std::vector<Ref<UI_IconEquipment>> TargetItemIcon;
    std::vector<std::string> ListTargetItemId;
    int MaxDisassembleNum = 6;

    void InitTransText() override;
    EquipList GetTargetMainList() override;
    void SelectTargetMainItem(const Ref<UI_IconEquipment>& selectedIcon) override;
    void DeselectTargetMainItem(const Ref<UI_IconEquipment>& selectedIcon) override;
    void RefreshChangeSelectIcon(const Ref<UI_IconEquipment>& icon) override;
    void RunAction() override;

    void RefreshSelectIcon();
    void RefreshDisassembleStone();
    void DisassembleResult(const Value& data);
};
