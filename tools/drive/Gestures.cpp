#include "drive/Gestures.h"

#include "drive/Driver.h"
#include "engine/input/Input.h"

namespace Gestures {

void Send(Driver& driver, const InputEvent& event) {
    Input::Push(event);
    driver.RunFrames();
}

void TapAt(Driver& driver, Vec2 point) {
    Send(driver, InputEvent::PointerDown(point));
    Send(driver, InputEvent::PointerUp(point));
    driver.RunFrames();
}

} // namespace Gestures
