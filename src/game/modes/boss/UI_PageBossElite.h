// The page of the elite boss.
#pragma once

#include "engine/scene/Component.h"

class UI_PageBossElite : public Component {};
