// The laboratory's conversion, disassembly and reset panels: each holds a workshop page and, when prepared, empties
// its choice, fills its list and writes the laboratory's own wording into its left side.
#pragma once

#include "game/lab/UI_PageLab.h"

class UI_PageEquipConvert;
class UI_PageEquipDisassemble;
class UI_PageEquipment;

class UI_PageLab_Conversion : public UI_PageLab {
public:
    Ref<UI_PageEquipConvert> PageEquip;

    void InitLabPannel(int idx) override;

protected:
    void OnCreate() override;
};

class UI_PageLab_Disassemble : public UI_PageLab {
public:
    Ref<UI_PageEquipDisassemble> PageEquip;

    void InitLabPannel(int idx) override;

protected:
    void OnCreate() override;
};

class UI_PageLab_reset : public Component {
public:
    Ref<UI_PageEquipment> PageEquip;

    void InitPannel();
};
