// Schedules the local notifications: a free chest is ready, stamina is full, the season pass is about to end.
#pragma once

#include "game/framework/Singleton.h"

class OrvikNotification : public SingletonAllTime<OrvikNotification> {
public:
    // Works out anew from the player's timers when each is due.
    void UpdateAllNotifyTime();
};
