/*
 * Fills a front bar, Body, and a delayed bar, Middle, either at once or through routines that move
 * them frame by frame. Init dresses the bars; SetPercentage then writes both directly or starts
 * Fill, which replaces a fill still running. Looping fills wait in a queue that one routine works
 * through in order, and they move only the front bar. Both kinds write Body and TargetScale.
 */
#include "game/ui/widgets/UI_Gauge.h"

#include "base/Hooks.h"
#include "base/data/Lists.h"
#include "base/text/Format.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Text.h"
#include "game/battle/entities/buffs/DebuffIndicator.h"
#include "game/framework/JConfig.h"
#include "game/framework/scenes/JScene.h"
#include "game/player/modes/chapter/JDungeonData.h"

COMPONENT(UI_Gauge, Component, OPTIONAL(Body), OPTIONAL(Back), OPTIONAL(Middle), OPTIONAL(BG),
          OPTIONAL(DecoMaxPercentage), OPTIONAL(TextHp), BodyColor, BackColor, MiddleColor, BodyImage, BackImage,
          MiddleImage, IsVertical, UseRadial, FillOrigin, ClockWise, OffsetStart, OffsetEnd, UseText, ShowMaxHp,
          UpdateRealTime, UseLooping, UseMaxDecoImage, Percentage, UnscaledTime, OPTIONAL(ImageIcon),
          OPTIONAL(ImageBackLevel), OPTIONAL(DebuffIndicator))
COMPONENT(UI_GaugeFollower, Component, ParentImage)

namespace {

float Share(int64_t cur, int64_t max) {
    // An empty maximum counts as an empty bar. The result is not clamped: 15 of 10 gives 1.5.
    return max == 0 ? 0 : float(cur) / float(max);
}

bool IsDeveloperPlaying() {
    return (JDungeonData::Instance && JDungeonData::Instance->IsTestMode) ||
           (JConfig::Instance && JConfig::Instance->IsDev);
}

// A scene's loading bar.
void ShowLoadingProgress(SceneObject& bar, float percentage) {
    if (const Ref<UI_Gauge> gauge = bar.GetComponent<UI_Gauge>()) gauge->SetPercentage(percentage, true, 1);
}

} // namespace

FILL_HOOK(JScene::ShowLoadingProgress, ShowLoadingProgress)

void UI_Gauge::Init(bool onStart) {
    if (!Body) return;
    // With UseText on and no developer playing, the text object keeps the active state it already
    // has.
    if (TextHp && (!UseText || IsDeveloperPlaying())) TextHp->Object().SetActive(UseText);
    SetUpBar(Body, BodyColor, BodyImage);
    SetUpBar(Back, BackColor, BackImage);
    SetUpBar(Middle, MiddleColor, MiddleImage);
    Body->GetComponent<Image>()->Clockwise = ClockWise;
    // The delayed bar has a part only in Fill, so it is hidden where changes are direct or the
    // gauge loops.
    if (Middle) Middle->SetActive(!UseLooping && UpdateRealTime);
    // Going through the whole-number overload writes the text as well. A Percentage of 0.5 becomes
    // 500 of 1000.
    if (!onStart) SetPercentage(TruncateToInt64(Percentage * 1000), 1000, true, 1);
}

void UI_Gauge::SetUpBar(const Ref<SceneObject>& bar, Color color, Sprite sprite) const {
    if (!bar) return;
    Image& image = *bar->GetComponent<Image>();
    image.Color = color;
    if (sprite) image.SetSprite(sprite);
    image.FillMethod = UseRadial ? FillMethod::Radial : IsVertical ? FillMethod::Vertical : FillMethod::Horizontal;
    // Inside the class the member FillOrigin hides the type of the same name, hence the leading
    // colons.
    image.FillOrigin = UseRadial ? FillOrigin : ::FillOrigin::Bottom;
}

void UI_Gauge::SetPercentage(float percentage, bool directly, float duration) {
    if (directly || !UpdateRealTime || !IsShown()) {
        // A fill still running would overwrite these values on its next frame, so it stops first.
        filling.Stop();
        SetBodyScale(percentage);
        // Asking again for the same target lets a running fill go on instead of starting it
        // afresh.
        SetMiddleScale(percentage);
    } else if (percentage != TargetScale) {
        filling.Stop();
        filling = StartRoutine(Fill(percentage, duration));
    }
    TargetScale = percentage;
    // Follows the requested value, so the decoration can appear before the bar has finished
    // filling.
    if (DecoMaxPercentage) DecoMaxPercentage->SetActive(percentage >= 1 && UseMaxDecoImage);
}

void UI_Gauge::SetPercentage(int64_t cur, int64_t max, bool directly, float duration) {
    SetPercentage(Share(cur, max), directly, duration);
    WriteText(cur, max);
}

void UI_Gauge::SetPercentageWithLoop(int cur, int max, int loopingCnt, bool directly, float duration,
                                     const std::vector<Action<>>& loopingActions) {
    if (directly) {
        SetBodyScale(TargetScale = Share(cur, max));
    } else {
        actions.push_back({Share(cur, max), duration, loopingCnt, loopingActions});
        // While the routine runs, further calls only add to its queue.
        if (!looping) looping = StartRoutine(RunLoopingFills());
    }
    WriteText(cur, max);
}

