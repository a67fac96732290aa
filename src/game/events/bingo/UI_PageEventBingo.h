// The page of the bingo event.
#pragma once

#include "engine/scene/Component.h"

class UI_PageEventBingo : public Component {
public:
    static constexpr int BingoBoardSize = 5;
};
