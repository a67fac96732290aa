// Changes scenes behind a fade. Every scene carries one: that of the scene being left covers the screen and loads the
// next, whose own JScene uncovers it. The overlay blocks all input for as long as it exists.
#pragma once

#include "base/math/Color.h"
#include "game/framework/Singleton.h"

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
    // The loading bar, whose gauge ShowLoadingProgress fills with the preloader's progress.
    Ref<SceneObject> m_loadingGauge;

    static std::string nextScene;
    // Every switch clears both; a scene sets them when it is created. The switcher itself runs only the first.
    static JSceneDelegate DoneFadeInCallback, DoneLoadingCallback;
    // What the game above answers. While one is empty: the loading bar stays as it is, nothing runs after a load,
    // and the player counts as not signed in.
    // The gauge widgets fill in how a loading bar shows a share from 0 to 1.
    static inline void (*ShowLoadingProgress)(SceneObject& gauge, float percentage) = nullptr;
    // Runs after each load behind a fade; the battle fills it in to end the roots that survive loads once it is left.
    static inline void (*AfterLoad)() = nullptr;
    // Whether the player is signed in; the sign-in fills it in.
    static inline bool (*IsSignedIn)() = nullptr;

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
