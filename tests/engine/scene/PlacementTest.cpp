#include "engine/EngineTest.h"
#include "engine/scene/Probe.h"
#include "engine/templates/Templates.h"

#include <functional>

namespace {

using PlacementTest = EngineTest;

// Three objects, one under the other, beside a fourth that can take the middle one in.
struct Chain {
    Ref<SceneObject> top, middle, leaf, other;

    explicit Chain(std::string_view xml, const Ref<SceneObject>& parent = {})
        : other(Instantiate(Templates::Parse(R"(<object name="other" pos="-7 2" rotation="30"/>)"))) {
        top = Instantiate(Templates::Parse(xml), parent);
        middle = &top->Child(0);
        leaf = &middle->Child(0);
    }
    // Every world transform worked out, the other's first, so that it is the oldest.
    void Read() const {
        other->WorldTransform();
        leaf->WorldTransform();
        middle->WorldTransform();
        top->WorldTransform();
    }
};

constexpr const char* Plain =
    R"(<object name="top" pos="10 0"><object pos="0 5"><object pos="1 0"/></object></object>)";
// The middle's place follows the top's rectangle, once the top has one.
constexpr const char* Anchored =
    R"(<object name="top" pos="10 0"><object anchor="top-right" pos="-5 -5" size="20 10"><object pos="1 0"/>
       </object></object>)";
constexpr const char* Framed =
    R"(<object name="top" pos="10 0" size="200 100"><object anchor="top-right" pos="-5 -5" size="20 10">
       <object pos="1 0"/></object></object>)";

struct Change {
    const char* what;
    const char* xml;
    std::function<void(const Chain&)> make;
};

// A change above an object whose world transform was read gives it the world transform that a chain never read before
// works out after the same change, to the last bit, and a new version.
TEST_F(PlacementTest, AChangeAboveReachesWhatWasReadBelow) {
    // clang-format off: one change a line
    const Change changes[] = {
        {"the top moved", Plain, [](const Chain& c) { c.top->SetLocalPosition({20, 0}); }},
        {"the top moved by an offset", Plain, [](const Chain& c) { c.top->Move({0, -5, 2}); }},
        {"the top turned", Plain, [](const Chain& c) { c.top->SetLocalRotation(90); }},
        {"the top scaled", Plain, [](const Chain& c) { c.top->SetLocalScale({2, 3, 1}); }},
        {"the top turned about y", Plain, [](const Chain& c) { c.top->SetLocalRotationY(60); }},
        {"the top moved and read again first", Plain, [](const Chain& c) {
            c.top->SetLocalPosition({20, 0});
            c.top->WorldTransform();
            c.middle->WorldTransform();
        }},
        {"the middle placed in the world", Plain, [](const Chain& c) { c.middle->SetPosition({3, 3}); }},
        {"the middle turned in the world", Plain, [](const Chain& c) { c.middle->SetRotation(45); }},
        {"the middle given to an object read before", Plain, [](const Chain& c) {
            c.middle->SetParent(c.other, Keep::LocalPlacement);
        }},
        {"the middle taken out, and the top moved", Plain, [](const Chain& c) {
            c.middle->SetParent(nullptr, Keep::LocalPlacement);
            c.top->SetLocalPosition({20, 0});
        }},
        {"the leaf given to the top, which then turned", Plain, [](const Chain& c) {
            c.leaf->SetParent(c.top, Keep::LocalPlacement);
            c.top->SetLocalRotation(90);
        }},
        {"the top given a rectangle", Anchored, [](const Chain& c) { c.top->Rect(); }},
        {"the top's rectangle widened", Framed, [](const Chain& c) { c.top->Rect().SetWidth(400); }},
        {"the middle anchored anew", Framed, [](const Chain& c) { c.middle->Rect().SetAnchors({0, 0}, {0, 0}); }},
    };
    // clang-format on
    for (const Change& change : changes) {
        const Chain read(change.xml), fresh(change.xml);
        read.Read();
        const uint32_t version = read.leaf->TransformVersion();
        change.make(read);
        change.make(fresh);
        EXPECT_EQ(read.leaf->WorldTransform(), fresh.leaf->WorldTransform()) << change.what;
        EXPECT_EQ(read.leaf->Position(), fresh.leaf->Position()) << change.what;
        EXPECT_EQ(read.middle->WorldTransform(), fresh.middle->WorldTransform()) << change.what;
        const uint32_t changed = read.leaf->TransformVersion();
        EXPECT_NE(changed, version) << change.what;
        // Read again with nothing changed, it is worked out no more.
        EXPECT_EQ(read.leaf->TransformVersion(), changed) << change.what;
    }
}

// Copies start from their own placement, whatever their source's or their new parent's world transform held.
TEST_F(PlacementTest, ACopyWorksOutItsOwnPlacement) {
    const Chain source(Plain);
    source.Read();
    const Ref<SceneObject> copy = Instantiate(source.top, source.other);
    source.top->SetLocalPosition({20, 0});
    const Chain fresh(Plain, Spawn(R"(<object pos="-7 2" rotation="30"/>)"));
    EXPECT_EQ(copy->Child(0).Child(0).WorldTransform(), fresh.leaf->WorldTransform());
    EXPECT_EQ(source.leaf->Position(), Vec3(21, 5));

    const Ref<SceneObject> model = Templates::Parse(Plain);
    EXPECT_EQ(model->Child(0).Child(0).Position(), Vec3(11, 5));
    model->SetLocalPosition({0, 0});
    EXPECT_EQ(model->Child(0).Child(0).Position(), Vec3(1, 5));
    const Ref<SceneObject> made = Instantiate(model, source.middle);
    EXPECT_EQ(made->Child(0).Child(0).Position(), source.middle->ToWorld({1, 5}));
}

// Objects made where others were destroyed start afresh.
TEST_F(PlacementTest, WhatIsMadeInTheMemoryOfTheDestroyedStartsAfresh) {
    for (int round = 0; round < 3; ++round) {
        const Chain chain(Plain);
        chain.Read();
        const float x = float(round);
        chain.top->SetLocalPosition({x, 0});
        EXPECT_EQ(chain.leaf->Position(), Vec3(x + 1, 5)) << round;
        DestroyNow(chain.top);
        DestroyNow(chain.other);
    }
}

// A hook that moves an object after reading what lies below it reads the new place there at once.
TEST_F(PlacementTest, AMoveInsideAHookReachesWhatTheHookReadsNext) {
    const Chain chain(Plain);
    const Ref<Probe> probe = chain.leaf->AddComponent<Probe>();
    Vec3 before, after;
    probe->EachUpdate = {probe, [&] {
                             before = chain.leaf->Position();
                             chain.top->Move({1, 0});
                             after = chain.leaf->Position();
                         }};
    RunFrames(2);
    EXPECT_EQ(before, Vec3(12, 5));
    EXPECT_EQ(after, Vec3(13, 5));
}

} // namespace
