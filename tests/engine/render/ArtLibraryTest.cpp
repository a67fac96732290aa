/*
 * Feeds small picture lists to an ArtLibrary and looks at single pixels of what it draws. The
 * fixture loads two shared pictures, a two-coloured flag and a gradient, and Draw wraps a piece of
 * markup into a further list that may build on them. Finding, recolouring, layering and opacity
 * are thus tested through the same path from XML to bitmap, and faults through the exception that
 * path throws.
 */
#include "engine/render/art/ArtLibrary.h"

#include "engine/render/Bitmap.h"
#include "engine/render/art/Picture.h"

#include <gmock/gmock.h>

namespace {

constexpr Bitmap::Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, Clear{};

class ArtLibraryTest : public testing::Test {
protected:
    ArtLibraryTest() {
        // Flag is red on its left half and blue on its right, with its pivot at the middle of the
        // bottom edge. The gradient's id is deliberately also a colour, f00: swapping #f00 must
        // change the stop but leave the reference url(#f00) alone.
        library.AddList("parts/list.xml", R"svg(<pictures>
            <palette name="green" swap="#f00=#00FF00"/>
            <svg name="Flag" viewBox="-10 -20 20 20" pivot="0 0" slice="2 3">
              <rect x="-10" y="-20" width="10" height="20" fill="#FF0000"/>
              <rect y="-20" width="10" height="20" style="fill:#00f" opacity="1"/>
            </svg>
            <svg name="ramp" viewBox="0 0 20 20">
              <linearGradient id="f00" x2="1"><stop offset="0.2" stop-color="#f00"/><stop offset="0.8" stop-color="#00f"/></linearGradient>
              <rect width="20" height="20" fill="url(#f00)"/>
            </svg>
          </pictures>)svg");
    }

    // The text continues an open svg tag, so it starts with attributes and must bring its own ">".
    // Rasterising at the picture's own size makes one pixel one view unit.
    Bitmap Draw(const std::string& element) {
        // Counted up before anything can throw, so each call has its own folder and the name "it"
        // never clashes, even after a faulty list.
        std::string folder = "made" + std::to_string(++made);
        library.AddList(folder + "/list.xml", "<pictures><svg name='it' " + element + "</svg></pictures>");
        const Picture& picture = *library.Find(folder + "/it");
        return picture.Rasterize(static_cast<int>(picture.Size.X), static_cast<int>(picture.Size.Y));
    }

    ArtLibrary library;
    int made = 0;
};

TEST_F(ArtLibraryTest, FindsPicturesIgnoringCaseAndReadsTheirFrame) {
    Sprite flag(library.Find("PARTS/flag"));
    EXPECT_EQ(flag.Name(), "Flag");
    // At 10 view units to one world unit the 20 by 20 frame becomes 2 by 2. With y turned upwards
    // and the pivot at the bottom, it reaches from 0 to 2.
    EXPECT_EQ(flag.Area(10), (Bounds{{-1, 0}, {1, 2}}));
    EXPECT_EQ(flag.Border().Right, 2);
    EXPECT_EQ(flag.Border().Bottom, 3);
    EXPECT_FALSE(library.Find("parts/none"));
    EXPECT_THAT(library.PathsIn("Parts"), testing::ElementsAre("parts/Flag", "parts/ramp"));
    EXPECT_THAT(library.PathsIn("part"), testing::IsEmpty());
}

TEST_F(ArtLibraryTest, SwapsColoursAllAtOnce) {
    // One swap after the other would turn red to blue and then all blue to red, leaving no blue.
    // The long lower-case colours must also match the flag's "#FF0000" and "#00f".
    Bitmap traded = Draw("from='parts/flag' swap='#ff0000=#0000ff #0000ff=#ff0000'>");
    EXPECT_EQ(traded.At(5, 5), Blue);
    EXPECT_EQ(traded.At(15, 5), Red);
    EXPECT_EQ(library.Recolored(*library.Find("parts/ramp"), "green").Rasterize(20, 20).At(1, 5), Green);
}

TEST_F(ArtLibraryTest, PlacesLayersByPivotOrFitsThem) {
    // The pivot lands 10 right of the frame's middle, at (40, 30), so the flag covers x 30 to 50
    // and y 10 to 30. Mirroring puts blue left of x 40; y 35 lies below the flag.
    Bitmap mirrored = Draw("viewBox='0 0 60 60'><layer src='parts/flag' at='10 0' scale='-1 1'/>");
    EXPECT_EQ(mirrored.At(35, 15), Blue);
    EXPECT_EQ(mirrored.At(45, 15), Red);
    EXPECT_EQ(mirrored.At(45, 35), Clear);

    // Fitting enlarges the flag three times and centres its frame, not its pivot; turned about its
    // pivot in the middle it would leave the corner at (2, 2) empty.
    Bitmap fitted = Draw("viewBox='0 0 60 60'><layer src='parts/flag' fit='60' rotate='90'/>");
    EXPECT_EQ(fitted.At(2, 2), Red);
    EXPECT_EQ(fitted.At(57, 57), Blue);
}

TEST_F(ArtLibraryTest, LayersKeepTheirOwnGradients) {
    // The layers cover x 0 to 20 and 20 to 40. Both bring a gradient with the same id, so if they
    // shared one, the swapped green would show in the first or be lost in the second.
    Bitmap both = Draw("viewBox='0 0 40 20'><layer src='parts/ramp' at='-10 0'/>"
                       "<layer src='parts/ramp' at='10 0' swap='green'/>");
    EXPECT_EQ(both.At(2, 5), Red);
    EXPECT_EQ(both.At(18, 5), Blue);
    EXPECT_EQ(both.At(22, 5), Green);
}

TEST_F(ArtLibraryTest, OpacitiesMultiplyAndPixelsArePremultiplied) {
    // 0.5 times 0.5 of 255 is about 64 for the alpha, and red is scaled by it too; without
    // premultiplying it would stay 255.
    Bitmap::Pixel pixel =
        Draw("viewBox='0 0 4 4'><g opacity='0.5'><rect width='4' height='4' fill='#f00' opacity='0.5'/></g>").At(1, 1);
    EXPECT_NEAR(pixel.A, 64, 2);
    EXPECT_NEAR(pixel.R, 64, 2);
}

TEST_F(ArtLibraryTest, FaultyArtNamesItsFileAndTheFault) {
    const std::pair<const char*, const char*> cases[] = {
        {">", "needs a viewBox"},
        {"viewBox='0 0 4'>", "bad viewBox"},
        {"from='nothing'>", "no picture nothing"},
        {"from='parts/flag' swap='pink'>", "no palette pink"},
        {"from='parts/flag' swap='#12=#fff'>", "#old=#new"},
        {"from='parts/flag'><text/>", "<text> cannot be drawn"},
        {"from='parts/flag'><layer src='parts/flag' pos='1 1'/>", "no attribute pos"},
    };
    for (auto [element, message] : cases)
        EXPECT_THAT([&] { Draw(element); }, testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                                                testing::HasSubstr("list.xml"), testing::HasSubstr(message))));

    // Adding the list succeeds; the circle is noticed only when a picture in it is asked for.
    library.AddList("loop.xml", "<pictures><svg name='a' from='b'/><svg name='b' from='a'/></pictures>");
    EXPECT_THAT([&] { library.Find("a"); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("itself")));
}

} // namespace
