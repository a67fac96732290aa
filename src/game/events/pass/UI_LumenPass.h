// The season pass screen: its reward pages and the marks of what can be claimed.
#pragma once

#include "game/framework/Singleton.h"

class UI_LumenPass : public Singleton<UI_LumenPass> {
public:
    // Draws the page of the tab that is shown, and the gauge, again.
    void RefreshPassPanel();
    // Draws the tabs' claim marks and the lobby's pass mark again.
    void RefreshCheckMark();
};
