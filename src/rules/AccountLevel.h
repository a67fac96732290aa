// The player's experience curve.
#pragma once

namespace AccountLevel {

// The experience that leads from a level to the next. The curve steepens at level 100.
int NeedExp(int level);

} // namespace AccountLevel
