// The puff that shows where a shot splits. A shot need not have one.
#pragma once

#include "engine/render/effects/ParticleSystem.h"

inline void InitDivision(const Ref<ParticleSystem>& effect) {
    if (!effect) return;
    effect->Stop();
    effect->Object().SetActive(false);
}

inline void PlayDivisionEffect(const Ref<ParticleSystem>& effect, Vec3 position) {
    if (!effect) return;
    effect->SetPosition(position);
    effect->Object().SetActive(true);
    effect->Play();
}
