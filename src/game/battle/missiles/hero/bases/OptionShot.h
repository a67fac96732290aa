// A main shot, which carries the cards picked during the run: more bounces, jumps and passes, and a splash, burning,
// slowing, knock-back and stun at every hit.
#pragma once

#include "game/battle/missiles/hero/bases/PiercingShot.h"

class OptionShot : public PiercingShot {
public:
    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    void Collide(JObject& obj, int64_t damage) override;

protected:
    // It is moved by its position, not by its body's velocity.
    void Advance(float speed, float seconds);

private:
    bool FliesOnAfter(const JObject& obj);
    void Splash(const JEnemy& victim, int64_t damage);
};
