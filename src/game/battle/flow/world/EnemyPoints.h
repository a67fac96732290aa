#pragma once

#include "engine/scene/Component.h"

// Follows the hero, so that the spawn points below it keep their places around him.
class EnemyPoints : public Component {
public:
    Ref<SceneObject> HeroTrans;

private:
    void OnUpdate() override;
};
