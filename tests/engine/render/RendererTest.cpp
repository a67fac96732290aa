/*
 * Builds scenes from XML and checks them at three depths: the quads in the draw list, the main
 * camera's mapping between world and screen, and the pixels captured from an offscreen window. The
 * order cases give each quad a red value equal to its expected rank, so a list of small numbers
 * tells both what was drawn and in which order. The cases with a canvas run frames before they
 * build the draw list.
 */
#include "engine/render/Renderer.h"

#include "engine/EngineTest.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"

namespace {

class RendererTest : public EngineTest {
protected:
    // The red channel of each quad, from the back to the front.
    std::vector<int> DrawOrder() {
        // A quad takes four vertices in a row, and the first speaks for it: #030000 gives the mark
        // 3.
        std::vector<int> marks;
        const std::vector<DrawList::Vertex>& vertices = renderer.BuildFrame().Vertices();
        for (size_t i = 0; i < vertices.size(); i += 4)
            marks.push_back(vertices[i].R);
        return marks;
    }

    Renderer renderer;
};

TEST_F(RendererTest, SortsByLayerThenOrderThenHeight) {
    Ref<SceneObject> root = Spawn(R"(<object>
        <sprite sprite="white" color="#060000" sort="Effects" order="-9"/>
        <sprite sprite="white" color="#050000" order="1" y="3"/>
        <sprite sprite="white" color="#030000" name="Third"/>
        <sprite sprite="white" color="#040000"/>
        <sprite sprite="white" color="#020000" y="-1" sortoffset="2"/>
        <sprite sprite="white" color="#010000" sort="Floor" order="9"/>
      </object>)");
    // Layer outranks order, so 6 comes last despite its order of -9 and 1 first despite its 9.
    // Within order 0, higher is further back: 2 stands at -1, but its offset of 2 lifts it to 1,
    // behind 3 and 4 at 0. Those two tie and keep their order in the tree.
    EXPECT_EQ(DrawOrder(), (std::vector{1, 2, 3, 4, 5, 6}));
    root->Find("Third")->SetActive(false);
    EXPECT_EQ(DrawOrder(), (std::vector{1, 2, 4, 5, 6}));
    DestroyNow(root);
    EXPECT_TRUE(DrawOrder().empty());
}

TEST_F(RendererTest, BelowACanvasASpriteIsDrawnAmongTheWidgetsUnlessItHasALayer) {
    Spawn(R"(<canvas>
        <image sprite="white" color="#020000"/>
        <sprite sprite="white" color="#030000" size="50 50"/>
        <image sprite="white" color="#040000"/>
        <sprite sprite="white" color="#010000" size="50 50" sort="Default"/>
      </canvas>)");
    RunFrames();
    // Naming a layer, even Default, takes a sprite out of the widgets' sequence: 1 is written last
    // yet drawn first, while 3 keeps its place between the images.
    EXPECT_EQ(DrawOrder(), (std::vector{1, 2, 3, 4}));
}

TEST_F(RendererTest, TheDeepestCameraMapsTheScreen) {
    Screen::SetSize(1600, 900);
    Spawn(R"(<camera pos="9 9" depth="-1"/>)");
    Spawn(R"(<camera pos="1 2" orthographicsize="4.5"/>)");
    // Half the height is 4.5 units, so 900 pixels span 9 units, 100 pixels each. The point lies
    // one unit right of and above the second camera: 800 + 100 and 450 + 100.
    EXPECT_EQ(Camera::Main()->WorldToScreenPoint({2, 3}), Vec2(900, 550));
    EXPECT_EQ(Camera::Main()->ScreenToWorldPoint({0, 0}), Vec2(-7, -2.5f));
}

TEST_F(RendererTest, AGreyedButtonDrainsWhatItHoldsExceptAGraphicThatKeepsItsColour) {
    Spawn(R"(<canvas>
        <button sprite="white" color="#000000" interactable="false">
          <image sprite="white" color="#ff0000"/>
          <image sprite="white" color="#ff0000" keepscolor="true"/>
        </button>
      </canvas>)");
    RunFrames();
    const std::vector<DrawList::Vertex>& vertices = renderer.BuildFrame().Vertices();
    // Three quads in tree order: the button at 0, the images at 4 and 8. A shorter list has to
    // stop the test here, before those indices are read.
    ASSERT_EQ(vertices.size(), 12u);
    // Below the greyed button the red is dimmed by its disabled tint; the one that keeps its colour is pure red.
    EXPECT_LT(vertices[4].R, 200);
    EXPECT_EQ(vertices[8].R, 255);
    EXPECT_EQ(vertices[8].G, 0);
}

TEST_F(RendererTest, TheGpuBlendsFlashesAndMasks) {
    // 180 pixels over 1.8 units make 100 pixels a unit, with the origin at (160, 90). Captured
    // rows count downwards, so y 0.5 is row 40 and y -0.5 is row 140.
    Screen::SetSize(320, 180);
    Spawn(R"(<camera orthographicsize="0.9" background="#000080">
        <sprite sprite="white" size="0.2 0.2" pos="-1 0.5" color="#ff000080"/>
        <sprite sprite="white" size="0.2 0.2" pos="0 0.5" color="#ff0000" additive="true"/>
        <sprite sprite="white #fff=#000" size="0.2 0.2" pos="1 0.5" flash="1"/>
        <object y="-0.5">
          <SpriteMask Size="0.2 0.2" CustomRange="true" FrontOrder="1"/>
          <sprite sprite="white" size="1 0.1" color="#00ff00" order="1" masked="true"/>
          <sprite sprite="white" size="0.1 0.1" x="1" order="2" masked="true"/>
        </object>
      </camera>)");
    Window window({.Width = 320, .Height = 180, .Offscreen = true});
    renderer.Draw(window);
    Bitmap shot = window.Capture();

    auto rgb = [&](int x, int y) { return shot.At(x, y).R << 16 | shot.At(x, y).G << 8 | shot.At(x, y).B; };
    // The tolerance applies to the packed number, so it lets only blue, the lowest byte, be off by
    // one.
    EXPECT_NEAR(rgb(60, 40), 0x800040, 1);
    EXPECT_EQ(rgb(160, 40), 0xff0080);
    EXPECT_EQ(rgb(260, 40), 0xffffff);
    // The mask covers columns 150 to 170 and the green bar 110 to 210, so 165 shows green and 175
    // the background. The sprite at 260 has order 2, beyond the mask's FrontOrder of 1, and is
    // drawn in full.
    EXPECT_EQ(rgb(165, 140), 0x00ff00);
    EXPECT_EQ(rgb(175, 140), 0x000080);
    EXPECT_EQ(rgb(260, 140), 0xffffff);
}

} // namespace
