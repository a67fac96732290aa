#include "base/time/ThreadClock.h"
#include "engine/EngineTest.h"
#include "engine/frame/FrameLoop.h"
#include "engine/frame/Lifecycle.h"
#include "engine/scene/Probe.h"
#include "engine/scene/Reflect.h"

#include <algorithm>

namespace {

struct Times {
    double Making = 1e9, Ending = 1e9;
};

// The least of a few tries, which a busy machine stretches least.
Times MakeAndEnd(int roots) {
    Times least;
    for (int attempt = 0; attempt < 3; ++attempt) {
        least.Making = std::min(least.Making, ThreadMilliseconds([&] {
                                    for (int i = 0; i < roots; ++i)
                                        SceneObject::Create("root");
                                }));
        least.Ending = std::min(least.Ending, ThreadMilliseconds([] { Lifecycle::DestroyScene(false); }));
        Lifecycle::Reclaim(true);
    }
    return least;
}

// Says, in OnChildrenChanged, how many roots the scene has.
class RootCounter : public Probe {
    void OnChildrenChanged() override { Note("sees " + std::to_string(Lifecycle::Roots.size())); }
};

} // namespace

COMPONENT(RootCounter, Probe)

using TeardownTest = EngineTest;

// Making the roots is the yardstick: it reads and writes the same memory, which the caches hold less of as the scene
// grows.
TEST_F(TeardownTest, ASceneEndCostsAsMuchMoreAsItHasMoreTrees) {
    constexpr int Few = 4000, Factor = 16;
    const Times few = MakeAndEnd(Few), many = MakeAndEnd(Few * Factor);
    const double growth = (many.Ending / many.Making) / (few.Ending / few.Making);
    // Each pass over a scene that the caches cannot hold makes it about twice as long for each; searching the roots
    // for each one that goes would make it about Factor times as long.
    EXPECT_LT(growth, 5) << "making and ending " << Few << " roots took " << few.Making << " and " << few.Ending
                         << " ms, and " << Few * Factor << " roots " << many.Making << " and " << many.Ending << " ms";
}

TEST_F(TeardownTest, RootsAndChildrenGoInTheOrderGivenAndParentsSeeTheRootsOfTheirTime) {
    const auto parent = Spawn(R"(<object name="parent"><RootCounter/><object name="child"><Probe/></object></object>)");
    const auto first = Spawn(R"(<object name="first"><Probe/></object>)"),
               last = Spawn(R"(<object name="last"><Probe/></object>)"), kept = SceneObject::Create("kept");
    Probe::TakeDiary();

    Lifecycle::DestroyTrees({first.Get(), parent->Find("child").Get(), last.Get()});
    EXPECT_EQ(Probe::TakeDiary(),
              "first.hide child.hide last.hide first.destroy child.destroy last.destroy parent.sees 3 ");
    EXPECT_EQ(std::vector(Lifecycle::Roots.begin(), Lifecycle::Roots.end()), (std::vector{parent.Get(), kept.Get()}));
    EXPECT_FALSE(first || last);
}
