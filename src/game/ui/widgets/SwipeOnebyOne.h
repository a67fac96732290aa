// Turns a scroll view of equal items into a carousel that always comes to rest on one of them. A drag moves it by one
// item, and a double tap to either end. It sits on the scroll view's object; item 0 is at the left or at the top.
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/pointer/PointerHandler.h"

class ScrollView;

class SwipeOnebyOne : public Component, public DragHandler {
public:
    Ref<ScrollView> ScrollRect;
    Ref<SceneObject> ContentsTransform;
    bool IsHorizontalMove = true, UseScale = true, IsEnableDoubleClick = true;
    float DefaultScale = 1, MaxScale = 1.25f;

    // Each item's normalised position, and the step between two.
    std::vector<float> Pos;
    std::vector<Ref<SceneObject>> Rects;
    float Unit = 1, SizeX = 0, SizeY = 0;
    int ChildCount = 0;
    int CurIdx = 0, NextIdx = 0; // where it last came to rest, and where it is heading
    bool IsEnable = false, IsMoving = false, StartDrag = false;
    float ScrollSpeed = 10;

    Action<> CallbackBeginDraged; // when a drag begins, and on each frame of a glide
    Action<> CallbackDisabled;    // when it sets off for another item
    Action<> CallbackEnabled;     // when it has come to rest

    // Takes the content's children as they are now, and jumps to one.
    void Init(int idx = 0);
    void SetNextIdx(int nextIdx, bool forced = false);
    // Glides `power` items on from the one in focus. Beyond its ends it only goes back, unless `forced`.
    void SetNextPos(int power, float speed, bool forced = false);
    int GetFocusedItem() const;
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
    bool OnWheel(float notches) override;

private:
    void OnUpdate() override;
    void OnHide() override { StartDrag = false; }

    template <class T>
    Ref<T> ComponentAt(int idx) const {
        return idx >= 0 && idx < ChildCount ? Rects[idx]->GetComponent<T>() : nullptr;
    }
    float ScrollPos() const;
    void SetScrollPos(float position);
    void UpdateScales();
    void TrackDrag();
    void Settle();

    std::vector<float> ScrollDeltas;
    float LatestScrollPos = 0;
    double DoubleClickTimer = 0;
    bool DoubleClickIsLeft = false;
};
