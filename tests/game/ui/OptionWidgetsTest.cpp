/*
 * Drives a few small widgets on a test stage: a panel that fits itself to the free width, a
 * joystick card and a lobby entry. The helpers build a widget under the UI root; a test then sets
 * its fields, calls the method under test and reads the texts, sizes and sprites back. The mail
 * address check at the end needs no stage.
 */
#include "base/text/Format.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/layout/GridLayout.h"
#include "game/battle/hud/cards/UI_JoystickIcon.h"
#include "game/lobby/options/UI_IconTutorial.h"
#include "game/shop/OrvikEmail.h"
#include "game/ui/StageTest.h"
#include "game/ui/UI_Root.h"
#include "game/ui/widgets/layout/UI_Flexible.h"

namespace {

class OptionWidgetsTest : public StageTest {
protected:
    // Others holds the neighbours whose widths Fit takes off the screen, and
    // GridLayoutItemInOneRow divides what is left in the grid case, so both must be set before Fit
    // runs.
    static Ref<UI_Flexible> Flexible(std::vector<float> others, bool grid) {
        const Ref<UI_Flexible> panel =
            Spawn("<grid size='10 50' cell='50 40'><UI_Flexible MaxWidth='900' MinWidth='600'/></grid>", UI_Root::Root)
                ->GetComponent<UI_Flexible>();
        for (float width : others)
            panel->Others.push_back(Spawn(Format("<panel size='{0} 10'/>", width), UI_Root::Root));
        panel->FlexibleGridLayout = grid;
        panel->GridLayout = panel->GetComponent<GridLayout>();
        panel->GridLayoutItemInOneRow = 4;
        return panel;
    }
    static Ref<UI_JoystickIcon> Card() {
        return Instantiate(Templates::Load("UI/Skill/joystick_card"), UI_Root::Root)->GetComponent<UI_JoystickIcon>();
    }
};

TEST_F(OptionWidgetsTest, APanelTakesTheWidthThatTheScreenLeaves) {
    // On a screen 1280 wide, neighbours of 200 and 300 leave 780; with none, the width stops at
    // the maximum of 900. Neighbours of 500 and 300 leave 480: a plain panel is raised to its
    // minimum of 600, a flexible grid keeps 480 and splits it into four cells of 120.
    const struct {
        std::vector<float> Others;
        bool Grid;
        float Width, Cell;
    } cases[] = {
        {{200, 300}, false, 780, 50},
        {{}, false, 900, 50},
        {{500, 300}, true, 480, 120},
        {{500, 300}, false, 600, 50},
    };
    for (const auto& [others, grid, width, cell] : cases) {
        const Ref<UI_Flexible> panel = Flexible(others, grid);
        EXPECT_FLOAT_EQ(panel->Fit(1280), width);
        EXPECT_FLOAT_EQ(panel->Rect().Width(), width);
        EXPECT_FLOAT_EQ(panel->Rect().Height(), 50);
        EXPECT_FLOAT_EQ(panel->GridLayout->CellSize().X, cell);
        EXPECT_FLOAT_EQ(panel->GridLayout->CellSize().Y, 40);
    }
}

TEST_F(OptionWidgetsTest, AJoystickCardOfAnUnknownKindIsBlank) {
    const Ref<UI_JoystickIcon> card = Card();
    card->IsBigUI = card->IsSpecial = true;
    card->Init(1);
    EXPECT_NE(card->TextSkill->GetText(), "");
    EXPECT_EQ(card->TextLevel->GetText(), "?");
    EXPECT_TRUE(card->ImageCard->GetSprite() == card->SpriteBackExtra);
    for (const Ref<SceneObject>& back : card->ObjLevelBacks)
        EXPECT_FALSE(back->IsActive());
    ASSERT_TRUE(card->CanvasGroup);

    const Ref<UI_JoystickIcon> unknown = Card();
    unknown->Init(3);
    EXPECT_EQ(unknown->TextSkill->GetText(), "");
    EXPECT_EQ(unknown->TextContents->GetText(), "");
}

TEST_F(OptionWidgetsTest, ACardFadesOutAndGoes) {
    const Ref<UI_JoystickIcon> card = Card();
    card->Init(0);
    card->TryDestroy();
    // The alpha is near half after eight frames, and after eighteen the object is gone, which
    // turns the Ref false.
    RunFrames(8);
    EXPECT_NEAR(card->CanvasGroup->Alpha, 0.5f, 0.1f);
    RunFrames(10);
    EXPECT_FALSE(card);
}

TEST_F(OptionWidgetsTest, TheStoryEntryNamesItsChapter) {
    const Ref<UI_IconTutorial> icon =
        Instantiate(Templates::Load("UI/Lobby/icon_tutorial"), UI_Root::Root)->GetComponent<UI_IconTutorial>();
    icon->Init(3);
    EXPECT_EQ(icon->TutorialIdx, 3);
    EXPECT_EQ(icon->TextTutorialIdx->GetText(), "Chapter 3");
}

} // namespace

namespace {

TEST(OptionMailAddressTest, AnAddressIsFoundAnywhereInTheText) {
    // The address may stand inside other text, so a greeting before it does no harm. The domain
    // needs a dot, and a part of it that starts and ends with a hyphen is refused.
    const std::pair<const char*, bool> cases[] = {
        {"arin@lumentale.example", true},
        {"a.b-c@x.io", true},
        {"say hi to arin@x.io", true},
        {"o'neil+tag@mail.example", true},
        {"nobody", false},
        {"a@b", false},
        {"x@-bad-.com", false},
        {"two..dots@x.io", true},
        {"@x.io", false}, // "dots@x.io" is in it
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(OrvikEmail::IsMailAddress(text), valid) << text;
}

} // namespace