std::string UI_Gauge::GetHpString(int64_t cur, int64_t max, bool showMax) {
    return Format(showMax ? "{0} / {1}" : "{0}", cur, max);
}

void UI_Gauge::WriteText(int64_t cur, int64_t max) {
    if (!UseText) return;
    TargetText = GetHpString(cur, max, ShowMaxHp);
    if (TextHp) TextHp->SetText(TargetText);
}

// The front picture keeps its margins only when one of them is above 0.
bool UI_Gauge::HasMargins() const {
    return OffsetStart > 0 || OffsetEnd > 0;
}

void UI_Gauge::SetBodyScale(float scale) {
    // Margins of 0.1 and 0.3 leave 0.6 for the fill, so a scale of 0.5 is drawn as 0.4. The
    // margins must add up to less than 1, because GetBodyScale divides by what they leave.
    SetFill(Body, HasMargins() ? OffsetStart + (1 - OffsetStart - OffsetEnd) * scale : scale);
}

float UI_Gauge::GetBodyScale() const {
    const float fill = FillOf(Body);
    return HasMargins() ? (fill - OffsetStart) / (1 - OffsetStart - OffsetEnd) : fill;
}

void UI_Gauge::SetFill(const Ref<SceneObject>& bar, float fill) const {
    if (!bar) return;
    if (Image& image = *bar->GetComponent<Image>(); image.GetSprite())
        image.SetFillAmount(fill);
    else
        bar->SetLocalScale(IsVertical ? Vec3(1, fill, 1) : Vec3(fill, 1, 1));
}

float UI_Gauge::FillOf(const Ref<SceneObject>& bar) const {
    if (!bar) return 0;
    if (const Image& image = *bar->GetComponent<Image>(); image.GetSprite()) return image.FillAmount();
    return IsVertical ? bar->LocalScale().Y : bar->LocalScale().X;
}

float UI_Gauge::FrameTime() const {
    return UnscaledTime ? Time::UnscaledDelta : Time::Delta;
}

// The bar that follows moves by the same amount each second for the duration, and lands on the target on the
// frame after the duration has run out, so that every frame of the run is drawn.
Routine UI_Gauge::Fill(float target, float duration) {
    // Read before either bar jumps. Without a Middle this is the front bar's scale, so a rise
    // still grows from there.
    const float from = GetMiddleScale();
    // The rate is positive for a fall: 0.8 to 0.5 in 0.6 seconds gives 0.5 a second. A rise has a
    // negative rate, so subtracting it below makes the front bar grow. A duration of 0 skips the
    // loop, and the last lines set the target.
    const float rate = duration > 0 ? (from - target) / duration : 0;
    TargetScale = target;
    const bool isFalling = from - target >= 0;
    if (isFalling)
        SetBodyScale(target);
    else
        SetMiddleScale(target);
    for (float left = duration; left > 0; co_await NextFrame()) {
        const float step = FrameTime();
        left -= step;
        if (isFalling)
            SetMiddleScale(GetMiddleScale() - rate * step);
        else
            SetBodyScale(GetBodyScale() - rate * step);
    }
    if (isFalling)
        SetMiddleScale(target);
    else
        SetBodyScale(target);
}

Routine UI_Gauge::RunLoopingFills() {
    while (!actions.empty()) {
        // Copied and removed before the wait, since a call during the fill may add to the vector
        // and move its elements.
        const LoopingFill next = actions.front();
        RemoveAt(actions, 0);
        co_await FillWithTurns(next);
    }
}

// The front bar runs at one speed through every turn, wraps at most once a frame, and lands on the target on the
// frame after the duration has run out.
Routine UI_Gauge::FillWithTurns(LoopingFill fill) {
    // From 0.6 to 0.3 with two turns the bar has 1.7 to run, which takes it past 1 twice.
    const float rate = fill.Duration > 0 ? (fill.Target - GetBodyScale() + float(fill.Turns)) / fill.Duration : 0;
    TargetScale = fill.Target;
    int turns = 0;
    for (float left = fill.Duration; left > 0; co_await NextFrame()) {
        const float step = FrameTime();
        left -= step;
        float value = GetBodyScale() + rate * step;
        if (value >= 1) {
            value -= 1;
            // Here turns counts the actions already run, not the wraps, so the loop at the end
            // knows which are still owed.
            if (turns < Count(fill.Actions)) fill.Actions[turns++]();
        }
        SetBodyScale(value);
    }
    // A target of 1 is shown full here, whereas a value that reaches 1 in the loop wraps to 0.
    SetBodyScale(fill.Target);
    // A slow frame, or a sum of frames a hair short of the last wrap, can skip a turn, but never what the turn
    // grants. Actions beyond the turns asked for are dropped.
    for (const int granted = Min(fill.Turns, Count(fill.Actions)); turns < granted; ++turns)
        fill.Actions[turns]();
}

void UI_GaugeFollower::OnStart() {
    // Anchored to the middle of the left edge, so that the position set in OnUpdate counts from
    // where the fill begins.
    if (ParentImage->FillMethod == FillMethod::Horizontal) Rect().SetAnchors({0, 0.5f}, {0, 0.5f});
}

void UI_GaugeFollower::OnUpdate() {
    // A bar 200 wide and a quarter full puts this object at 50.
    if (ParentImage->FillMethod == FillMethod::Horizontal)
        Rect().SetAnchoredPosition({ParentImage->Rect().Width() * ParentImage->FillAmount(), 0});
}
