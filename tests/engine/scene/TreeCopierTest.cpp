/*
 * Copies template trees with Instantiate and checks the order of components and children, the
 * references within the copy, and the cleanup when a component's constructor throws. Fragile's
 * static Alive and Budget are shared by all tests in the program, so a test that lowers Budget has
 * to raise it again. Probe's Other field serves as the reference to follow.
 */
#include "engine/EngineTest.h"
#include "engine/scene/Probe.h"
#include "engine/scene/Reflect.h"
#include "engine/templates/Templates.h"

#include <stdexcept>

// A component that counts its instances, and that can be told to fail to be made.
class Fragile : public Component {
public:
    static inline int Alive = 0;
    // How many more can be made before one fails.
    static inline int Budget = 1000;

    Fragile() {
        // The throw comes before Alive is raised, and a constructor that throws gets no destructor
        // call, so the two stay balanced. With Budget at 1 the first Fragile is made and the
        // second throws.
        if (Budget-- == 0) throw std::runtime_error("no room for a Fragile");
        ++Alive;
    }
    ~Fragile() override { --Alive; }
};
COMPONENT(Fragile, Component)

namespace {

using TreeCopierTest = EngineTest;

std::string ChildNames(const SceneObject& object) {
    std::string names;
    for (const SceneObject* child : object.ChildPointers())
        names += child->Name + " ";
    return names;
}

// More components and children than an object keeps inside itself.
constexpr const char* Crowded = R"(<object name="root">
    <Probe Count="0"/><Probe Count="1"/><Probe Count="2"/><Probe Count="3"/><Probe Count="4"/><Probe Count="5"/>
    <object id="c0"><Probe Other="#c1"/></object><object id="c1"><Probe Other="#c2"/></object>
    <object id="c2"><Probe Other="#c3"/></object><object id="c3"><Probe Other="#c4"/></object>
    <object id="c4"><Probe Other="#c5"/></object><object id="c5"><Probe Other="#c0"/></object></object>)";

TEST_F(TreeCopierTest, ACopyKeepsTheOrderOfManyComponentsAndChildrenAndRefersToItself) {
    const Ref<SceneObject> source = Templates::Parse(Crowded);
    // Both copies exist before the first is checked, so a reference that strayed into the other
    // copy would show.
    for (const Ref<SceneObject>& copy : {Instantiate(source), Instantiate(source)}) {
        ASSERT_EQ(copy->Components().size(), 6u);
        for (int index = 0; index < 6; ++index)
            EXPECT_EQ(static_cast<Probe*>(copy->Components()[index])->Count, index);
        EXPECT_EQ(ChildNames(*copy), "c0 c1 c2 c3 c4 c5 ");
        // The references form a ring: c0 points at a sibling that comes later, and c5 wraps round
        // to c0 by (5 + 1) % 6.
        for (int index = 0; index < 6; ++index)
            EXPECT_EQ(copy->Child(index).GetComponent<Probe>()->Other.Get(),
                      copy->Child((index + 1) % 6).GetComponent<Probe>().Get());
    }
    EXPECT_TRUE(source->Child(0).GetComponent<Probe>()->Other->Object().IsTemplate());

    const Ref<SceneObject> copy = Instantiate(source);
    // Moving c5 to the front gives c5 c0 c1 c2 c3 c4, so Child(3) is now c2, which then goes to
    // index 1.
    copy->Child(5).SetAsFirstSibling();
    copy->Child(3).SetSiblingIndex(1);
    EXPECT_EQ(ChildNames(*copy), "c5 c2 c0 c1 c3 c4 ");
    EXPECT_EQ(copy->Child(4).SiblingIndex(), 4);
    DestroyNow(copy->Child(2));
    EXPECT_EQ(ChildNames(*copy), "c5 c2 c1 c3 c4 ");
}

TEST_F(TreeCopierTest, AComponentThatCannotBeMadeLeavesNothingOfTheCopy) {
    const Ref<SceneObject> source = Templates::Parse(R"(<object name="root"><Probe Other="#child"/><Fragile/><Fragile/>
        <object id="child"><Probe/><Fragile/><Fragile/></object></object>)");
    // Taken after parsing, since the template itself holds four living Fragiles.
    const int inTemplate = Fragile::Alive;
    // The root's second, then the child's first: one fails before its object is made, one after its parent is.
    for (const int budget : {1, 2}) {
        Fragile::Budget = budget;
        EXPECT_THROW(Instantiate(source), std::runtime_error);
        // Frames run before the count, so that any removal put off to a frame is done by then.
        RunFrames();
        EXPECT_EQ(Fragile::Alive, inTemplate) << "with room for " << budget;
    }
    Fragile::Budget = 1000;
    // The template must still copy whole after two failed attempts, giving four more Fragiles.
    const Ref<SceneObject> copy = Instantiate(source);
    EXPECT_EQ(Fragile::Alive, inTemplate + 4);
    EXPECT_EQ(copy->GetComponent<Probe>()->Other.Get(), copy->Child(0).GetComponent<Probe>().Get());
}

} // namespace
