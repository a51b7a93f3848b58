/*
 * Draws interfaces off a node tree, takes a screenshot and reads single pixels back from it.
 * Colours are plain red, white or blue on black, so one pixel tells whether a shape reached a
 * place. Besides pixels, the cases count draw calls and the pictures made on demand.
 */
#include "engine/core/scenes.h"
#include "engine/core/text.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/ui/mini_map.h"
#include "support/ui_test.h"

namespace carbox::ui {
namespace {

class DrawingTest : public UiTest {
 protected:
  DrawingTest() { Graphics::Install(); }

  void Draw() {
    world.Draw();
    frame = Graphics::Screenshot();
  }
  // Interface positions count up from the bottom while bitmap rows count down from the top: on a
  // frame 1080 high, y 0 reads row 1079.
  std::string At(int x, int y) const { return frame.At(x, frame.Height() - 1 - y).ToColor().ToHex(); }

  Bitmap frame;
};

TEST_F(DrawingTest, ShapesClipsAndFillsLandOnTheirPixelsInTwoDrawCalls) {
  const Color red = Color::Hex(0xFF0000);
  const auto place = [](const Node& node, float x) { return node.Size(100).At(Anchor::BottomLeft, {x, 0}); };
  // The box inside the clipped node reaches 50 beyond it on all sides, so red at (199, 50) or
  // (250, 100) would mean that the clip leaks.
  Show(Box({place(Node().Background(red, 30), 0), place(Node().Clipped().Add({Box().Fill(-50).Background(red)}), 200),
            place(ProgressRing(100, 50, 0.75f).Tint(red), 400), place(Icon("pause").Tint(red), 600), Label("车")})
           .Background(kBlack));
  Draw();
  EXPECT_EQ(Graphics::Stats().drawCalls, 2);
  for (const auto& [x, y] : {std::pair(0, 50), {99, 50}, {200, 99}, {470, 70}, {430, 30}, {632, 50}})
    EXPECT_EQ(At(x, y), "FF0000") << x << ", " << y;
  for (const auto& [x, y] : {std::pair(3, 3), {100, 50}, {199, 50}, {250, 100}, {650, 50}})
    EXPECT_EQ(At(x, y), "000000") << x << ", " << y;
  // The ring is centred on (450, 50) and three quarters full; the open quarter is the upper left,
  // where this point lies.
  EXPECT_NE(At(430, 70), "FF0000");
}

// A scene loaded in the background has the interface rehearse its kinds of draw on the screen before it comes in: the
// frame on screen stays as it was, and the next one is drawn whole.
TEST_F(DrawingTest, RehearsingTheInterfaceWhileASceneLoadsChangesNoPixel) {
  Scenes::Register("Next", [](SceneBuilder& scene) { scene.Add("Nothing"); });
  KeepAcrossScenes(canvas);
  const Color red = Color::Hex(0xFF0000);
  Show(Box({Node().Size(300).Background(red, 40), Label("车库").FontSize(120).Tint(kWhite),
            Picture(Sprite(Texture::Create(Bitmap(8, 8, kWhite)))).Size(100).At(Anchor::BottomLeft, {0, 0})})
           .Background(kBlack));
  Draw();
  // A copy, because the next Draw replaces the frame.
  const Bitmap before = frame;
  ASSERT_NE(before, Bitmap(before.Width(), before.Height(), kBlack)) << "the interface shows";
  const auto load = Scenes::LoadAsync("Next");
  while (!load->isDone) Step();
  EXPECT_EQ(Graphics::Screenshot(), before) << "nothing was drawn on the screen";
  Draw();
  EXPECT_EQ(frame, before);
}

TEST_F(DrawingTest, TextStillDrawsAfterTheAtlasHasFilledUp) {
  Ref<Text> text;
  Show(Box({Label().FontSize(500).Tint(kWhite).Bind(text)}).Background(kBlack));
  // Thirty different glyphs at size 500, each drawn in its own frame so that it really claims room
  // in the atlas.
  for (char32_t character = U'龜' - 30; character < U'龜'; ++character) {
    text->SetText(EncodeUtf8({&character, 1}));
    world.Draw();
  }
  text->SetText("十");
  Draw();
  // The label is centred on (960, 540), so 100 below that falls on the upright stroke of 十.
  EXPECT_EQ(At(960, 440), "FFFFFF");
}

TEST_F(DrawingTest, PicturesScrolledOutOfSightAreNotMade) {
  int made = 0;
  Nodes cells;
  for (int i = 0; i < 30; ++i) {
    const auto make = [&] { return ++made, Texture::Create(Bitmap(2, 2, kWhite)); };
    cells.push_back(Picture(Sprite::Lazy(make)).Size(200));
  }
  Show(ScrollRow(cells).Size(500, 230));
  EXPECT_EQ(made, 0);
  Draw();
  // In a view 500 wide, pictures of 200 show two whole and part of a third.
  EXPECT_EQ(made, 3);
}

TEST_F(DrawingTest, AMapShowsTheNorthOfItsPictureAtTheTop) {
  Bitmap ground(1, 2);
  ground.At(0, 0) = Pixel::From(Color::Hex(0xFF0000));  // the first row is the north edge
  ground.At(0, 1) = Pixel::From(Color::Hex(0x0000FF));
  Show(Box({Node("Map")
                .With<MiniMap>([&](MiniMap& map) {
                  // Clamped, so that filtering at the outer edge does not bring in the colour of
                  // the opposite one.
                  map.picture = Texture::Create(ground, Sampling::Clamped());
                  // The world is made exactly as large as the view, so the two pixels fill the
                  // map's 400 units and the points at 180 from the centre lie 20 inside its edges.
                  map.worldMin = Vec2(-map.viewSize / 2), map.worldMax = Vec2(map.viewSize / 2);
                })
                .Size(400)})
           .Background(kBlack));
  Draw();
  EXPECT_EQ(At(960, 540 + 180), "FF0000") << "north, at the top";
  EXPECT_EQ(At(960, 540 - 180), "0000FF") << "south, at the bottom";
}

}  // namespace
}  // namespace carbox::ui
