// Sits on a group of images, one to a language and named by its code, and shows the one of the current language.
#pragma once

#include "engine/scene/Component.h"

class OrvikTransImage : public Component {
    void OnStart() override;
};
