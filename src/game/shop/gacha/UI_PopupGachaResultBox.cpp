/*
 * Takes the calls that would show one result of a draw, such as an item, a pet with its gauge, a
 * grade or a bonus. Each hands its own name to NotBuilt and uses none of its arguments, while
 * creation and hiding do nothing.
 */
#include "game/shop/gacha/UI_PopupGachaResultBox.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_PopupGachaResultBox, Component)

void UI_PopupGachaResultBox::ShowItemInfo(const Shared<EquipData>&) { NotBuilt("UI_PopupGachaResultBox::ShowItemInfo"); }
void UI_PopupGachaResultBox::ShowPetDataInfo(const Shared<Pet>&, int, int, int, bool) {
    NotBuilt("UI_PopupGachaResultBox::ShowPetDataInfo");
}
void UI_PopupGachaResultBox::ShowGradeObject(int) { NotBuilt("UI_PopupGachaResultBox::ShowGradeObject"); }
void UI_PopupGachaResultBox::SetGauge(const Shared<Pet>&, int, int, int, int) { NotBuilt("UI_PopupGachaResultBox::SetGauge"); }
void UI_PopupGachaResultBox::MakePetSpine(int) { NotBuilt("UI_PopupGachaResultBox::MakePetSpine"); }
void UI_PopupGachaResultBox::ShowBonusMaginStone(int, float) { NotBuilt("UI_PopupGachaResultBox::ShowBonusMaginStone"); }
void UI_PopupGachaResultBox::OnCreate() {}
void UI_PopupGachaResultBox::OnHide() {}
