#pragma once

#include "engine/scene/Ref.h"

#include <map>
#include <string_view>

// The buttons that lead onward from whatever is on the screen. Of several equally good ones each tap of that kind takes
// the next, which gets past a choice that needs several picks. The choice goes by the taps made, never by when they are
// made, so that a screen that comes up a few frames sooner or later is answered alike.
class WayOn {
public:
    // The button to tap next, if one can be reached; it is counted as tapped.
    Ref<SceneObject> Next();

private:
    Ref<SceneObject> OneOf(std::string_view names);

    // How many buttons of each kind were tapped.
    std::map<std::string_view, int> taps;
};
