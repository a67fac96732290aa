#pragma once

#include "base/data/Enum.h"

// The battle modes beside the chapter run.
ENUM(SelectedMode, abyss, infinite, elite, double_mode, world, dimension, mircale)
