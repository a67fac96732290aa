/*
 * Draws every picture of the content's art folder as a small bitmap and expects at least one pixel
 * that is not fully transparent.
 */
#include "base/BuildInfo.h"
#include "base/files/Files.h"
#include "engine/EngineTest.h"
#include "engine/render/Bitmap.h"
#include "engine/render/art/ArtLibrary.h"
#include "engine/render/art/Picture.h"

#include <algorithm>

using ArtTest = EngineTest;

TEST_F(ArtTest, EveryPictureLoadsAndShowsSomething) {
    ArtLibrary library;
    library.AddDirectory(Files::Join(BuildInfo::ContentFolder, "art"));
    // With no paths the loop below would check nothing and the test would pass.
    ASSERT_FALSE(library.PathsIn("").empty());
    for (const std::string& path : library.PathsIn("")) {
        Bitmap thumbnail;
        EXPECT_NO_THROW(thumbnail = library.Find(path)->Rasterize(48, 48));
        EXPECT_TRUE(std::ranges::any_of(thumbnail.Pixels, &Bitmap::Pixel::A)) << path << " is blank";
    }
}
