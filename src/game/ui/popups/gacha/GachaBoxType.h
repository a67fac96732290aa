#pragma once

#include "base/data/Enum.h"

// The kinds of chest.
ENUM(GachaBoxType, normal, special, package, lucky, pet)
