#include "engine/templates/Templates.h"
#include "game/GameTest.h"
#include "game/battle/flow/world/GameMap.h"

#include <algorithm>

namespace {

using MapStart = GameTest;

// The camera follows the hero within the map's markers, and a view of 16:9 is 12.8 units wide. However a floor is
// turned, the hero appears clear of the dash and howl buttons, which stand over the view from 1076 px of 1280 (4.36
// units right of its middle); a body and its bar reach some 0.8 units right of where the hero stands.
TEST_F(MapStart, TheHeroAppearsClearOfTheSkillButtons) {
    constexpr float HalfViewX = 6.4f, Right = 3.5f, Rounding = 0.01f;
    int maps = 0;
    for (const std::string& path : Templates::AllPaths()) {
        if (!path.starts_with("Map/") || path == "Map/base" || path.starts_with("Map/Dimension/")) continue;
        SCOPED_TRACE(path);
        const Ref<GameMap> map = Instantiate(Templates::Load<GameMap>(path));
        ASSERT_TRUE(map);
        const float start = map->StartPos->Position().X, low = map->minX->Position().X + HalfViewX,
                    high = map->maxX->Position().X - HalfViewX;
        const float camera = low < high ? std::clamp(start, low, high) : (low + high) / 2;
        EXPECT_LE(start - camera, Right + Rounding) << "the start at " << start;
        ++maps;
    }
    EXPECT_GT(maps, 100);
}

} // namespace
