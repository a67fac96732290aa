// The "type" of the costume table: made from equipment, made from materials, or sold and awarded.
#pragma once

#include "base/data/Enum.h"

ENUM(CostumeType, normal, material, special)
