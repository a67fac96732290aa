// A bar or dial that shows how full something is. A change shows at once on one of two stacked bars and the other one
// follows, so that the player sees how much was lost or won. A fill is a fraction from 0 to 1.
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Image.h"

class Text;

class UI_Gauge : public Component {
public:
    // The front bar, the background, and the delayed bar between them. Each has an image.
    Ref<SceneObject> Body, Back, Middle;
    Ref<SceneObject> BG, DecoMaxPercentage;
    Ref<Text> TextHp;
    Color BodyColor{0, 1, 0, 1}, BackColor{0.5f, 0.5f, 0.5f, 1}, MiddleColor{1, 0, 0, 1};
    // These replace the bars' own sprites. A bar that has none is filled by scaling it.
    Sprite BodyImage, BackImage, MiddleImage;
    bool IsVertical = false, UseRadial = false, ClockWise = true;
    ::FillOrigin FillOrigin = ::FillOrigin::Top;
    // The margins of the front picture, which stay out of the fill.
    float OffsetStart = 0, OffsetEnd = 0;
    bool UseText = true, ShowMaxHp = true;
    bool UpdateRealTime = true, UseLooping = false, UseMaxDecoImage = false;
    float Percentage = 1;
    float TargetScale = 1;
    std::string TargetText;
    bool UnscaledTime = false;
    Ref<SceneObject> ImageIcon, ImageBackLevel;
    Ref<class DebuffIndicator> DebuffIndicator;

    // Unless `onStart`, it also fills to Percentage.
    void Init(bool onStart);
    void SetPercentage(float percentage, bool directly, float duration);
    void SetPercentage(int64_t cur, int64_t max, bool directly, float duration);
    // Runs full `loopingCnt` times, with one of the actions each time. It waits for an earlier such fill to end.
    void SetPercentageWithLoop(int cur, int max, int loopingCnt, bool directly, float duration,
                               const std::vector<Action<>>& loopingActions = {});
    static std::string GetHpString(int64_t cur, int64_t max, bool showMax);

    void SetBodyScale(float scale);
    void SetMiddleScale(float scale) { SetFill(Middle, scale); }
    void SetBackScale(float scale) { SetFill(Back, scale); }
    float GetBodyScale() const;
    float GetMiddleScale() const { return Middle ? FillOf(Middle) : GetBodyScale(); }
    float GetBackScale() const { return FillOf(Back); }

private:
    struct LoopingFill {
        float Target, Duration;
        int Turns;
        std::vector<Action<>> Actions;
    };

    void OnCreate() override { Init(true); }
    void OnStart() override { Init(true); }
    void SetUpBar(const Ref<SceneObject>& bar, Color color, Sprite sprite) const;
    bool HasMargins() const;
    void SetFill(const Ref<SceneObject>& bar, float fill) const;
    float FillOf(const Ref<SceneObject>& bar) const;
    void WriteText(int64_t cur, int64_t max);
    float FrameTime() const;
    Routine Fill(float target, float duration);
    Routine RunLoopingFills();
    Routine FillWithTurns(LoopingFill fill);

    RoutineHandle filling, looping;
    std::vector<LoopingFill> actions;
};

// Rides on the end of a horizontal bar.
class UI_GaugeFollower : public Component {
public:
    Ref<Image> ParentImage;

private:
    void OnStart() override;
    void OnUpdate() override;
};
