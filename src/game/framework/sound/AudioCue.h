// Plays a sound effect whenever its object appears, unless that is hidden again within the frame.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class AudioCue : public Component {
public:
    AudioClip Clip;

private:
    void OnShow() override { isDue = true; }
    void OnLateUpdate() override;

    bool isDue = false;
};
