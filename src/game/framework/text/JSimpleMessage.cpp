/*
 * Shows a short message as text on a box that fades in, stays and fades out. The public calls set
 * the look where they need one and pass through Present to the routine Show, which ends by
 * restoring the resting look with initMessage. Waits and fades run in real time, so messages also
 * work while the game is paused. Repeat goes through the same path again and again.
 */
#include "game/framework/text/JSimpleMessage.h"

#include "base/math/Numeric.h"
#include "engine/frame/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/layout/LayoutGroup.h"

COMPONENT(JSimpleMessage, Component, ImageBox, TextMessage, LargestBestFit)

namespace {

constexpr float TextOpacity = 0.9f;
// The first two are what the box reaches when shown, plain or stretched. The fade-out starts the
// box from the third, so it drops to 0.2 or less at once while the text fades evenly from 0.9.
constexpr float BoxOpacity = 0.35f, BandOpacity = 0.7f, FadingBoxOpacity = 0.2f;
// A full fade takes 1 / 3.3333333, or about 0.3 seconds.
constexpr float FadesPerSecond = 3.3333333f;
constexpr float RestingMargin = 10, StretchedMargin = 1000;
constexpr float WidescreenAspect = 1.7777778f;

} // namespace

void JSimpleMessage::OnStart() {
    // Taken before a message changes the size, as initMessage goes back to this value.
    FontSize = int(TextMessage->FontSize());
    SetVisible(false);
}

void JSimpleMessage::OnResize() {
    SetCanvasScalerMatch();
}

void JSimpleMessage::ShowMessage(const std::string& message, float yPos, float duration) {
    // Sets no look of its own and relies on the one that initMessage left: white, at the resting
    // size.
    Present(message, yPos, duration, 0, BoxOpacity);
}

void JSimpleMessage::ShowMessage(const std::string& message, Color color, float delayValue, float yPos, float duration,
                                 float fSizeMulit) {
    // The result must be an int: that picks the overload taking a size, while a float would call
    // this one again. A current size of 25 times 1.5 gives 37.
    ShowMessage(message, color, delayValue, yPos, duration, TruncateToInt(TextMessage->FontSize() * fSizeMulit));
}

void JSimpleMessage::ShowMessage(const std::string& message, Color color, float delayValue, float yPos, float duration,
                                 int fSize) {
    SetLook(color.WithAlpha(0), fSize, true);
    Present(message, yPos, duration, delayValue, BoxOpacity);
}

void JSimpleMessage::ShowMessage(const std::string& message, Color color, float delayValue, float yPos, float duration,
                                 int fSize, bool bestfit) {
    SetLook(color.WithAlpha(0), fSize, bestfit);
    SetStretched(true);
    Present(message, yPos, duration, delayValue, BandOpacity);
}

void JSimpleMessage::ShowMessageToCenter(const std::string& text) {
    constexpr float Duration = 1;
    constexpr int Size = 30;
    // Ends a running message or repetition. Its routine then never reaches its closing
    // initMessage, so that is called here to take back its look and padding.
    StopAllRoutines();
    initMessage();
    ShowMessage(text, Color::White, 0, Rect().Height() / 2, Duration, Size, false);
}

void JSimpleMessage::RepeatToastMessage(const std::string& message, float yPos) {
    RepeatToastMessageAddOpt(message, yPos);
}

void JSimpleMessage::RepeatToastMessageAddOpt(const std::string& message, float yPos, float duration, float repeat,
                                              bool IsfSizeMulti) {
    StartRoutine(Repeat(message, yPos, duration, repeat, IsfSizeMulti));
}

void JSimpleMessage::initMessage() {
    SetLook(Color::White, FontSize, false);
    SetStretched(false);
    SetVisible(false);
    SetCanvasScalerMatch();
}

void JSimpleMessage::SetCanvasScalerMatch() {
    // An aspect of 2.2 gives 1 and one of 1.33 gives 0. Without a main camera the match stays as
    // it was.
    if (const Ref<Camera> camera = Camera::Main())
        GetComponent<Canvas>()->SetMatch(camera->Aspect() > WidescreenAspect ? 1 : 0);
}

void JSimpleMessage::SetLook(Color color, int fontSize, bool bestFit) {
    TextMessage->Color = color;
    TextMessage->SetBestFit(bestFit);
    // LargestBestFit caps the size only with best fit: were it 40, a request for 72 would give 40
    // with best fit and 72 without.
    TextMessage->SetFontSize(float(bestFit ? Min(fontSize, LargestBestFit) : fontSize));
}

void JSimpleMessage::SetStretched(bool stretched) {
    const Ref<LayoutGroup> layout = ImageBox->GetComponent<LayoutGroup>();
    if (!layout) return;
    // Starts from the present padding so that the top and bottom stay as they are.
    Insets padding = layout->Padding();
    padding.Left = padding.Right = stretched ? StretchedMargin : RestingMargin;
    layout->SetPadding(padding);
}

void JSimpleMessage::SetVisible(bool visible) {
    TextMessage->Object().SetActive(visible);
    ImageBox->Object().SetActive(visible);
}

void JSimpleMessage::SetOpacity(float box, float text) {
    ImageBox->SetAlpha(box);
    TextMessage->SetAlpha(text);
}

// The text and position change at once; only the appearance waits for the delay. Colour, size and
// padding must be set before this call.
void JSimpleMessage::Present(const std::string& message, float yPos, float duration, float delay, float boxOpacity) {
    TextMessage->SetText(message);
    ImageBox->Rect().SetAnchoredY(yPos);
    StartRoutine(Show(duration, delay, boxOpacity));
}

Routine JSimpleMessage::Show(float duration, float delay, float boxOpacity) {
    co_await RealSeconds(delay);
    SetVisible(true);
    for (float shown = 0; shown < 1; co_await NextFrame()) {
        // After a frame of 0.15 s `shown` is about 0.5, which puts a plain box at 0.175 and the
        // text at 0.45.
        shown = Clamp01(shown + Time::UnscaledDelta * FadesPerSecond);
        SetOpacity(boxOpacity * shown, TextOpacity * shown);
    }
    // With a duration of 0 or less the fade-out follows directly.
    if (duration > 0) co_await RealSeconds(duration);
    for (float shown = 1; shown > 0; co_await NextFrame()) {
        shown = Clamp01(shown - Time::UnscaledDelta * FadesPerSecond);
        SetOpacity(FadingBoxOpacity * shown, TextOpacity * shown);
    }
    initMessage();
}

// Runs until the component's routines are stopped. It holds its own copy of the message, as the
// caller's text may be gone by the next round.
Routine JSimpleMessage::Repeat(std::string message, float yPos, float duration, float period, bool large) {
    constexpr float Delay = 1;
    constexpr int Size = 72, LargeSize = 144;
    while (true) {
        // Needed in every round, because the initMessage at the end of each showing takes the
        // stretching back.
        if (large) SetStretched(true);
        // Returns at once, so the period counts from the start of a showing, not its end. One with
        // a duration of 2 takes about 3.6 seconds: 1 of delay, 0.3 for each fade and the 2
        // between. A period longer than that keeps the rounds apart.
        ShowMessage(message, Color::White, Delay, Rect().Height() / 2 + yPos, duration, large ? LargeSize : Size);
        co_await RealSeconds(period);
    }
}
