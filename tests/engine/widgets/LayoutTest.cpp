/*
 * Lays out rows, columns, grids and panels from markup and compares the resulting rectangles with
 * numbers worked out by hand. Place reads a widget's rectangle relative to the object named Box,
 * so the tests do not depend on where the canvas stands. Changes made by code are followed by
 * RunFrames before the layout is read. The last test covers the canvas itself, its scale on
 * different screens and its place before the camera.
 */
#include "engine/platform/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/WidgetTest.h"

#include <cmath>

namespace {

class LayoutTest : public WidgetTest {
protected:
    // Left, top, width and height, from the top left of the object named Box.
    std::vector<long> Place(std::string_view name) {
        // World y grows upwards, so the distance from the top is the box's Max.Y less the widget's
        // own.
        const Bounds box = Named("Box").Rect().WorldBounds(), own = Named(name).Rect().WorldBounds();
        // One world unit is 100 layout units, and rounding hides the float error so that whole
        // numbers can be compared.
        const auto units = [](float world) { return std::lround(world * 100); };
        return {units(own.Min.X - box.Min.X), units(box.Max.Y - own.Max.Y), units(own.Width()), units(own.Height())};
    }
};

TEST_F(LayoutTest, PlacesChildren) {
    const std::string filler = R"(<panel size="100 40"/>)", subject = R"(<panel name="It" size="100 40"/>)";
    // The default gap is 8. In the first case two widgets of 100 take 208 of 400, start at 96, and
    // put the second at 96 + 108 = 204. Four paddings run left, top, right, bottom, so 10 20 30 40
    // leaves 360 by 140. Growing children share what is left by weight: 300 split 1 to 2 gives
    // 200. A grid cell of width 0 shares the row, (400 - 8) / 2 = 196.
    const struct {
        std::string Tag, Attributes, Children;
        std::vector<long> Expected;
    } cases[] = {
        {"row", "", filler + subject, {204, 80, 100, 40}},
        {"row", R"(align="spread top" padding="10")", filler + subject, {290, 10, 100, 40}},
        {"row", R"(gap="0")", filler + R"(<panel grow="1"/><panel name="It" grow="2"/>)", {200, 0, 200, 200}},
        {"column",
         "",
         R"(<panel size="50" active="false"/><panel size="50" anchor="top"/>)" + subject,
         {150, 0, 100, 40}},
        {"row",
         R"(gap="0")",
         R"(<row grow="1"><panel width="900"/></row><panel name="It" grow="1"/>)",
         {200, 0, 200, 200}},
        {"column", "", filler + R"(<scroll name="It"><column/></scroll>)", {0, 48, 400, 152}},
        {"column", "", R"(<row name="It" padding="5">)" + filler + "</row>", {0, 0, 400, 50}},
        {"grid", R"(cell="120 50" align="top left")", filler + filler + filler + subject, {0, 58, 120, 50}},
        {"grid", R"(cell="0 50" columns="2")", filler + subject, {204, 0, 196, 50}},
        {"grid", R"(cell="120 50" align="center")", filler + filler + filler + subject, {140, 104, 120, 50}},
        {"grid", R"(cell="120 50" align="top center")", filler + filler + filler + subject, {12, 58, 120, 50}},
        {"grid", R"(cell="50" rows="2" align="top left")", filler + filler + subject, {58, 0, 50, 50}},
        {"panel", R"(padding="10 20 30 40")", R"(<text name="It"/>)", {10, 20, 360, 140}},
        {"panel", "", R"(<row name="It" anchor="bottom-right">)" + filler + filler + "</row>", {192, 160, 208, 40}},
    };
    for (const auto& each : cases) {
        const std::string xml = "<" + each.Tag + R"( name="Box" size="400 200" )" + each.Attributes + ">" +
                                each.Children + "</" + each.Tag + ">";
        Show(xml);
        EXPECT_EQ(Place("It"), each.Expected) << xml;
    }
}

TEST_F(LayoutTest, FollowsChangesMadeByCode) {
    Show(R"(<panel name="Box" width="200" height="auto" padding="10"><column gap="0">
              <panel name="First" height="40"/><text name="Words" font="20">a</text><panel name="Last" height="30"/>
            </column></panel>)");
    // The two paddings of 10, then First, one line of text at 24 for font 20, and Last.
    EXPECT_EQ(Place("Box")[3], 20 + 40 + 24 + 30);

    Get<Text>("Words").SetText("a\nb");
    Named("First").Rect().SetHeight(60);
    RunFrames();
    // Two lines make the text 48 high, and the width is 200 less both paddings.
    EXPECT_EQ(Place("Last"), (std::vector<long>{10, 10 + 60 + 48, 180, 30}));

    Named("Words").SetActive(false);
    // The copy of Last goes to the top with its height of 30, so First starts at 10 + 30 = 40. The
    // inactive text takes no room in the column.
    Instantiate(Named("Last"), Named("Last").Parent())->SetAsFirstSibling();
    RunFrames();
    EXPECT_EQ(Place("First")[1], 40);
    EXPECT_EQ(Place("Box")[3], 20 + 30 + 60 + 30);
}

TEST_F(LayoutTest, ALongTextGivesWayBeforeAShortOne) {
    Show(
        R"(<row size="260 30"><text name="Long">A label that is far too long for its row</text><text name="Short">12</text></row>)");
    EXPECT_LT(Get<Text>("Long").ShownFontSize(), 22);
    EXPECT_EQ(Get<Text>("Short").ShownFontSize(), 22);
    // The row's 260 less the gap of 8 leaves 252 for both. The long text shrinks to fit while the
    // short one keeps the full size of 22.
    EXPECT_LE(Named("Long").Rect().Width() + Named("Short").Rect().Width(), 252);
}

TEST_F(LayoutTest, TheCanvasShowsItsWholeReferenceSizeAndFollowsTheCamera) {
    const Ref<SceneObject> camera = Spawn("<camera/>");
    Show(R"(<panel name="Mark" size="10" pos="100 0"/>)");
    camera->SetPosition({5, 2});
    RunFrames();
    // The canvas is centred on the camera at (5, 2), and 100 layout units to the right are one
    // world unit.
    EXPECT_NEAR(Distance(Named("Mark").Position().XY(), {6, 2}), 0, 1e-4);

    // The reference size is 1280 by 720, and the smaller of the two ratios sets the scale, so all
    // of it stays visible. For 1024 by 768 that is 0.8, giving 1280 by 960. For 2400 by 1080 it is
    // 1.5, giving 1600 by 720.
    for (const auto& [screen, size] : {std::pair(Vec2Int{1024, 768}, Vec2(1280, 960)), {{2400, 1080}, {1600, 720}}}) {
        Screen::SetSize(screen.X, screen.Y);
        RunFrames();
        EXPECT_NEAR(Distance(canvas->Rect().Size(), size), 0, 0.01);
    }
    canvas->GetComponent<Canvas>()->SetMatch(0);
    // A match of 0 follows the width alone. The screen is still 2400 by 1080, so the scale is
    // 1.875 and the height 1080 / 1.875 = 576, below the reference. No frame is needed for it to
    // take effect.
    EXPECT_NEAR(canvas->Rect().Height(), 576, 0.01);
}

} // namespace
