/*
 * Follows the target without shaking and, in dodge mode, places spawn points around the view once
 * Init has run. The base Init comes first and measures the view and its limits. The points are
 * spaced along the four edges from the camera's size and aspect at that moment.
 */
#include "game/battle/flow/cameras/CameraSub.h"

#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "game/battle/flow/GameMgr.h"

COMPONENT(CameraSub, FollowingCamera, OPTIONAL(EnemyPointRes), OPTIONAL(TransEnemyPoints), offset, interval)

namespace {

constexpr float ZoomStep = 0.9f;

// The multiples of the interval within reach: the positive ones, then 0, then the negative ones.
std::vector<float> Marks(float reach, float interval) {
    std::vector<float> marks;
    // A reach of 6.4 and an interval of 2 give 2, 4, 6, then 0, -2, -4, -6.
    for (float mark = interval; mark <= reach; mark += interval)
        marks.push_back(mark);
    for (float mark = 0; mark >= -reach; mark -= interval)
        marks.push_back(mark);
    return marks;
}

} // namespace

void CameraSub::OnCreate() {
    FollowingCamera::OnCreate();
    Instance = this;
}

void CameraSub::Init(const Ref<SceneObject>& target) {
    FollowingCamera::Init(target);
    SetEnemyPoint();
}

void CameraSub::SetEnemyPoint() {
    // An interval of 0 or less must stop here, or the loops in Marks would not end.
    if (!EnemyPointRes || !GameMgr::Instance->IsDodgeMode || offset <= 0 || interval <= 0) return;
    const float halfHeight = Camera->OrthographicSize, halfWidth = halfHeight * Camera->Aspect();
    for (float x : Marks(halfWidth, interval)) {
        CreateEnemyPoint(x, halfHeight + offset);
        CreateEnemyPoint(x, -(halfHeight + offset));
    }
    for (float y : Marks(halfHeight, interval)) {
        CreateEnemyPoint(halfWidth + offset, y);
        CreateEnemyPoint(-(halfWidth + offset), y);
    }
}

void CameraSub::CreateEnemyPoint(float x, float y) {
    Instantiate(EnemyPointRes, TransEnemyPoints)->SetLocalPosition({x, y});
}

void CameraSub::CameraSizeUp() {
    // A larger orthographic size shows more of the world, so this zooms out.
    Camera->OrthographicSize += ZoomStep;
    UpdateCamSize();
}

void CameraSub::CameraSizeDown() {
    Camera->OrthographicSize -= ZoomStep;
    UpdateCamSize();
}
