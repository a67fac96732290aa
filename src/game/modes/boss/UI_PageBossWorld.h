// The page of the world boss.
#pragma once

#include "engine/scene/Component.h"

class UI_PageBossWorld : public Component {};
