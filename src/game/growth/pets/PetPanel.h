// What the pet screen's detail panel and the pet info popup show alike of a pet: its name, its level or "미획득", its
// piece gauge, and its rarity and element, taken from its icon.
#pragma once

#include "base/data/Shared.h"

class Image;
class Text;
class TableRow;
class UI_Gauge;
class UI_IconPet;
struct Pet;

namespace PetPanel {

// Redraws the icon from the record when the pet is owned. Gives the pieces that its level needs, 0 when not owned.
int ShowBase(UI_IconPet& icon, const Shared<Pet>& pet, const TableRow& row, Text& name, Text& level, UI_Gauge& gauge,
             Image& rarity, Image& element);

} // namespace PetPanel
