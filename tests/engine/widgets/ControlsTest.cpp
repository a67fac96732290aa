/*
 * Drives buttons, toggles, sliders, lists, dropdowns and input fields with simulated pointer,
 * wheel and key events, and checks the events they raise and the state they end in. A test shows
 * markup on a canvas, finds widgets by name, and sends input through helpers such as Tap, Drag and
 * Press. Listen appends what an event reports to one shared string, and Heard returns and clears
 * it, so an expectation covers what happened since the last reading, in order.
 */
#include "engine/frame/Time.h"
#include "engine/platform/Application.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/WidgetTest.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/ScrollBar.h"
#include "engine/widgets/controls/Slider.h"

namespace {

class ControlsTest : public WidgetTest {
protected:
    template <class... Args>
    void Listen(Event<Args...>& event, std::string label) {
        // The fold starts from the label and appends the printed arguments, so an event without
        // arguments adds just the label. The label is captured by value because the callback
        // outlives this call.
        event.Add({nullptr,
                   [this, label](Args... values) { heard += (label + ... + testing::PrintToString(values)) + " "; }});
    }
    std::string Heard() { return std::exchange(heard, {}); }

    // Ten rows of 100 in a view of 400.
    ScrollView& ShowList() {
        // The content is 1000 high in a view of 400, which leaves 600 to scroll. The tests'
        // normalized positions are shares of that, with 1 at the top and 0 at the bottom.
        Show(
            R"(<scroll name="List" size="400"><column gap="0"><button name="Row{i}" height="100" repeat="10"/></column></scroll>)");
        return Get<ScrollView>("List");
    }
    static void PressWithControl(Key key) {
        Send({InputEvent::KeyDown(Key::Control), InputEvent::KeyDown(key), InputEvent::KeyUp(key),
              InputEvent::KeyUp(Key::Control)});
    }

private:
    std::string heard;
};

TEST_F(ControlsTest, AClickNeedsPressAndReleaseOnAUsableButton) {
    Show(R"(<panel name="Group" alpha="1"><button name="Ok"><text>OK</text></button><image style="glow"/></panel>)");
    Button& button = Get<Button>("Ok");
    Listen(button.OnClick, "click");
    Tap("Ok");
    // A short drag that ends on the button still counts as a click, which gives the second one.
    Drag(CenterOf("Ok"), {30, 0});
    EXPECT_EQ(Heard(), "click click ");

    Drag(CenterOf("Ok"), {300, 0});
    // Losing focus between press and release drops the press, so the release does not click.
    Send({InputEvent::PointerDown(CenterOf("Ok")), InputEvent::FocusLost(), InputEvent::PointerUp(CenterOf("Ok"))});
    CanvasGroup& group = Get<CanvasGroup>("Group");
    // One gate is shut at a time and opened again afterwards, so each must stop the click by
    // itself.
    for (bool* gate : {&button.Interactable, &group.Interactable, &group.BlocksPointer}) {
        *gate = false;
        Tap("Ok");
        *gate = true;
    }
    EXPECT_EQ(Heard(), "");
}

TEST_F(ControlsTest, ADimmerCoversWhatDoesNotSortAboveIt) {
    Show(R"(<button name="Below" x="-500"/><panel base="UI/Popup/frame"><button name="Inside"/></panel>)");
    EXPECT_TRUE(HitTest::IsReachable(Named("Inside")));
    // Below stands well to the side of the popup and is still out of reach, as the dimmer spans
    // more than the frame.
    EXPECT_FALSE(HitTest::IsReachable(Named("Below")));
    Canvas::SortAlone(Named("Below"), 1);
    EXPECT_TRUE(HitTest::IsReachable(Named("Below")));
}

TEST_F(ControlsTest, AButtonMayDestroyItsScreen) {
    Show(R"(<button name="Quit"/>)");
    // Read beforehand, because there is no Quit left to find once the first click is done.
    const Vec2 at = CenterOf("Quit");
    // The click destroys the canvas that holds the button whose event is still running. The second
    // press and release, in the same batch, then meet a screen that is gone.
    Get<Button>("Quit").OnClick.Add({nullptr, [screen = canvas] { DestroyNow(screen); }});
    Send({InputEvent::PointerDown(at), InputEvent::PointerUp(at), InputEvent::PointerDown(at),
          InputEvent::PointerUp(at)});
    EXPECT_FALSE(canvas);
}

TEST_F(ControlsTest, InAGroupTheOldToggleGoesOffFirst) {
    Show(R"(<row base="UI/Base/tab_bar"><toggle name="A" style="tab" on="true"/><toggle name="B" style="tab"/></row>)");
    Listen(Get<Toggle>("A").OnValueChanged, "A=");
    Listen(Get<Toggle>("B").OnValueChanged, "B=");
    Tap("B");
    Tap("B");
    Get<Toggle>("B").SetIsOn(true);
    // The second tap and SetIsOn(true) change nothing and stay silent, so a tap cannot switch off
    // the group's last toggle.
    EXPECT_EQ(Heard(), "A=false B=true ");
    EXPECT_FALSE(Get<Toggle>("A").OnMark->IsActive());

    canvas->SetActive(false);
    // On an inactive canvas switching A on still switches B off, but A may then go off too and
    // leave none on.
    Get<Toggle>("A").SetIsOn(true);
    Get<Toggle>("A").SetIsOn(false);
    EXPECT_EQ(Heard(), "B=false A=true A=false ");
}

TEST_F(ControlsTest, ASliderRaisesRealChangesWithinItsRange) {
    Show(R"(<slider name="It" width="436" min="2" max="6" wholenumbers="true"/>)");
    Slider& slider = Get<Slider>("It");
    Listen(slider.OnValueChanged, "");
    Drag(CenterOf("It"), {600, 0});
    slider.SetValue(99);
    slider.SetRange(0, 3);
    // The press at the centre sets 4, and the drag passes 5 and stops at 6. SetValue(99) is held
    // to 6 and raises nothing, while the new range pulls the value down to 3 and does raise.
    EXPECT_EQ(Heard(), "4 5 6 3 ");
}

TEST_F(ControlsTest, DraggingAListScrollsItInsteadOfClicking) {
    ScrollView& list = ShowList();
    Listen(Get<Button>("Row2").OnClick, "click");
    EXPECT_FALSE(HitTest::IsReachable(Named("Row4")));
    Drag(CenterOf("Row2"), {0, 150}, 30);
    RunSeconds(1);
    // Dragging up by 150 of the 600 leaves 1 - 0.25 = 0.75. The row moves along with the pointer,
    // so the release is still over Row2, and what prevents the click is the scrolling.
    EXPECT_NEAR(list.NormalizedPosition().Y, 0.75f, 0.001f);
    EXPECT_EQ(Heard(), "");
    Tap("Row2");
    EXPECT_EQ(Heard(), "click ");
}

TEST_F(ControlsTest, AListGlidesAndSpringsBackWhileTheGameIsPaused) {
    Time::Scale = 0;
    ScrollView& list = ShowList();
    // At the top already, so pulling down takes the list past its end, and it has to spring back
    // to 1 in unscaled time.
    Drag(CenterOf("List"), {0, -100});
    EXPECT_GT(list.NormalizedPosition().Y, 1);
    RunSeconds(1.5f);
    EXPECT_NEAR(list.NormalizedPosition().Y, 1, 1e-4);
    // The drag covers half of the 600, and the glide after the release must carry the list the
    // rest of the way to the bottom.
    Drag(CenterOf("List"), {0, 300});
    RunSeconds(2);
    EXPECT_NEAR(list.NormalizedPosition().Y, 0, 1e-4);
}

TEST_F(ControlsTest, AListFollowsItsWheelItsBarAndCode) {
    ScrollView& list = ShowList();
    Send({InputEvent::Wheel(CenterOf("List"), -50)});
    RunSeconds(1);
    EXPECT_NEAR(list.Bar->GetValue(), 0, 1e-4);
    list.Bar->SetValue(1);
    EXPECT_TRUE(HitTest::IsReachable(Named("Row0")));

    const Ref<SceneObject> added = Instantiate(Named("Row0"), list.Content());
    // No frame runs after the copy is added, so scrolling to the bottom must already count the new
    // row's height.
    list.SetNormalizedY(0);
    EXPECT_TRUE(HitTest::IsReachable(*added));
}

TEST_F(ControlsTest, ADragAcrossAnInnerListGoesToTheOuterOne) {
    Show(
        R"(<scroll name="Outer" size="400"><column><scroll name="Inner" style="horizontal" height="300"><panel width="900"/></scroll>
            <panel height="900"/></column></scroll>)");
    Drag(CenterOf("Inner"), {-20, 100}, 30);
    EXPECT_LT(Get<ScrollView>("Outer").NormalizedPosition().Y, 0.9f);
    // The drag is mostly vertical, so the inner list must not take even its 20 sideways.
    EXPECT_EQ(Get<ScrollView>("Inner").NormalizedPosition().X, 0);
}

TEST_F(ControlsTest, ADropdownOpensOnScreenAndClosesOnAChoiceOrATapOutside) {
    Show(R"(<dropdown name="Sort" anchor="bottom" options="a, b, c"/>)");
    Listen(Get<Dropdown>("Sort").OnValueChanged, "");
    Tap("Sort");
    TapAt({10, 10});
    EXPECT_EQ(HitTest::VisibleTexts().size(), 1u);

    Tap("Sort");
    // The last visible text is the option c, so the tap chooses index 2. SetValue(7) is then held
    // to 2 and raises no second event.
    TapAt(HitTest::ScreenCenter(HitTest::VisibleTexts().back()->Object()));
    Get<Dropdown>("Sort").SetValue(7);
    EXPECT_EQ(Heard(), "2 ");
    EXPECT_EQ(HitTest::VisibleTexts().size(), 1u);
    EXPECT_EQ(Get<Dropdown>("Sort").Label->GetText(), "c");
    EXPECT_TRUE(Logged("an open list closes only by a tap: Dropdown::ListOpened is empty, which the game fills in"))
        << "the engine alone leaves the hook empty, and says so";
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersWithinItsRules) {
    Show(R"(<column><input name="Name" limit="4"/><input name="Pin" digits="true" password="true"/></column>)");
    InputField &name = Get<InputField>("Name"), &pin = Get<InputField>("Pin");
    Tap("Name");
    Send({InputEvent::Text("가나다")});
    Press(Key::Left);
    Press(Key::Backspace);
    Send({InputEvent::Text("a\nbc")});
    // Left and Backspace take out the middle character. Of the inserted text the line break is
    // dropped, a and b fill the limit of 4, and c finds no room. The limit counts characters,
    // since each Korean one takes three bytes in UTF-8.
    EXPECT_EQ(name.Text(), "가ab다");

    Press(Key::Tab);
    Application::SetClipboard("1a2");
    PressWithControl(Key::V);
    EXPECT_EQ(pin.Text(), "12");
    EXPECT_EQ(pin.Object().Find("Label")->GetComponent<Text>()->GetText(), "••");
    PressWithControl(Key::A);
    PressWithControl(Key::C);
    // Copying from a password field leaves the clipboard as it was.
    EXPECT_EQ(Application::Clipboard(), "1a2");
}

TEST_F(ControlsTest, AFieldKeepsAnUnfinishedSyllableAndKeepsKeysFromTheGame) {
    Show(R"(<column><input name="Name"/><button name="Ok"/></column>)");
    InputField& field = Get<InputField>("Name");
    Tap("Name");
    Send({InputEvent::Composition("ㅎ"), InputEvent::Text("한"), InputEvent::Composition("글")});
    // Text holds what is committed, and the syllable still being composed is left out. Leaving the
    // field by a tap elsewhere commits it.
    EXPECT_EQ(field.Text(), "한");
    Tap("Ok");
    EXPECT_EQ(field.Text(), "한글");

    Tap("Name");
    Press(Key::Escape);
    EXPECT_FALSE(field.IsFocused());
    // The first Escape is used up by leaving the field, and the next one reaches the game as Back.
    EXPECT_FALSE(Input::WasButtonReleased("Back"));
    Press(Key::Escape);
    EXPECT_TRUE(Input::WasButtonReleased("Back"));
}

} // namespace
