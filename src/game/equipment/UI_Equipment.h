// The equipment screen.
#pragma once

#include "engine/scene/Component.h"

class UI_Equipment : public Component {};
