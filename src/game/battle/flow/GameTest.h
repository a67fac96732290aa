#pragma once

namespace Entity {

// Development switches that the battle obeys.
struct GameTest {
    // No skill points from level-ups, no first choice of skills and no special experience.
    static inline bool DontAddSkill = false;
    // The hero takes no damage.
    static inline bool DontDamaged = false;
};

} // namespace Entity
