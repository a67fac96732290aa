/*
 * Plays Clip in the late update after a show, once per appearance.
 */
#include "game/framework/sound/AudioCue.h"

#include "engine/scene/Reflect.h"
#include "game/framework/sound/JSoundMgr.h"

COMPONENT(AudioCue, Component, Clip)

void AudioCue::OnLateUpdate() {
    if (std::exchange(isDue, false)) JSoundMgr::Instance()->PlayEffect(Clip);
}
