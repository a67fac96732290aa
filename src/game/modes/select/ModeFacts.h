// What tells the battle modes apart on the mode select page.
#pragma once

#include "game/modes/select/SelectedMode.h"
#include "game/player/profile/MenuNotificationType.h"

struct ModeFacts {
    const char* Title;
    int UnlockDiff, UnlockChapter; // the chapter whose clear opens it
    MenuNotificationType NewMark;

    static const ModeFacts& Of(SelectedMode mode);
    bool IsUnlocked() const;
};
