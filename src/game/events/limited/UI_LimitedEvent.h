// The hub of the limited-time events.
#pragma once

#include "game/framework/Singleton.h"

class UI_LimitedEvent : public Singleton<UI_LimitedEvent> {
public:
    void RefreshCheckMark();
};
