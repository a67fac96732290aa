/*
 * Gives the mode screens their shared steps: the click sound, the wing check and its floating
 * price, the fade, the way back to the lobby and the carousel's scale. The functions keep no state
 * and reach the lobby, the popups and the player through their singletons.
 */
#include "game/modes/ModeScreens.h"

#include "base/math/Numeric.h"
#include "engine/frame/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/CanvasGroup.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/lobby/help/UI_LobbyInfo.h"
#include "game/player/events/Quests.h"
#include "game/player/profile/JUser.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_Mover.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "rules/events/BeginnerQuests.h"
#include <cmath>

namespace ModeScreens {

Action<> Clicking(const Action<>& action) {
    return {nullptr, [action] {
                Ui::ClickSound();
                action();
            }};
}

bool HasWings(int wings) {
    return JPopupMgr::CheckEnergyPopup(wings, [] { UI_TopBar::UpdateWithAniForced(BuyType::Energy); });
}

void FloatCost(UI_Mover& effect, const SceneObject& from) {
    // Stops a drift left from an earlier press; otherwise its fade would go on working against the
    // alpha reset below.
    effect.StopAllRoutines();
    effect.Object().SetActive(true);
    effect.GetComponent<CanvasGroup>()->Alpha = 1;
    effect.SetPosition(from.Position() + Vec3(0, 0.5f));
    effect.MoveTo(from.Position() + Vec3(0, 3), 3);
    effect.OpacityTo(0, 1.5f);
}

// Each frame's step counts, the first one included, so that the screen is never drawn fully transparent.
Routine FadeIn(Ref<CanvasGroup> group, float duration) {
    float alpha = 0;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta;
        alpha = Min(alpha + Time::Delta / duration, 1.f);
        group->Alpha = alpha;
        co_await NextFrame();
    }
    // Evens out rounding, and covers a duration of 0, where the loop never runs and nothing is
    // divided.
    group->Alpha = 1;
}

void RestoreLobby() {
    if (!UI_LobbyMain::Instance || Scenes::IsLoading()) return;
    UI_LobbyMain::Instance->SetTutorial();
    UI_LobbyMain::Instance->InitButtonCallbackDungeon();
}

void OpenAttributeInfo() {
    Ui::ClickSound();
    JPopupMgr::Instance->MakeAttributeInfoPopup();
}

void OpenLobbyInfo(InfoIndex page, const Ref<SceneObject>& parent) {
    if (!UI_LobbyMain::Instance) return;
    const Ref<SceneObject> window = Instantiate(UI_LobbyMain::Instance->ResPopupLobbyInfo, parent);
    if (const Ref<UI_LobbyInfo> info = window->GetComponent<UI_LobbyInfo>()) info->Init(page);
}

bool IsAbyssTutorialDue() {
    // The lead ends once the first floor's quest is takeable, even if the abyss quest is still
    // current.
    return JUser::Instance->MaxStage_Normal >= 1 && Quests::GetCurrentNewbieQid(false) == BeginnerQuests::Abyss &&
           !Quests::IsTakeable(BeginnerQuests::AbyssFirstFloor);
}

Vec3 CarouselScale(float curPos, float basePos, float baseOffset) {
    // Loses 0.3 per baseOffset of distance, capped at 1: in the middle 1.05 becomes 1, half an
    // offset away gives 0.9, a full one 0.75. baseOffset must not be 0.
    const float scale = Min(1.05f - 0.3f * std::abs(curPos - basePos) / baseOffset, 1.f);
    return {scale, scale, 1};
}

} // namespace ModeScreens
