// The page of the double boss.
#pragma once

#include "engine/scene/Component.h"

class UI_PageBossDouble : public Component {};
