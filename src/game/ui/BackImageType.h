#pragma once

#include "base/data/Enum.h"

// Which overlay covers the screen while a server call is in flight.
ENUM(BackImageType, BaseBackImage, SmeltryImage, none)
