// A carousel of the same family as SwipeOnebyOne that shows where it stands on a slider beside it and steps by the
// slider's travel during a drag. A content may hold virtual items, padding that lets the real ones stand in the
// middle; `lowStage` says that they come first.
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/pointer/PointerHandler.h"

class ScrollView;
class Slider;

class SwipeByIndicator : public Component, public DragHandler {
public:
    Ref<ScrollView> ScrollRect;
    Ref<SceneObject> ContentsTransform;
    Ref<Slider> ScrollIndicator;
    bool IsHorizontalMove = true;
    float DefaultScale = 1, MaxScale = 1.25f;

    std::vector<float> Pos;
    std::vector<Ref<SceneObject>> Rects;
    float Unit = 1;
    std::vector<float> ScrollDeltas;
    float LatestScrollPos = 0;
    bool StartDrag = false;
    int CurIdx = 0, NextIdx = 0, ChildCount = 0;
    bool IsEnable = false, IsMoving = false;
    float DragPos = 0, OrginPos = 0; // where a drag began, and the slider's value then
    float CurrentScrollPos = 0;
    int virtualItemCount = 0;
    bool IsLowVirtual = false;

    Action<> CallbackDisabled; // when it sets off for another item
    Action<> CallbackEnabled;  // when it has come to rest

    void Init(int idx, int realChildCount, bool lowStage);
    void SetNextIdx(int nextIdx);
    // Sets off for NextIdx as it stands.
    void ChangeSwipeIndex();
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

private:
    void OnUpdate() override;

    template <class T>
    Ref<T> ComponentAt(int idx) const {
        const int child = idx + (IsLowVirtual ? virtualItemCount : 0);
        return child >= 0 && child < int(Rects.size()) ? Rects[child]->GetComponent<T>() : nullptr;
    }
    float ScrollPos() const;
    float PointerAlongAxis(const PointerEvent& event) const;
    void UpdateScales();
    void SetOff();
};
