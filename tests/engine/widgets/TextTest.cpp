/*
 * Tests text in two layers: markup, line breaking and fitting are called directly, with no scene,
 * while the TextTest cases show text widgets on a canvas and find them by name. Breaks are
 * compared by the index of the letter that opens each line, not by pixel positions.
 */
#include "engine/widgets/WidgetTest.h"
#include "engine/widgets/text/TextBlock.h"

namespace {

using TextTest = WidgetTest;

TEST(RichText, NestsTagsAndLeavesStrangeOnesAsText) {
    // A closing tag brings back what held around it: a is red, b is bold, green and 30, c is red
    // again, and d has no tint.
    const std::vector<TextSpan> spans =
        ParseRichText("<color=red>a<b><color=#00ff00><size=30>b</size></color></b>c</color>d");
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_TRUE(spans[1].Bold && spans[1].Tint == Color::Green && spans[1].Size == 30);
    EXPECT_TRUE(!spans[2].Bold && spans[2].Tint == Color::Red && !spans[2].Size);
    EXPECT_FALSE(spans[3].Tint);

    for (const char* text : {"1 < 2 > 0", "<<", "<color=nonsense>", "<size=99999999999>", "<size=>", "<i>"})
        EXPECT_EQ(StripRichText(text), text);
    // A stray closing tag vanishes, and only the second < opens a tag, so the first stays as a
    // letter.
    EXPECT_EQ(StripRichText("</b>a<<b>b"), "a<b");
}

TEST(TextBlock, BreaksBetweenWordsWhereALanguageHasThem) {
    const auto lineStarts = [](const std::string& text, const std::string& widest) {
        std::vector<int> starts;
        for (const auto& line : TextBlock({{text}}, 20, false, 1).Arrange(20, Font::Measure(widest, 20) + 1).Lines)
            starts.push_back(line.First);
        return starts;
    };
    EXPECT_EQ(lineStarts("one two three", "one two th"), (std::vector{0, 8}));
    // Korean breaks at its spaces: 다라 would still fit, yet 다라마 moves down whole, from index 3.
    EXPECT_EQ(lineStarts("가나 다라마", "가나 다라"), (std::vector{0, 3}));
    // Japanese may break between letters, so あい stays beside the a and the next line opens at
    // index 4.
    EXPECT_EQ(lineStarts("a あいうえ", "a あい"), (std::vector{0, 4}));
    EXPECT_EQ(lineStarts("mmmmm", "mm"), (std::vector{0, 2, 4}));
    // The carriage return takes no index: a, two breaks, b and a break are 0 to 4, and the last
    // break opens an empty line at 5.
    EXPECT_EQ(lineStarts("a\r\n\nb\n", "mm"), (std::vector{0, 2, 3, 5}));
    // A width too narrow for one letter still gives each line one, so the breaking moves on.
    EXPECT_EQ(lineStarts("mm", ""), (std::vector{0, 1}));
}

TEST(TextBlock, ShrinksRatherThanSplitAWord) {
    const auto fitted = TextBlock({{"Equipment"}}, 30, false, 1).Fit({90, 500}, true, 30, 10);
    EXPECT_EQ(fitted.Lines.size(), 1u);
    EXPECT_LE(fitted.Extent.X, 90.1f);
    // The lower bound catches a text shrunk further than the width of 90 asks for.
    EXPECT_GT(fitted.Extent.X, 80);
}

TEST_F(TextTest, OnlyWhatATemplateWroteIsTranslated) {
    Show(R"(<text name="Written">확인</text><text name="Set">취소</text><text name="Typed" literal="true"/>)");
    // The words equal the template's, yet setting them from code is enough to keep them
    // untranslated.
    Get<Text>("Set").SetText("취소");
    Get<Text>("Typed").SetText("<b>me</b>");
    const float width = Get<Text>("Written").ContentWidth();
    Text::SetTranslator([](const std::string& source) { return "<b>[" + source + "]</b>"; });

    EXPECT_EQ(Get<Text>("Written").PlainText(), "[확인]");
    EXPECT_GT(Get<Text>("Written").ContentWidth(), width);
    EXPECT_EQ(Get<Text>("Set").PlainText(), "취소");
    EXPECT_EQ(Get<Text>("Typed").PlainText(), "<b>me</b>");
}

TEST_F(TextTest, OnlyTextsThatCanBeSeenAreListed) {
    // b is inactive, c sits in a transparent panel, and d, at y 200, lies outside the 100 that its
    // panel clips to.
    Show(R"(<text name="Seen">a</text><text active="false">b</text><panel alpha="0"><text>c</text></panel>
            <panel size="100" clip="true"><text size="20" y="200">d</text></panel><text name="Fading">e</text>)");
    Get<Text>("Fading").CrossFadeAlpha(0, 0.5f);
    RunSeconds(0.25f);
    EXPECT_NEAR(Get<Text>("Fading").FadeAlpha(), 0.5f, 0.05f);
    // With 0.25 seconds already run, this passes the fade's 0.5, so e has reached zero and leaves
    // the list.
    RunSeconds(0.3f);
    EXPECT_EQ(HitTest::VisibleTexts(), std::vector{Named("Seen").GetComponent<Text>()});
}

// Its letters take the part of its rectangle that its alignment gives them, and a rectangle that they do not fill
// stays free beside them.
TEST_F(TextTest, ItsInkIsWhereItsLettersStand) {
    Show(R"(<text name="Left" size="400 100" align="left" wrap="false">Equipment</text>
            <text name="Two" size="400 100"/>)");
    Text& left = Get<Text>("Left");
    const Bounds ink = left.InkBounds(), box = left.Rect().LocalBounds();
    EXPECT_FLOAT_EQ(ink.Min.X, box.Min.X);
    EXPECT_NEAR(ink.Width(), left.ContentWidth(), 1);
    EXPECT_LT(ink.Width(), box.Width() / 2);
    EXPECT_LT(ink.Height(), box.Height() / 2);
    EXPECT_NEAR(ink.Center().Y, box.Center().Y, 1);

    // Two lines stand twice as high as one.
    Text& two = Get<Text>("Two");
    two.SetText("Equipment\nEquipment");
    EXPECT_NEAR(two.InkBounds().Height(), 2 * ink.Height(), 1);
    EXPECT_NEAR(two.InkBounds().Center().Y, box.Center().Y, 1);
}

} // namespace
