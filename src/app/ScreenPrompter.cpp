/*
 * Shows each prompt as a template over the game and passes the player's choice back through a
 * callback. A request goes through Show, which puts the template on a canvas of its own and hands
 * it the answer. From then on SystemPrompt holds the game still until Close takes the prompt down
 * and runs the answer. The ad adds a countdown that ends in the same Close.
 */
#include "app/ScreenPrompter.h"

#include "base/math/Numeric.h"
#include "engine/frame/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/text/OrvikTrans.h"

// Stands in for a screen of the phone's own: the game beneath is paused, the back key answers no, and Enter presses
// its Yes where it has one.
class SystemPrompt : public Component {
public:
    Ref<Text> TextProduct, TextPrice;
    Ref<Button> ButtonYes;
    Prompter::Answer Answer;

    void Close(bool yes) {
        // The answer runs once at most: the exchange empties the member before the call, so a
        // second Close, even one from within the answer, returns here.
        if (!Answer) return;
        Destroy(Object().Root());
        std::exchange(Answer, {})(yes);
    }

protected:
    void OnUpdate() override {
        if (Input::WasButtonReleased("Back")) return Close(false);
        if (ButtonYes && Input::WasButtonPressed("Confirm")) ButtonYes->Press();
    }

private:
    void OnCreate() override {
        gameSpeed = std::exchange(Time::Scale, 0);
        if (JHardwareKeyListener::Instance)
            wasBackKeyLocked = std::exchange(JHardwareKeyListener::Instance->IsLocked, true);
    }

    void OnDestroy() override {
        // Undoes only the prompt's own 0; a speed that something else has set meanwhile stays.
        if (Time::Scale == 0) Time::Scale = gameSpeed;
        if (JHardwareKeyListener::Instance) JHardwareKeyListener::Instance->IsLocked = wasBackKeyLocked;
    }

    float gameSpeed = 1;
    bool wasBackKeyLocked = false;
};
COMPONENT(SystemPrompt, Component, OPTIONAL(TextProduct), OPTIONAL(TextPrice), OPTIONAL(ButtonYes), METHOD(Close))

// Counts down and then closes by itself. Leaving early forfeits the reward.
class PlaceholderAdScreen : public SystemPrompt {
public:
    Ref<Image> Bar;
    Ref<SceneObject> Rays;
    Ref<Text> TextCountdown;
    float Seconds = 5;

private:
    void OnUpdate() override {
        constexpr float DegreesPerSecond = -20;
        SystemPrompt::OnUpdate();
        // The prompt has set Time::Scale to 0, so the countdown must run on unscaled time.
        elapsed += Time::UnscaledDelta;
        Bar->SetFillAmount(Clamp01(elapsed / Seconds));
        Rays->SetLocalRotation(elapsed * DegreesPerSecond);
        // With 5 seconds and 1.5 elapsed, the bar stands at 0.3 and the text says 4. Max keeps the
        // text at 1 in the last frame, when nothing is left.
        TextCountdown->SetText(OrvikTrans::Str("{0}초 후 보상 지급", Max(CeilToInt(Seconds - elapsed), 1)));
        // If the back key has closed the ad in this same frame, the answer is already spent and
        // this does nothing.
        if (elapsed >= Seconds) Close(true);
    }

    float elapsed = 0;
};
COMPONENT(PlaceholderAdScreen, SystemPrompt, Bar, Rays, TextCountdown, Seconds)

namespace {

Ref<SystemPrompt> Show(std::string_view path, Prompter::Answer answer) {
    constexpr int AboveEverything = 20'000;
    SceneObject& canvas = Canvas::CreateOverlay("SystemPrompt", AboveEverything)->Object();
    // Without this, a scene load beneath the prompt could take it down before it has answered.
    Scenes::KeepAcrossLoads(canvas);
    const Ref<SystemPrompt> prompt = Instantiate(Templates::Load<SystemPrompt>(path), canvas);
    prompt->Answer = std::move(answer);
    return prompt;
}

} // namespace

void ScreenPrompter::AskToBuy(const std::string& productName, const std::string& price, Answer bought) {
    const Ref<SystemPrompt> sheet = Show("System/store_sheet", std::move(bought));
    // An empty name leaves the text that the template came with.
    if (!productName.empty()) sheet->TextProduct->SetText(OrvikTrans::Str(productName));
    sheet->TextPrice->SetText(price);
}

void ScreenPrompter::PlayAd(Answer watchedToTheEnd) {
    Show("System/placeholder_ad", std::move(watchedToTheEnd));
}

void ScreenPrompter::AskForConsent(Answer consented) {
    Show("System/consent_form", std::move(consented));
}
