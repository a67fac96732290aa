// Level reset: an enhanced item goes back to level 0 and the gold and magic stones spent on its levels come back.
// The equipment screen's reset tab, and the laboratory's reset panel.
#pragma once

#include "game/equipment/workshop/UI_PageEquipment.h"

class UI_PageEquipReset : public UI_PageEquipment {
public:
    Ref<Text> TextMainTitle;
    Ref<Text> TextDisassembleStone_Head, TextDisassembleStone_Armor, TextDisassembleStone_Weapon,
        TextDisassembleStone_Wing, TextDisassembleStone_Ring, TextDisassembleGold;
    Ref<SceneObject> ObjDisassembleStone_Head, ObjDisassembleStone_Weapon, ObjDisassembleStone_Armor,
        ObjDisassembleStone_Wing, ObjDisassembleStone_Ring, ObjDisassembleGold;

    void InitTransText() override;
    void SetButtonsCallback() override;
    EquipList GetTargetMainList() override;
    void RefreshChangeSelectIcon(const Ref<UI_IconEquipment>& icon) override;
    void RunAction() override;

    void RefreshResetStone();
    void ResetResult(const Value& data);
};
