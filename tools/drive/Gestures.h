#pragma once

#include "base/math/Vector.h"
#include "engine/input/Key.h"

class Driver;
struct InputEvent;

// What a player's hand does, as the events that a window would send.
namespace Gestures {

// Takes one frame.
void Send(Driver& driver, const InputEvent& event);
void TapAt(Driver& driver, Vec2 screenPoint);

// A tap, or a key's press and release, queued for the next frame without running it, so that several land in one.
void QueueTap(Vec2 screenPoint);
void QueueKey(Key key);

} // namespace Gestures
