// Sits on the solid body that keeps the hero out of enemies. Touching one slows both down, and in the dimension mode
// it also hurts.
#pragma once

#include "engine/scene/Component.h"

class JHero;

class HeroBody : public Component {
public:
    Ref<JHero> Hero;

    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

private:
    void TakeContactDamage(const Collider& enemyBody);
};
