#pragma once

#include <functional>
#include <string>

// Does the work in a copy of this process, waits for it, and returns the work's answer. Throws with the work's own
// message when that threw, and also when the copy crashed.
std::string RunInChildProcess(const std::function<std::string()>& work);
