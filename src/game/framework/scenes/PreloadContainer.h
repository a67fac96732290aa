#pragma once

#include "base/data/Enum.h"

// How long the preloader holds a template: for the whole run (popups), until the battle ends, until the scene changes,
// or for the whole run again (enemies and missiles prepared ahead of a battle).
ENUM(PreloadContainer, common, ingame, temp, enemy)
