#pragma once

#include "engine/scene/Component.h"

// The icon of a material or reward of the miracle event.
class UI_IconEventMiracleItem : public Component {
public:
};
