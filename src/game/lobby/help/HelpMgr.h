#pragma once

#include "game/framework/Singleton.h"

// Guides a new player, and owns the finger that points at what to press.
class HelpMgr : public Singleton<HelpMgr> {
public:
    void SetTutorialFinger(const Ref<SceneObject>& trans, float scale);
    void RemoveFinger();
};
