// A picture written and read back keeps its colours, and drops its alpha.
#include "engine/render/Bitmap.h"
#include "base/files/Files.h"

#include <gtest/gtest.h>

TEST(BitmapTest, APngReadsBackAsItWasWrittenOpaque) {
    Bitmap written(3, 2);
    written.At(0, 0) = {255, 0, 0, 255};
    written.At(2, 0) = {1, 2, 3, 255};
    // Half transparent on purpose: its colour must return as 10, 200, 30, not scaled by the alpha,
    // while the alpha itself returns as 255.
    written.At(1, 1) = {10, 200, 30, 128};
    const std::string folder = Files::MakeTemporaryFolder(), path = Files::Join(folder, "picture.png");
    written.SavePng(path);
    const Bitmap read = Bitmap::LoadPng(path);
    // The size is asserted first because the loop below reads pixels by position. Three by two
    // would also expose swapped sides.
    ASSERT_EQ(read.Width, 3);
    ASSERT_EQ(read.Height, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const Bitmap::Pixel a = written.At(x, y), b = read.At(x, y);
            EXPECT_EQ((std::vector<int>{a.R, a.G, a.B, 255}), (std::vector<int>{b.R, b.G, b.B, b.A})) << x << "," << y;
        }
    Files::Remove(folder);
}

TEST(BitmapTest, AMissingPngThrows) {
    EXPECT_THROW(Bitmap::LoadPng("/nonexistent/picture.png"), std::runtime_error);
}
