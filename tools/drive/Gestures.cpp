/*
 * Pushes input events for the game: Send and TapAt also run the frames that take them in, while
 * the Queue functions leave that to the caller.
 */
#include "drive/Gestures.h"

#include "drive/Driver.h"
#include "engine/input/Input.h"

namespace Gestures {

void Send(Driver& driver, const InputEvent& event) {
    Input::Push(event);
    driver.RunFrames();
}

// Takes three frames: one for the press, one for the release and one after it.
void TapAt(Driver& driver, Vec2 point) {
    Send(driver, InputEvent::PointerDown(point));
    Send(driver, InputEvent::PointerUp(point));
    driver.RunFrames();
}

void QueueTap(Vec2 point) {
    Input::Push(InputEvent::PointerDown(point));
    Input::Push(InputEvent::PointerUp(point));
}

void QueueKey(Key key) {
    Input::Push(InputEvent::KeyDown(key));
    Input::Push(InputEvent::KeyUp(key));
}

} // namespace Gestures
