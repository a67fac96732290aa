// A second, unseen camera that follows the hero. In the dimension mode it lays a ring of spawn points just outside its
// view.
#pragma once

#include "game/battle/flow/cameras/FollowingCamera.h"

class CameraSub : public FollowingCamera {
public:
    static inline Ref<CameraSub> Instance;

    Ref<SceneObject> EnemyPointRes, TransEnemyPoints;
    float offset = 1;   // from the view to the ring
    float interval = 2; // from point to point

    void Init(const Ref<SceneObject>& target) override;
    void SetEnemyPoint();
    void CreateEnemyPoint(float x, float y);
    void CameraSizeUp();
    void CameraSizeDown();

private:
    void OnCreate() override;
    void OnUpdate() override { Follow({}); }
};
