/*
 * Leads from one scene to the next in two halves, run by two different JScene objects. The leaving
 * one stores the target, raises an overlay to full cover and loads behind it. The arriving one
 * finds that overlay by name in its first update, fades it away and then runs DoneFadeInCallback.
 * The kept overlay and the static members carry the switch across the load.
 */
#include "game/framework/scenes/JScene.h"

#include "base/Hooks.h"
#include "base/StaticReset.h"
#include "base/math/Numeric.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "game/framework/JConfig.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/sound/JSoundMgr.h"

COMPONENT(JScene, Component, m_faderDuration, m_faderColor, m_renderOrder, DontFadeOut, SkipFrameBeforeFadein,
          UseFixedDeltaTime, AutoFadeIn, OPTIONAL(m_loadingGauge))

namespace {

// Serves both as the template's path and as the name by which the arriving scene looks up the
// overlay, so the two must stay equal.
constexpr const char* FaderName = "Fader";

// Test builds play their own battle scenes.
std::string_view SceneForThisBuild(std::string_view name) {
    if (name != "Game3" || !JConfig::Instance) return name;
    return JConfig::Instance->IsTestDev ? "Game_test" : JConfig::Instance->IsTestDodge ? "Game_test_dodge" : name;
}

// Has to run before the load: the next scene sets its callbacks when it is created, and clearing
// them later would wipe those.
void SetTarget(std::string_view sceneName) {
    JScene::DoneLoadingCallback = JScene::DoneFadeInCallback = nullptr;
    JScene::nextScene = sceneName;
}

void ClearTemporaryTemplates() {
    if (JPreloader::Instance) JPreloader::Instance->ClearTempReserved();
}

} // namespace

std::string JScene::nextScene;
JSceneDelegate JScene::DoneFadeInCallback, JScene::DoneLoadingCallback;
STATIC_RESET(SetTarget(""))

void JScene::OnStart() {
    m_isOnLoading = true;
    if (const Ref<JSoundMgr> sound = JSoundMgr::Instance()) sound->PlayBGMByScene();
}

void JScene::OnUpdate() {
    // Uses up the flag from OnStart, so the rest runs once, in the first update.
    if (!std::exchange(m_isOnLoading, false)) return;
    if (m_loadingGauge && JPreloader::Instance &&
        HOOK_IS_FILLED(JScene::ShowLoadingProgress, "UI_Gauge.cpp", "the loading bar stands still"))
        ShowLoadingProgress(*m_loadingGauge, JPreloader::Instance->GetPercentage());
    if (AutoFadeIn) _StartFadeIn();
}

void JScene::NextScene(std::string_view sceneName) {
    SetTarget(SceneForThisBuild(sceneName));
    if (DontFadeOut) {
        Scenes::Load(nextScene);
        ClearTemporaryTemplates();
    } else
        StartFadeOut();
    if (JHardwareKeyListener::Instance) JHardwareKeyListener::Instance->Init();
}

void JScene::NextSceneWithEnableAccount(std::string_view sceneName) {
    if (!HOOK_IS_FILLED(JScene::IsSignedIn, "JAuth.cpp", "the scene stays, as for a player not signed in") ||
        !IsSignedIn())
        return;
    // The name is taken as it is, without the test builds' replacement that NextScene makes.
    SetTarget(sceneName);
    StartFadeOut();
}

void JScene::StartFadeOut() {
    // A second overlay could outlast the one that the next scene fades away. The running fade takes the new target.
    if (outgoingFader) return;
    outgoingFader = Instantiate(Templates::Load(FaderName));
    outgoingFader->GetComponent<Canvas>()->Order = m_renderOrder;
    outgoingFader->FindInChildren<Image>()->Color = m_faderColor;
    StartRoutine(FadeOut());
}

Routine JScene::FadeOut() {
    const Ref<CanvasGroup> cover = outgoingFader->GetComponent<CanvasGroup>();
    cover->Alpha = 0;
    // Unscaled time lets the fade finish in a paused game. With a duration of 0.5, a frame of
    // 0.125 s adds 0.25, so four such frames cover the screen.
    while (cover->Alpha < 1) {
        co_await NextFrame();
        cover->Alpha = Min(cover->Alpha + Time::UnscaledDelta / m_faderDuration, 1);
    }
    LoadBehindFader();
}

void JScene::LoadBehindFader() {
    // A scene left while paused would hand on a scale of 0, and a fade-in by Time::Delta would
    // then never advance.
    Time::Scale = 1;
    // The overlay that this scene came in under may still be there, and nobody would be left to remove it.
    if (const Ref<SceneObject> oldest = Scenes::Find(FaderName); oldest != outgoingFader) Destroy(oldest);
    // Without this the load would take the overlay along, and the next scene would find nothing to
    // fade away.
    Scenes::KeepAcrossLoads(*outgoingFader);
    Scenes::Load(nextScene);
    if (HOOK_IS_FILLED(JScene::AfterLoad, "Root_Hero.cpp", "the battle's figures stay when asked to go")) AfterLoad();
    ClearTemporaryTemplates();
}

void JScene::_StartFadeIn() {
    const Ref<SceneObject> fader = Scenes::Find(FaderName);
    // An overlay of this scene's own means that it is already leaving, so it must not be
    // uncovered. Then, as with no overlay at all, the callback runs at once.
    if (fader && fader != outgoingFader)
        StartRoutine(FadeIn(fader));
    else
        DoneFadeInCallback();
}

Routine JScene::FadeIn(Ref<SceneObject> fader) {
    const Ref<CanvasGroup> cover = fader->GetComponent<CanvasGroup>();
    for (int frame = 0; frame < Max(SkipFrameBeforeFadein, 1); ++frame)
        co_await NextFrame();
    cover->Alpha = 1;
    while (cover->Alpha > 0) {
        co_await NextFrame();
        // With a duration of 0.5, a first frame of 0.6 s takes off 1.2 and ends the fade in one
        // step; a fixed step takes off the same small share each frame.
        cover->Alpha = Max(cover->Alpha - (UseFixedDeltaTime ? Time::PhysicsStep : Time::Delta) / m_faderDuration, 0);
    }
    Destroy(fader);
    DoneFadeInCallback();
}
