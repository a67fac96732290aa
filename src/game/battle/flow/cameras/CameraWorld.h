#pragma once

#include "game/framework/Singleton.h"

class Camera;

// The camera through which the widgets that stand in the world are seen.
class CameraWorld : public Singleton<CameraWorld> {
public:
    Ref<class Camera> Camera;

private:
    void OnStart() override;
};
