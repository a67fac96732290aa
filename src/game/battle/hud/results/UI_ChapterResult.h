// The result of a whole chapter run.
#pragma once

#include "engine/scene/Component.h"

class UI_ChapterResult : public Component {};
