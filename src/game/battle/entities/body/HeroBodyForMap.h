// Sits on the hero's feet and tells it whether it is up against ground that it may not enter.
#pragma once

#include "engine/scene/Component.h"

class JHero;

class HeroBodyForMap : public Component {
public:
    Ref<JHero> Hero;

    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
};
