/*
 * Builds objects from XML templates, both parsed from strings and loaded by path from a temporary
 * folder, and checks the result through Probe components. Parse and Load give the template,
 * Instantiate makes a copy of it, and Spawn gives an object straight from markup. The fixture
 * writes a template file and a style file and mounts their folder before each test. The tests
 * cover binding of fields and ids, inheritance with slots, styles, release and reload, and the
 * wording of errors.
 */
#include "engine/templates/Templates.h"

#include "base/files/Files.h"
#include "engine/EngineTest.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Probe.h"

#include "engine/scene/Reflect.h"

#include <gmock/gmock.h>

// A component whose class name begins in lower case.
class small_probe : public Component {
public:
    int Count = 0;
};
COMPONENT(small_probe, Component, Count)

namespace {

class TemplatesTest : public EngineTest {
protected:
    // The folder member is initialised before this body runs, so its path can be used here. Both
    // files are written before the folder is mounted.
    TemplatesTest() {
        // A path here is joined to the name of the directory, so Frame is loaded as Test/Frame.
        // Loop inherits itself, yet it harms no test that leaves it alone, because the error comes
        // when it is used as a base.
        Files::Write(folder + "/templates/Test/all.xml", R"(<templates>
            <object path="Frame" fill="0"><Probe Count="1" Numbers="1, 2"/>
              <object id="Label"/><object name="Spare"/><object name="Body" slot="true"/></object>
            <object path="Plain"><object id="Label"/></object>
            <object path="Ping"><Probe Other="Test/Pong"/></object>
            <object path="Pong"><Probe Other="test/ping"/></object>
            <object path="Loop" base="Test/Loop"/></templates>)");
        Files::Write(folder + "/styles/test.xml", R"(<styles><style name="test-big" scale="2" tag="big">
            <within tag="object" layer="7"/></style></styles>)");
        Assets::Mount(folder);
    }
    ~TemplatesTest() override { Files::Remove(folder); }

