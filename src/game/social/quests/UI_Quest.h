// The quest window, and the quest rules that screens all over the lobby ask about. The rules keep nothing: each call
// reads the table and the player's counters afresh.
#pragma once

#include "engine/scene/Component.h"

class Button;

class UI_Quest : public Component {
public:
    bool IsLobbyPopup = true;
    Ref<Button> ButtonClose;

    // The open quests: beginner quests first, then the most advanced, and today's done dailies last.
    static std::vector<int> GetQuestList(bool includeNormal, bool includeDaily, bool includeBeginner);
    // Looks at the first two of that list only.
    static bool HasTakableQuest(bool includeNormal, bool includeDaily, bool includeBeginner);
    static bool IsNewbieQuest(int qid) { return qid > 99000; }
    // Whether its target is reached, done or not. False for an unknown quest.
    static bool IsTakeable(int qid);
    // 0 when none is left.
    static int GetCurrentNewbieQid();
    // 0 also unless it is ready to be taken (true) or still in progress (false).
    static int GetCurrentNewbieQid(bool takable);
    // Empty for an unknown quest.
    static std::string GetQuestTitle(int qid);
};
