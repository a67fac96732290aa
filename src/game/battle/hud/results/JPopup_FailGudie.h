// Tells a player who has lost a chapter which ways to grow stronger are open to him.
#pragma once

#include "game/ui/popups/JPopup.h"

class JPopup_FailGudie : public JPopup {
public:
    // Whether he can afford any upgrade right now.
    static bool GetIsGudied();
};
