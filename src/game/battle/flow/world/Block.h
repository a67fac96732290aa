#pragma once

#include "engine/scene/Component.h"

// An obstacle whose trigger stops the missiles that fly into it.
class Block : public Component {
public:
    int Height = 1;

    void OnTriggerEnter(Collider& other) override;
};
