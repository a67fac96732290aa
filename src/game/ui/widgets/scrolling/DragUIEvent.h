#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/pointer/PointerHandler.h"

using UpdateDragEvent = Event<Vec2>;

// A handle that reports where it is dragged within an area, in screen pixels. Moving it is its listener's job.
class DragUIEvent : public Component, public PointerHandler, public DragHandler {
public:
    Ref<SceneObject> RectTrans, dragArea;
    UpdateDragEvent onDrag, onBeginDrag, onEndDrag;
    Vec2 MinPos, MaxPos, finishPos;

    // Reads the area's anchors and the handle's size again.
    void Refresh();

    void OnPointerDown(const PointerEvent& event) override { onBeginDrag(event.Position); }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override { onEndDrag(finishPos); }

private:
    void OnStart() override { Refresh(); }
};
