#pragma once

#include "game/framework/Singleton.h"

// Guides a new player, and owns the finger that points at what to press.
class HelpMgr : public Singleton<HelpMgr> {
public:
    bool IsTalking = false;

    void SetTutorialFinger(const Ref<SceneObject>& trans, float scale);
    void SetTutorialFingers(int idx, const Ref<SceneObject>& trans, float scale);
    void RemoveFinger();
    void RemoveFingerAll();
    // With `wait` the guide stays hidden until Resume.
    void StartHelp(int id, bool wait, const Completion<>& callback);
    void Resume();
};
