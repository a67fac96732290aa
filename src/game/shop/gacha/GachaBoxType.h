#pragma once

#include "base/Enum.h"

// The kinds of chest.
ENUM(GachaBoxType, normal, special, package, lucky, pet)
