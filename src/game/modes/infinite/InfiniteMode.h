#pragma once

#include "base/data/Enum.h"

// The endless modes that share one kind of page.
ENUM(InfiniteMode, infinite, dimension, event_mode, none)
