#pragma once

#include "base/math/Vector.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

class Collider;
class JHero;

// Steers the hero with the arrow keys: out of the way of shots, into range, still while shooting, and on to the portal.
class Pilot {
public:
    explicit Pilot(bool isIdle) : isIdle(isIdle) {}
    ~Pilot() { Hold({}); }

    void Steer();

private:
    struct Threat {
        const Collider* Area;
        Vec2 Velocity;
    };

    // Which keys to hold: -1, 0 or 1 along each axis.
    Vec2Int Decide();
    bool IsFightStalled(JHero& hero);
    std::optional<Vec2> Destination(JHero& hero) const;
    void WatchThreats(Vec2 around);
    float Danger(JHero& hero, Vec2 velocity) const;
    void Hold(Vec2Int keys);

    bool isIdle;
    Vec2Int held;
    // A player whose hero walks into a corner and stays there lets go of the keys for a while, and so fights.
    Vec2 stuckAt;
    int stuckFor = 0, restFor = 0;
    // A player who has dodged a long while without wounding anyone stands still and shoots for a while.
    int64_t foesHp = 0;
    int quietFor = 0, standFor = 0;
    std::vector<Threat> threats;
    std::unordered_map<Ref<Collider>, Vec2> lastSeen;
    double lastSeenTime = 0;
};
