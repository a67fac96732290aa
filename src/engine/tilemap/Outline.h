#pragma once

#include "base/math/Vector.h"

#include <vector>

// The borders of a set of cells, as closed loops of grid points with the cells on their left: counter-clockwise around
// an island, clockwise around a hole. Only corners are listed. Cell (x, y) spans the points (x, y) to (x + 1, y + 1).
std::vector<std::vector<Vec2Int>> TraceOutlines(const std::vector<Vec2Int>& cells);
