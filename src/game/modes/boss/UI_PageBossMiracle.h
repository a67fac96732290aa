// The page of the miracle dungeon.
#pragma once

#include "engine/scene/Component.h"

class UI_PageBossMiracle : public Component {};
