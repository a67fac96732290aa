#pragma once

#include <string_view>

// Marks a body still to be written. Logs one warning a name and never throws; the function then returns its neutral
// value and runs any continuation that it was given.
void NotBuilt(std::string_view name);
