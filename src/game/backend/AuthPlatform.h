#pragma once

#include "base/data/Enum.h"

// The ways to sign in. annoy_platform is the anonymous guest.
ENUM(AuthPlatform, none, googleplay, gamecenter, email, facebook, ios_login_select, annoy_platform)
