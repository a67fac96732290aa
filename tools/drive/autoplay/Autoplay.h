#pragma once

#include <functional>

class Driver;

// A simple player, through real input: it finds its way into a chapter, fights, takes cards, walks into portals, picks
// map nodes and confirms results. An idle one moves only to enter portals. Returns whether the goal was met in time.
[[nodiscard]] bool Autoplay(Driver& driver, const std::function<bool()>& isGoalMet, float seconds, bool isIdle);
