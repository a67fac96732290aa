// The burst after a purchase: a handful of currency icons scatter, hang for a moment and dash to the top bar, which
// counts up as each arrives. It runs in real time and removes itself.
#pragma once

#include "engine/scene/Component.h"

class Text;

class UI_ResourcesEffect : public Component {
public:
    Ref<SceneObject> Objects; // each child has a UI_Mover
    Ref<SceneObject> Target;
    Ref<Text> TextValue;
    // Half the size of the area that they scatter over, around the world's origin.
    float RandomMinXWithStart = 0, RandomMinYWithStart = 0;
    // Set on the template beside the two above, and not read.
    float RandomMaxXWithStart = 0, RandomMaxYWithStart = 0;
    float DurationBounding = 0, DurationDash = 0, AliveTime = 0;
    Action<> EndCallback;
    float Timer = 0;

    void Init(int value);

private:
    void OnUpdate() override;
    void Launch(SceneObject& icon);
};
