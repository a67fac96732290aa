#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/pointer/PointerHandler.h"

class ScrollBar;

// A window onto a larger child, moved by dragging or by the wheel. It glides on after a flick and springs back from
// beyond its ends, in real time. Switched off, it stands still.
class ScrollView : public Component, public DragHandler {
public:
    // With the normalised position, once in each frame in which the content has moved.
    Event<Vec2> OnValueChanged;
    Ref<ScrollBar> Bar;
    bool Horizontal = false, Vertical = true;
    bool Inertia = true, Elastic = true;
    bool UsesWheel = true;
    Vec2 Velocity;

    const Ref<SceneObject>& Content() const { return scrolled; }
    void SetContent(const Ref<SceneObject>& child) { scrolled = child; }

    // (0, 0) shows the content's lower left, (1, 1) its upper right; beyond the ends it leaves that range.
    Vec2 NormalizedPosition() const;
    // These lay out first, so they hold for children that were only just added.
    void SetNormalizedPosition(Vec2 position);
    void SetNormalizedX(float x);
    void SetNormalizedY(float y);
    void ScrollIntoView(SceneObject& item);
    void StopMovement() { Velocity = {}; }

    // Hearing the same event twice does no harm, so a component beside it may forward its own.
    void OnPotentialDrag(const PointerEvent& event) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override { isDragging = false; }
    bool WantsDrag(Vec2 direction) const override;
    bool OnWheel(float notches) override;

private:
    friend Reflect<ScrollView>;

    void OnCreate() override;
    void OnHide() override;
    void OnResize() override;
    void OnLateUpdate() override;

    Bounds BoundsOf(SceneObject& object) const;
    Vec2 Slack() const;
    Vec2 Overshoot(Vec2 move) const;
    Vec2 AlongAxes(Vec2 move) const { return {Horizontal ? move.X : 0, Vertical ? move.Y : 0}; }
    void MoveBy(Vec2 move);
    void MoveToNormalized(Vec2 position, Vec2 axes);
    void Glide(float seconds);
    void ShowBar();

    Ref<SceneObject> scrolled;
    bool isDragging = false;
    Vec2 grip, lastPosition, wheelTravel;
};
