/*
 * The tests put UI_BackKey components on screens and check the stack of layer names that
 * JHardwareKeyListener keeps, whose front layer gets the Escape key. Each action appends a word
 * and a space to the shared string Ran, so its text shows which actions ran and in what order. A
 * screen holds its layer only while it is shown and its component enabled, and a name already held
 * by another screen is not taken over.
 */
#include "engine/input/Key.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/pointer/HitTest.h"
#include "game/GameTest.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/UI_Root.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class BackKeyTest : public GameTest {
protected:
    BackKeyTest() { Spawn("<canvas/>")->AddComponent<UI_Root>(); }

    Ref<SceneObject> Screen(const std::string& layer) {
        const Ref<SceneObject> screen = SceneObject::Create(layer);
        // The action keeps its own copies of the shared pointer and the layer name, so it can
        // still run validly for a screen that outlives the fixture.
        UI_BackKey::Attach(*screen, layer, {nullptr, [ran = Ran, layer] { *ran += layer + " "; }});
        return screen;
    }

    // A reference to the live list, read anew by each check. The layer that was added last stands
    // first.
    static const std::vector<std::string>& Layers() { return JHardwareKeyListener::Instance->Layers; }

    const Shared<std::string> Ran = MakeShared<std::string>();
};

TEST_F(BackKeyTest, TheLayerComesAndGoesWithItsScreen) {
    const Ref<SceneObject> page = Screen("page");
    const Ref<SceneObject> shop = Screen("shop");
    Tap(Key::Escape);
    EXPECT_EQ(*Ran, "shop ");

    // Hiding the screen drops its layer, and showing it again puts the layer at the front, as for
    // a new screen.
    shop->SetActive(false);
    EXPECT_THAT(Layers(), ElementsAre("page"));
    shop->SetActive(true);
    EXPECT_THAT(Layers(), ElementsAre("shop", "page"));
    // Switching off the component alone is enough to give up the layer; the page itself stays
    // active.
    page->GetComponent<UI_BackKey>()->SetEnabled(false);
    EXPECT_THAT(Layers(), ElementsAre("shop"));

    Destroy(shop);
    RunFrames();
    EXPECT_TRUE(Layers().empty());
}

// Three screens share the name "ui_mailbox": the one that shows later must not take the layer from the one below.
TEST_F(BackKeyTest, ASecondScreenOfTheSameNameLeavesTheFirstItsLayer) {
    const Ref<SceneObject> mail = Screen("ui_mailbox");
    const Ref<SceneObject> quests = SceneObject::Create("quests");
    const Ref<UI_BackKey> questKey =
        UI_BackKey::Attach(*quests, "ui_mailbox", {nullptr, [ran = Ran] { *ran += "quests "; }});
    // The name is taken by the mail screen, so this component is attached without holding
    // anything, and both taps below reach the mail's action.
    EXPECT_FALSE(questKey->IsHeld());
    Tap(Key::Escape);
    // Hiding a screen that holds nothing must not remove the layer by its name, or the second tap
    // would find no action.
    quests->SetActive(false);
    Tap(Key::Escape);
    EXPECT_EQ(*Ran, "ui_mailbox ui_mailbox ");
    EXPECT_TRUE(mail->GetComponent<UI_BackKey>()->IsHeld());
}

TEST_F(BackKeyTest, AWindowThatWaitedTakesTheTopAgain) {
    const Ref<UI_BackKey> speech = Screen("speech")->GetComponent<UI_BackKey>();
    Screen("guide");
    // The layer is moved, not added a second time: guide, speech becomes speech, guide.
    speech->TakeTop();
    EXPECT_THAT(Layers(), ElementsAre("speech", "guide"));
    speech->Object().SetActive(false);
    // A hidden screen has no layer to raise. If TakeTop added one here, an unseen window would
    // catch the key.
    speech->TakeTop();
    EXPECT_THAT(Layers(), ElementsAre("guide"));
}

TEST_F(BackKeyTest, ACopyOfAShownScreenWaitsForItsOwnLayer) {
    const Ref<SceneObject> shop = Screen("shop");
    // The copy is active like its source and carries the same layer name, so it would show up as a
    // second "shop" if it did not wait.
    const Ref<SceneObject> copy = Instantiate(shop);
    EXPECT_THAT(Layers(), ElementsAre("shop"));
    shop->SetActive(false);
    // The copy does not inherit the layer when the source lets go of it.
    EXPECT_TRUE(Layers().empty());
    EXPECT_FALSE(copy->GetComponent<UI_BackKey>()->IsHeld());
}

// The lobby empties the stack as a battle starts, while its screens are still up.
TEST_F(BackKeyTest, AScreenHiddenAfterTheStackWasEmptiedLeavesANewerLayerAlone) {
    const Ref<SceneObject> old = Screen("shop");
    // Init empties the list while the old screen is still up, which frees the name for the fresh
    // one. When the old screen hides later, it has to notice that the "shop" in the list belongs
    // to another.
    JHardwareKeyListener::Instance->Init();
    const Ref<SceneObject> fresh = Screen("shop");
    old->SetActive(false);
    EXPECT_THAT(Layers(), ElementsAre("shop"));
    EXPECT_TRUE(fresh->GetComponent<UI_BackKey>()->IsHeld());
}

// An open drop-down's list takes the key from the screen that holds the drop-down, whichever way it then closes.
TEST_F(BackKeyTest, AnOpenDropdownListClosesBeforeItsScreen) {
    const Ref<SceneObject> shop = Spawn(R"(<canvas><dropdown name="Sort" options="a, b"/></canvas>)");
    UI_BackKey::Attach(*shop, "shop", {nullptr, [ran = Ran] { *ran += "shop "; }});
    Dropdown& sort = *shop->FindDescendant("Sort")->GetComponent<Dropdown>();
    sort.Open();
    EXPECT_THAT(Layers(), ElementsAre("dropdown_list", "shop"));
    Tap(Key::Escape);
    // The first Escape is used up by the list; the shop's action has not run.
    EXPECT_EQ(*Ran, "");
    EXPECT_THAT(Layers(), ElementsAre("shop"));
    EXPECT_EQ(HitTest::VisibleTexts().size(), 1u);

    sort.Open();
    // The second way to close: a click beside the list lands on the blocker. The list's layer must
    // go then too, or the next Escape would be spent on a list that is no longer open.
    shop->FindDescendant("Blocker")->GetComponent<Button>()->OnClick();
    EXPECT_THAT(Layers(), ElementsAre("shop"));
    Tap(Key::Escape);
    EXPECT_EQ(*Ran, "shop ");
}

} // namespace
