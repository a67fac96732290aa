// What the two cameras that follow the hero share: they drift after a target, and keep their view within the corners of
// the map.
#pragma once

#include "engine/scene/Component.h"

class Camera;

class FollowingCamera : public Component {
public:
    Ref<class Camera> Camera;
    Ref<SceneObject> Target;
    bool TracingTarget = true;
    float moveSpeed = 5;
    // Where the centre may go.
    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    // The view's size, in hundredths of a world unit.
    float CamWidth = 0, CamHeight = 0;

    virtual void Init(const Ref<SceneObject>& target);
    virtual void UpdateCamSize();
    void UpdateCamRegion();
    void SetPosDirtectly(Vec3 position);
    // Whether the point is beyond all that the camera can ever see, by more than the tolerance.
    bool IsOutOfCamera(Vec3 position, float toleranceX = 0, float toleranceY = 0) const;

protected:
    void OnCreate() override;

    void Follow(Vec3 displacement);

private:
    Vec2 HalfView() const { return {CamWidth / 200, CamHeight / 200}; }
    // A window can change its size during a wave: the view and the region are then measured again.
    void KeepToTheScreen();

    // The screen's size in pixels when the view was last measured.
    Vec2Int measuredFor;
};
