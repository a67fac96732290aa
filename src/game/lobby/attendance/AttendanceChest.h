// What both attendance boards do when a day pays in equipment: keep it, and show it coming out of a legendary chest.
#pragma once

#include "engine/scene/Callback.h"

class Value;

namespace AttendanceChest {

// Loads the chest's template while the board opens, so that a claim does not wait for it.
void Preload();

// Takes in the reply's equipment and opens the chest that shows it; `closed` follows the chest's closing.
void Open(const Value& equipments, const Completion<>& closed);

} // namespace AttendanceChest
