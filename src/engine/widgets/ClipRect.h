#pragma once

#include "engine/scene/Component.h"

// Whatever lies below its object is seen and touched only inside the object's rectangle.
class ClipRect : public Component {};
