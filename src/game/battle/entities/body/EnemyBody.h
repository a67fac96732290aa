// Sits on the small solid body that keeps an enemy out of other characters. Enemies that touch slow each other down
// instead of pushing. The body is a trigger while a jump or the hero's dash passes through, and turns solid again only
// once the hero is out of it.
#pragma once

#include "engine/scene/Component.h"

class JEnemy;

class EnemyBody : public Component {
public:
    Ref<JEnemy> enemy;
    bool IsEnteredHero = false;

    // The character whose block body this collider is, if any.
    static Ref<JEnemy> OwnerOf(const Collider& blockBody);

    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Meet(Collider& otherEnemy);
    void Part(Collider& otherEnemy);
    void ReleaseHero();
    void SetEnteredHero(bool isInside);
};
