// Changes scenes behind a fade. Every scene carries one: that of the scene being left covers the screen and loads the
// next, whose own JScene uncovers it. The overlay blocks all input for as long as it exists.
#pragma once

#include "base/math/Color.h"
#include "game/framework/Singleton.h"

class UI_Gauge;

using JSceneDelegate = Action<>;

class JScene : public Singleton<JScene> {
public:
    float m_faderDuration = 0.5f;
    Color m_faderColor = Color::Black;
    int m_renderOrder = 9999;
    // Leave this scene at once, without an overlay.
    bool DontFadeOut = false;
    int SkipFrameBeforeFadein = 0;
    // Fade in by the physics step, so that long first frames do not swallow the fade.
    bool UseFixedDeltaTime = false;
    // Without it the scene stays covered until it calls _StartFadeIn.
    bool AutoFadeIn = true;
    bool m_isOnLoading = false;
    Ref<UI_Gauge> m_loadingGauge;

    static std::string nextScene;
    // Every switch clears both; a scene sets them when it is created. The switcher itself runs only the first.
    static JSceneDelegate DoneFadeInCallback, DoneLoadingCallback;
    // Set on leaving a battle, so that the next fade-out ends the roots that otherwise survive loads.
    static bool RemoveHeroRoot, RemovePetRoot;

    void NextScene(std::string_view sceneName);
    // Only when the player is signed in. Always fades, and leaves the back-key stack alone.
    void NextSceneWithEnableAccount(std::string_view sceneName);
    void _StartFadeIn();

private:
    void OnStart() override;
    void OnUpdate() override;

    void StartFadeOut();
    void LoadBehindFader();
    Routine FadeOut();
    Routine FadeIn(Ref<SceneObject> fader);

    // The overlay of this scene's own fade-out.
    Ref<SceneObject> outgoingFader;
};
