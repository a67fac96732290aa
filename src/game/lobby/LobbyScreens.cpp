#include "game/lobby/LobbyScreens.h"

#include "game/framework/BookingMgr.h"
#include "game/help/HelpMgr.h"
#include "game/player/events/JEventData.h"

namespace LobbyScreens {

bool IsQuestChecked(const std::string& key) {
    return JEventData::Instance && JEventData::Instance->GetCheckQuest(key);
}

void AttachFingerLater(const Ref<SceneObject>& parent, std::optional<int> extraFinger) {
    constexpr float SettleTime = 0.6f;
    const auto fingerOf = [extraFinger](HelpMgr& help) {
        return extraFinger ? help.TutorialFingers.at(*extraFinger) : help.TutorialFinger;
    };
    // The finger moves on only from where it was put: a screen opened in the meantime may have put it on a control
    // of its own, and taking it from there would leave that screen without it.
    const Ref<HelpMgr> help = HelpMgr::Instance;
    const Ref<SceneObject> finger = help ? fingerOf(*help) : Ref<SceneObject>();
    const Ref<SceneObject> placedOn = finger ? finger->Parent() : Ref<SceneObject>();
    const auto attach = [parent, fingerOf, placedOn] {
        const Ref<HelpMgr> help = HelpMgr::Instance;
        if (!parent || !help) return;
        const Ref<SceneObject> finger = fingerOf(*help);
        if (finger && finger->Parent() == placedOn) finger->SetParent(parent);
    };
    BookingMgr::Instance->Add({nullptr, attach}, SettleTime);
}

} // namespace LobbyScreens
