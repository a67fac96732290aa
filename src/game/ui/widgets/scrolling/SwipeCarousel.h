// What the two carousels share, SwipeOnebyOne and SwipeByIndicator: a scroll view of equal items, each with its place
// along the content, which grow as they near the middle. It sits on the scroll view's object and passes drags on to it;
// item 0 is at the left or at the top.
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/pointer/PointerHandler.h"

class ScrollView;

class SwipeCarousel : public Component, public DragHandler {
public:
    Ref<ScrollView> ScrollRect;
    Ref<SceneObject> ContentsTransform;
    bool IsHorizontalMove = true;
    float DefaultScale = 1, MaxScale = 1.25f;

    // Each child's normalised position, and the step between two.
    std::vector<float> Pos;
    std::vector<Ref<SceneObject>> Rects;
    float Unit = 1;
    int ChildCount = 0;          // of the items that can be chosen
    int CurIdx = 0, NextIdx = 0; // where it last came to rest, and where it is heading
    bool IsEnable = false, IsMoving = false, StartDrag = false;

    Action<> CallbackDisabled; // when it sets off for another item
    Action<> CallbackEnabled;  // when it has come to rest

    // The items that the last drag asks to move by: one either way, or a fling to the end.
    int GetScrollPower() const;

    template <class T>
    Ref<T> GetSelectedObj() const {
        return ComponentAt<T>(CurIdx);
    }
    template <class T>
    Ref<T> GetNextTargetObj() const {
        return ComponentAt<T>(NextIdx);
    }

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    static constexpr float Tolerance = 0.001f;
    // A move by this many items goes to the end.
    static constexpr int ToTheEnd = 99;

    // Takes the content's children as they are now and lays out their places.
    void TakeChildren();
    float ScrollPos() const;
    // Scales the first `count` children by their distance from the middle.
    void ScaleItems(int count);

    // The child that shows item 0: padding may come before the items.
    int FirstItemChild = 0;
    std::vector<float> ScrollDeltas;
    float LatestScrollPos = 0;

private:
    template <class T>
    Ref<T> ComponentAt(int idx) const {
        const int child = idx + FirstItemChild;
        return child >= 0 && child < int(Rects.size()) ? Rects[child]->GetComponent<T>() : nullptr;
    }
};
