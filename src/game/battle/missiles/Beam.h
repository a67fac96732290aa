// A beam that grows in length at its Speed up to MaxScale, pulses in width up to MaxWidth and back to its first width,
// and at the end of its time narrows to nothing. Its length and width are the size of the sliced sprite if it has one,
// and otherwise the object's scale. The enemies' laser and the hero's are beams.
#pragma once

#include "game/battle/missiles/Missile.h"

class SpriteRenderer;

class Beam : public Missile {
public:
    float MaxScale = 100, MaxWidth = 2;
    float OrgDeltaWidth = 10; // a second
    Ref<SpriteRenderer> SlicedSprite;
    float CurScaleX = 0, CurScaleY = 0;

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;

protected:
    void OnCreate() override;
    void Collision() override;

    // One frame of growth.
    void Stretch();

private:
    void SetScale(float length, float width);

    Vec2 authoredSize;
    float CurSpeed = 0, DeltaWidth = 0;
};
