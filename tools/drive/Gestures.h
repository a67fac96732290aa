#pragma once

#include "base/Vector.h"

class Driver;
struct InputEvent;

// What a player's hand does, as the events that a window would send.
namespace Gestures {

// Takes one frame.
void Send(Driver& driver, const InputEvent& event);
void TapAt(Driver& driver, Vec2 screenPoint);

} // namespace Gestures
