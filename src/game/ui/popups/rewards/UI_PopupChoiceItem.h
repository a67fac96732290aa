#pragma once

#include "game/ui/popups/JPopup.h"

struct EquipData;

// Spends a choice ticket: it offers every kind of equipment of one part at one grade, and rolls the one chosen.
class UI_PopupChoiceItem : public JPopup {
public:
    using Chosen = Action<const Shared<EquipData>&>;

    Ref<SceneObject> Contents;

    // A `targetpos` of -1 offers all parts.
    void InitChoiceEquipment(int targetGrade, int targetpos, const Chosen& callback);

private:
    void OnCreate() override;

    void Confirm(int eid);
    void Choose(int eid);

    int grade = 0;
    Chosen onChosen;
};
