// The missiles into which a kind breaks where it ends, as a second base beside Missile.
#pragma once

#include "base/math/Vector.h"
#include "engine/scene/Ref.h"

#include <vector>

class JObject;
class Missile;

struct Fragments {
    Vec3 DivisionOffset;
    std::vector<Ref<Missile>> DivisionMissiles;

protected:
    void HideFragments();
    void SpareFromFragments(const JObject& victim);
    // Each flies at its own rotation plus that of the whole.
    void ReleaseFragments(const Missile& whole);
};
