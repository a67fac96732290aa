/*
 * Checks the geometry a DrawList produces and the textures a TextureCache keeps for it, without
 * drawing anything on a screen. Sprites and shapes go into the list in world units and come out as
 * vertices in pixels, 100 to the unit, with world zero at (640, 360) and y downwards. Sprites ask
 * the cache for a region, so a sprite that is skipped early also costs no texture. The last test
 * covers the shaping of text on its own.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Font.h"
#include "engine/render/TextureCache.h"
#include "engine/render/art/Picture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace {

Picture Square(float side) {
    return {.Size = {side, side}, .Border = {10, 10, 10, 10}, .ViewSize = {1, 1}};
}

class DrawListTest : public testing::Test {
protected:
    DrawListTest() { list.Begin({}); }

    // Goes through the indices, so only vertices that are really used count. The set drops
    // duplicates and sorts, which lets a test list the edges from low to high.
    std::set<int> Drawn(float DrawList::Vertex::* coordinate) const {
        std::set<int> values;
        for (int index : list.Indices())
            values.insert(static_cast<int>(std::lround(list.Vertices()[index].*coordinate)));
        return values;
    }

    // Must stand before the list, which is constructed with it.
    TextureCache textures;
    DrawList list{textures};
    Picture small = Square(40);
};

TEST_F(DrawListTest, PaintsGlyphsAndClipsShareOneBatch) {
    Bounds area{{0, 0}, {1, 1}};
    list.AddSprite(Sprite(&small), area, {.Additive = true});
    list.AddSprite(Sprite(&small), area, {.Flash = 1, .Grey = true});
    list.AddGlyph(Font::Shape("한").at(0), {0, 0}, 0.2f, Color::Red, 0.02f);
    // A clip does not start a new batch.
    list.Clip({{0, 0}, {0.5f, 0.5f}});
    list.AddRectangle(area, Color::Red);
    EXPECT_EQ(list.Batches().size(), 1u);
    EXPECT_EQ(list.Batches()[0].IndexCount, std::ssize(list.Indices()));
}

TEST_F(DrawListTest, ClipsToTheOverlapOfAllClipRectangles) {
    // Clips add up: these two leave x 1 to 2 and y 0 to 2. The rectangle is cut to that, so x runs
    // from 640 + 100 to 640 + 200 and its top lies at 360 - 200 = 160.
    list.Clip({{0, 0}, {2, 2}});
    list.Clip({{1, -5}, {5, 5}});
    list.AddRectangle({{-3, 0.5f}, {3, 3}}, Color::White);
    EXPECT_THAT(Drawn(&DrawList::Vertex::X), testing::ElementsAre(740, 840));
    EXPECT_EQ(*Drawn(&DrawList::Vertex::Y).begin(), 160);

    // Does not meet the overlap so far, so nothing remains visible, not even a box that covers the
    // whole view.
    list.Clip({{4, 0}, {5, 1}});
    EXPECT_FALSE(list.IsVisible({{-9, -9}, {9, 9}}));
}

TEST_F(DrawListTest, WhatCannotBeSeenIsNeverRasterised) {
    // Four reasons to skip a sprite: outside the view, whose right edge is at 6.4, a clear colour,
    // no picture, and a transform that shrinks it to nothing. The transform comes last since it
    // applies to what follows.
    list.AddSprite(Sprite(&small), {{7, 0}, {8, 1}});
    list.AddSprite(Sprite(&small), {{0, 0}, {1, 1}}, {Color::Clear});
    list.AddSprite(Sprite(), {{0, 0}, {1, 1}});
    list.SetTransform(Affine::From({0, 0}, 0, {0, 0}));
    list.AddSprite(Sprite(&small), {{0, 0}, {1, 1}});
    EXPECT_TRUE(list.Indices().empty());
    EXPECT_TRUE(textures.Textures().empty());
}

TEST_F(DrawListTest, SlicedBordersKeepTheirSizeWhileThereIsRoom) {
    // A border of 10 at 0.01 is 10 pixels, as seen across the width. The height is only 10 pixels,
    // less than two borders, so each shrinks to 5 and the middle row vanishes.
    list.AddSliced(Sprite(&small), {{0, 0}, {2, 0.1f}}, 0.01f);
    EXPECT_THAT(Drawn(&DrawList::Vertex::X), testing::ElementsAre(640, 650, 830, 840));
    EXPECT_THAT(Drawn(&DrawList::Vertex::Y), testing::ElementsAre(350, 355, 360));
}

TEST_F(DrawListTest, PicturesAreRasterisedAtTheSizeSeenAndOnlyAtAFewSizes) {
    textures.BeginFrame(1.5f);
    EXPECT_EQ(textures.PictureRegion(small, 1.5f, PictureLook::Plain).Width, 60);
    // Some 600 scales must share at most 11 uploads, yet a region may fall short of the size asked
    // for by no more than a tenth.
    for (float scale = 0.01f; scale < 6; scale += 0.01f)
        EXPECT_GE(textures.PictureRegion(small, scale, PictureLook::Plain).Width, 40 * scale * 0.9f);
    EXPECT_LE(textures.Textures()[0].Uploads.size(), 11u);
}

TEST_F(DrawListTest, TexturesDoNotPileUp) {
    Picture backdrop = Square(700);
    int own = textures.PictureRegion(backdrop, 1, PictureLook::Plain).Texture;
    for (int frame = 0; frame < 2000; ++frame)
        textures.BeginFrame(1);
    // The unused texture gives up its size but keeps its place in the list, so indices handed out
    // earlier still fit.
    EXPECT_EQ(textures.Textures()[own].Width, 0);

    std::vector<Picture> many(70, Square(600));
    for (const Picture& picture : many) {
        textures.BeginFrame(1);
        TextureRegion region = textures.PictureRegion(picture, 1, PictureLook::Plain);
        EXPECT_LT(std::max(region.Right, region.Bottom), 1);
        EXPECT_LE(textures.Textures().size(), 7u);
    }
}

TEST(FontTest, FallsBackForOtherScriptsAndSurvivesBadBytes) {
    std::vector<Glyph> glyphs = Font::Shape("A한ก");
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[0].Face, glyphs[1].Face);
    EXPECT_NE(glyphs[1].Face, glyphs[2].Face);
    // Clusters count bytes, not characters: one for the A and three for the Hangul syllable.
    EXPECT_EQ(glyphs[2].Cluster, 4);
    // Index 0 is a font's sign for a missing glyph.
    EXPECT_THAT(glyphs, testing::Each(testing::Field(&Glyph::Index, testing::Ne(0u))));
    // Neither byte is valid here: 0xff never occurs in UTF-8 and 0xe1 begins a sequence that is
    // cut off. They must still take up width.
    EXPECT_GT(Font::Measure("a\xff\xe1", 20), Font::Measure("a", 20));
}

} // namespace
