// One floating number or word. It pops up growing, holds, settles to full size, and fades while it sinks.
#pragma once

#include "engine/scene/Component.h"

class Text;

class TextDamage : public Component {
public:
    static constexpr float StartScale = 0.5f;

    Ref<Text> TargetText;
    float Duration = 0.15f, ScaleDownDuration = 0.45f, FadeOutDuration = 0.4f;

    bool IsStart = false;
    // A boss's numbers stand where it was hit; all others follow their parent, and end with it.
    bool IsBoss = false;
    Ref<SceneObject> Parent;
    Vec3 HitPos, Offset;
    float Delay = 0, Timer = 0, Scale = StartScale, DeltaScale = 0;

    // Offsets are given in hundredths of a world unit.
    void InitForNormal(const Ref<SceneObject>& parent, float deltaScale, float delay, Vec3 offset);
    void InitForBoss(Vec3 hitPos, float deltaScale, float delay, Vec3 offset);
    void MovePosition();

private:
    void OnUpdate() override;
    void Begin(float deltaScale, float delay, Vec3 offset);
    // False when the animation is over.
    bool Advance(float seconds);
};
