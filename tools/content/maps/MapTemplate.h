// Writes a map as a template that inherits Map/base, dressed in one of the tile sets of art/tiles/.
#pragma once

#include "content/maps/Population.h"

std::string WriteMapTemplate(const Terrain& terrain, const Population& population, const std::string& tileSet,
                             RandomGenerator& random);