    const std::string folder = Files::MakeTemporaryFolder();
};

TEST_F(TemplatesTest, CopiesHoldTheFieldsAndReferToThemselves) {
    const auto source = Templates::Parse(R"xml(<object><Probe Mood="wild" Numbers.2="9" OnPoke="Add; Add(100)">
        <Steps Time="1.5" Where="#Slots[1]"/><Steps>2</Steps></Probe><object repeat="2" id="Slots[{i}]" x="{n}"/></object>)xml");
    // Instantiating a component copies the object it sits on, children included, and returns the
    // matching component of the copy.
    const auto probe = Instantiate(source->GetComponent<Probe>());
    EXPECT_EQ(probe->Mood, ProbeMood::wild);
    // Numbers.2 sets the third item by itself, and the two before it are filled with 0.
    EXPECT_THAT(probe->Numbers, testing::ElementsAre(0, 0, 9));
    ASSERT_EQ(probe->Steps.size(), 2u);
    EXPECT_EQ(probe->Steps[1].Time, 2);
    EXPECT_TRUE(probe->Steps[0].Where == probe->Object().Child(1));
    // In a repeat {i} counts from 0 and {n} from 1, so Slots[1] is the second object and has x =
    // 2.
    EXPECT_EQ(probe->Slots.at(1)->Position().X, 2);

    // RemoveAll leaves the calls written in the markup. Add receives the event's 5 and Add(100)
    // its own fixed argument, which makes 105, and the template's Count stays 0 because the copy's
    // calls go to the copy.
    probe->OnPoke.RemoveAll();
    probe->OnPoke(5);
    EXPECT_EQ(probe->Count, 105);
    EXPECT_EQ(source->GetComponent<Probe>()->Count, 0);
}

TEST_F(TemplatesTest, AComponentNamedInLowerCaseIsWrittenUnderItsName) {
    const auto source = Templates::Parse(R"xml(<object><small_probe Count="3"/><object/></object>)xml");
    ASSERT_TRUE(source->GetComponent<small_probe>());
    EXPECT_EQ(source->GetComponent<small_probe>()->Count, 3);
    // One child shows that small_probe was read as a component and not as another child element.
    EXPECT_EQ(source->ChildCount(), 1);
}

TEST_F(TemplatesTest, AReleasedTemplateIsReadAndBuiltAnewWhileItsCopiesStay) {
    const std::string file = folder + "/templates/Test/Solo.xml";
    Files::Write(file, R"(<object><Probe Count="1"/></object>)");
    // Solo.xml was written after the fixture's mount, so the folder is mounted again before the
    // first load.
    Assets::Mount(folder);
    const Ref<Probe> inside = Templates::Load<Probe>("Test/Solo");
    const Ref<Probe> copy = Instantiate(inside);
    {
        // A reference to the template's root makes Release refuse. The inner scope drops it, so
        // that the second Release can succeed although inside still refers to the template's
        // Probe.
        const Ref<SceneObject> held = Templates::Load("Test/Solo");
        EXPECT_FALSE(Templates::Release("Test/Solo"));
    }
    Files::Write(file, R"(<object><Probe Count="2"/></object>)");
    EXPECT_TRUE(Templates::Release("Test/Solo"));
    // The reference into the released template turns empty, while the copy made from it lives on
    // with its old Count.
    EXPECT_FALSE(inside);
    EXPECT_EQ(copy->Count, 1);
    EXPECT_EQ(Templates::Load<Probe>("Test/Solo")->Count, 2);

    // One of a file of several is built anew from what was read.
    Templates::Load("Test/Plain")->Name = "edited";
    EXPECT_TRUE(Templates::Release("Test/Plain"));
    // The edit to the name is gone, and an object without a name of its own takes it from its
    // path.
    EXPECT_EQ(Templates::Load("Test/Plain")->Name, "Plain");
    EXPECT_FALSE(Templates::Release("Test/Nowhere"));
}

TEST_F(TemplatesTest, AnHeirOverridesEditsAndFillsTheSlot) {
    const auto root = Spawn(R"(<object base="Test/Frame" size="30 20"><StrictProbe Numbers="3"/>
        <edit target="Label" x="4"/><remove target="Spare"/><object id="Needed"/></object>)");
    // The heir's StrictProbe takes the place of the base's Probe instead of joining it. Count
    // stays 1 from the base, while Numbers is replaced as a whole, from {1, 2} to {3}.
    ASSERT_EQ(root->Components().size(), 1u);
    const auto probe = root->GetComponent<StrictProbe>();
    EXPECT_EQ(probe->Count, 1);
    EXPECT_THAT(probe->Numbers, testing::ElementsAre(3));
    EXPECT_EQ(probe->Label->LocalPosition().X, 4);
    // New children of an heir go into the base's slot, here Body. With Spare removed, the root
    // keeps Label and Body, hence two children.
    EXPECT_EQ(probe->Needed->Parent()->Name, "Body");
    EXPECT_EQ(root->ChildCount(), 2);
    EXPECT_EQ(root->Rect().Size(), Vec2(30, 20));
}

TEST_F(TemplatesTest, IdsStayInsideANestedTemplate) {
    const auto probe =
        Spawn(R"(<object><Probe/><object base="Test/Plain"/><object id="Other" base="Test/Frame"/></object>)")
            ->GetComponent<Probe>();
    // The Label inside Test/Plain is not visible to the outer Probe. The id on a nested template's
    // root is, so Other binds, and the Probe found there has its own Label.
    EXPECT_FALSE(probe->Label);
    EXPECT_TRUE(probe->Other->Label);
}

TEST_F(TemplatesTest, StylesGiveDefaultsAlsoToDescendants) {
    const auto root = Spawn(R"(<object style="test-big" tag="own"><object/><object layer="3"/></object>)");
    EXPECT_EQ(root->LocalScale().X, 2);
    EXPECT_EQ(root->Tag, "own");
    // An attribute written on the object wins over the style: the first child takes layer 7 from
    // the style's within rule, the second keeps its 3.
    EXPECT_EQ(root->Child(0).Layer, 7);
    EXPECT_EQ(root->Child(1).Layer, 3);
}

TEST_F(TemplatesTest, TemplatesMayReferToEachOther) {
    // Paths ignore case, both here and in Pong's reference to test/ping. The two templates refer
    // to each other, so loading one must not start loading it again without end.
    const auto ping = Templates::Load<Probe>("TEST/PING");
    EXPECT_TRUE(ping->Other->Other == ping);
    EXPECT_TRUE(ping->Object().IsTemplate());
    EXPECT_FALSE(Templates::Load("Test/Missing"));
}

TEST_F(TemplatesTest, MistakesNameFileAndLine) {
    // The first of a pair is the markup, the second a part of the message it must give. The f is
    // the file name passed to Parse, and the number is the line of the faulty element, so two line
    // breaks before it give f:3.
    const std::pair<const char*, const char*> cases[] = {
        {"<object>\n<Probe Colour='1'/></object>", "f:2: Colour: unknown field"},
        {"<object>\n\n<Probe Count='many'/></object>", "f:3: Count"},
        {"<object><StrictProbe/></object>", "f:1: StrictProbe has unbound fields: Needed"},
        {"<object><Probe/>\n<object id='Other'/></object>", "f:2: Other"},
        {"<object><Probe Label='#nobody'/></object>", "no object \"#nobody\""},
        {"<object><Probe OnPoke='Missing'/></object>", "METHOD \"Missing\""},
        {"<object>\n<Nothing/></object>", "f:2: unknown component"},
        {"<object>\n<thing/></object>", "f:2: unknown element"},
        {"<object>\n<object></object>", "f:2:"},
        {"<object base='Test/Loop'/>", "inherits itself"},
    };
    for (const auto& [xml, message] : cases)
        EXPECT_THAT([&] { Templates::Parse(xml, "f"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
}

} // namespace
