#pragma once

#include "server/player/Profile.h"

namespace Server::Attendance {

// At the first login of a day in Korea the next day of each attendance opens, unless one is still waiting to be
// collected: a day that is missed is not kept. The beginner's seven days end with the seventh.
void OpenToday(Profile& player);

} // namespace Server::Attendance
