/*
 * Draws small scenes into a 128 by 96 screen and checks the pixels, draw calls and triangles that
 * come out, along with the bitmaps, textures and meshes behind them. Most tests place quads
 * through the fixture's Add, then call Seen, which draws a new frame and reads the colour at a
 * world position. Statistics and screenshots belong to the latest frame, so they are read right
 * after the draw they are about. Tests of joined draws first render the parts with materials of
 * their own and take that picture as the reference. The mesh and halving tests at the middle use
 * plain data and need no world.
 */
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/settings.h"
#include "engine/geometry/shapes.h"
#include "engine/render/camera.h"
#include "engine/render/effects/contact_shadow.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/ribbon.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "engine/render/text_mesh.h"
#include "support/world_test.h"

namespace carbox {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kYellow{1, 1, 0};

/// A camera five metres before the origin, on a small black screen.
class Drawing : public WorldTest {
 protected:
  // The camera member is spawned before this body runs, so it can be placed here. The screen is
  // 4:3 with its centre at pixel (64, 48), numbers that several tests rely on.
  Drawing() {
    Screen::SetSize(128, 96);
    Graphics::Install();
    camera.Object().SetPosition({0, 0, -5});
    camera.clear = CameraClear::Color;
  }

  // The mesh faces the camera when it is the default quad, which is one unit wide and has four
  // vertices and two triangles; the tests' positions and counts build on that.
  static MeshRenderer& Add(MaterialPtr material, Vec3 position = kZero, MeshPtr mesh = Mesh::Quad()) {
    GameObject& object = GameObject::Create("Thing");
    object.SetPosition(position);
    return object.Add<MeshRenderer>(std::move(mesh), std::move(material));
  }
  /// The colour on the screen where a point of the world is.
  Vec3 Seen(Vec3 position) {
    // Draws first, so a change made just before the call shows. Dividing by the screen's size
    // turns pixels into the 0 to 1 range that Sample takes.
    world.Draw();
    const Color color = Graphics::Screenshot().Sample(Vec2(camera.WorldToScreenPoint(position)) / Screen::Size());
    return {color.r, color.g, color.b};
  }
  // The tolerance is on the 0 to 1 scale, about 8 of 255 levels, which absorbs rounding but not a
  // wrong blend.
  static auto Is(Color color) { return IsNear(Vec3(color.r, color.g, color.b), 0.03f); }
  int DrawnTriangles() {
    world.Draw();
    return Graphics::Stats().triangles - 1;  // one puts the scene on the screen
  }

  Camera& camera = Spawn<Camera>();
};

// Tall enough to reach GL in several strips.
TEST_F(Drawing, APictureStandsUprightAndUnmirroredAndTakesUpdates) {
  constexpr int kHalf = 100;
  // Two columns of 200 rows: the upper half of the left one is red and the rest blue. Row 0 is the
  // top, so red must show at the upper left of the quad.
  Bitmap picture(2, 2 * kHalf, kBlue);
  picture.SetRect(0, 0, 1, kHalf, kRed);
  const auto texture = Texture::Create(picture, {.smooth = false, .mipmaps = false});
  Add(Material::Unlit(kWhite, texture));
  EXPECT_THAT(Seen({-0.25f, 0.25f, 0}), Is(kRed));
  // Checks the projection on its own, so that a picture and a camera mirrored alike cannot cancel
  // out. Screen y grows upwards.
  EXPECT_LT(camera.WorldToScreenPoint({-0.25f, 0.25f, 0}).x, 64);
  EXPECT_GT(camera.WorldToScreenPoint({-0.25f, 0.25f, 0}).y, 48);

  // Replaces the lower half of the right column. The points at -0.25 and -0.45 fall on rows 150
  // and 190, so the update is checked along its length, and the blue beside it must stay.
  texture->Update(1, kHalf, Bitmap(1, kHalf, kGreen));
  EXPECT_THAT(Seen({0.25f, -0.25f, 0}), Is(kGreen));
  EXPECT_THAT(Seen({0.25f, -0.45f, 0}), Is(kGreen));
  EXPECT_THAT(Seen({-0.25f, -0.45f, 0}), Is(kBlue));
  Graphics::Detach();  // everything uploads again into the next context
  EXPECT_THAT(Seen({-0.25f, 0.25f, 0}), Is(kRed));
}

TEST_F(Drawing, ALazyPictureIsMadeAgainWhenLookedAtAndABlankOneHoldsOnlyWhatItIsGiven) {
  int made = 0, madeBeforehand = 0;
  const auto picture = [](Color corner) {
    Bitmap picture(2, 2, kBlue);
    picture.At(0, 0) = Pixel::From(corner);
    return picture;
  };
  // The comma operator counts the call and then returns the bitmap, so the counters tell how often
  // a picture was really made.
  const auto lazy = Texture::Lazy(2, 2, [&] { return ++made, picture(kRed); }, {.smooth = false, .mipmaps = false});
  const auto beforehand = Texture::Made(picture(kYellow), [&] { return ++madeBeforehand, picture(kYellow); },
                                        {.smooth = false, .mipmaps = false});
  const auto blank = Texture::Blank(2, 2, {.smooth = false, .mipmaps = false});
  blank->Update(1, 1, Bitmap(1, 1, kGreen));
  Add(Material::Unlit(kWhite, lazy), {-0.6f, 0, 0});
  Add(Material::Unlit(kWhite, blank), {0.6f, 0, 0});
  Add(Material::Unlit(kWhite, beforehand), {-0.6f, 1.2f, 0});
  // A quad's texel centres lie 0.25 from its middle: for the one at x = -0.6, texel (0, 0) shows
  // at (-0.85, 0.25).
  EXPECT_THAT(Seen({-0.85f, 0.25f, 0}), Is(kRed));
  EXPECT_THAT(Seen({-0.85f, 1.45f, 0}), Is(kYellow));
  EXPECT_THAT(Seen({-0.35f, 1.45f, 0}), Is(kBlue));
  EXPECT_THAT(Seen({0.85f, -0.25f, 0}), Is(kGreen));
  EXPECT_THAT(Seen({0.35f, 0.25f, 0}), Is(kBlack)) << "the rest of a blank texture is clear";
  // Several frames have been drawn by now, yet the lazy picture was made once, and the maker of
  // the one given beforehand has not been needed at all.
  EXPECT_EQ(made, 1);
  EXPECT_EQ(madeBeforehand, 0);
  EXPECT_EQ(lazy->Pixels().At(0, 0), Pixel::From(kRed)) << "let go after the upload, and made again";
  EXPECT_EQ(made, 2);
  EXPECT_EQ(beforehand->Pixels().At(0, 0), Pixel::From(kYellow)) << "so is a picture made beforehand";
  EXPECT_EQ(madeBeforehand, 1);
  // A blank texture has no maker to call again, so it has no pixels to give back.
  EXPECT_TRUE(blank->Pixels().Empty());

  blank->Update(0, 0, Bitmap(1, 1, kBlue));
  EXPECT_THAT(Seen({0.35f, 0.25f, 0}), Is(kBlue));
  EXPECT_THAT(Seen({0.85f, -0.25f, 0}), Is(kGreen)) << "a later part leaves the earlier ones";
  EXPECT_FALSE(blank->Lost());
  Graphics::Detach();
  EXPECT_TRUE(blank->Lost()) << "its parts went with the context";
  EXPECT_THAT(Seen({-0.85f, 0.25f, 0}), Is(kRed)) << "a lazy picture uploads again into the next context";
}

// So that the first frame of a scene does not paint them, even for something that shows only later, or for a material
// that a renderer takes on only later.
TEST_F(Drawing, ASceneLoadedInTheBackgroundHasItsPicturesMadeBeforeItComesIn) {
  int made = 0;
  const auto picture = [&](Color color) {
    // The colour is captured by value because the maker runs after this lambda has returned; the
    // counter outlives it and is captured by reference.
    return Texture::Lazy(2, 2, [&made, color] { return ++made, Bitmap(2, 2, color); }, {.smooth = false});
  };
  Scenes::Register("Next", [&](SceneBuilder& scene) {
    GameObject& eye = scene.Add("Eye");
    eye.SetPosition({0, 0, -5});
    eye.Add<Camera>().clear = CameraClear::Color;
    scene.Add("Shown").Add<MeshRenderer>(Mesh::Quad(), Material::Unlit(kWhite, picture(kRed)));
    GameObject& hidden = scene.Add("Hidden");
    hidden.SetActive(false);
    hidden.Add<MeshRenderer>(Mesh::Quad(), Material::Unlit(kWhite, picture(kGreen)));
  });
  Graphics::KeepReady(Material::Unlit(kWhite, picture(kBlue)));
  world.Draw();  // there is a GPU to prepare for
  const auto load = Scenes::LoadAsync("Next");
  // Stays -1 if the load is finished at once, which fails the check below instead of passing
  // unnoticed.
  int madeBefore = -1;
  while (!load->isDone) {
    // Taken before each step, so after the loop it holds the count from before the step that
    // finished the load.
    madeBefore = made;
    Step();
  }
  // One picture each for the shown renderer, the inactive one and the material kept ready.
  EXPECT_EQ(madeBefore, 3);
  world.Draw();
  const Color middle = Graphics::Screenshot().Sample({0.5f, 0.5f});
  EXPECT_THAT(Vec3(middle.r, middle.g, middle.b), Is(kRed));
  EXPECT_EQ(made, 3);
}

// Loading in the background has every kind of draw of the scene rehearsed before it comes in, off the screen: its
// first frame is the same as that of the scene loaded at once, and the rehearsal leaves the frame on screen as it was.
TEST_F(Drawing, RehearsingASceneLoadedInTheBackgroundChangesNoPixel) {
  Scenes::Register("Next", [](SceneBuilder& scene) {
    GameObject& eye = scene.Add("Eye");
    eye.SetPosition({0, 1, -5});
    eye.Add<Camera>().clear = CameraClear::Color;  // the sky's clouds drift with the time
    GameObject& sun = scene.Add("Sun");
    sun.SetRotation(Euler({50, 30, 0}));
    sun.Add<Light>(LightType::Directional).shadows = LightShadows::Soft;
    const auto add = [&scene](const char* name, Vec3 position, Vec3 angles, float size, MaterialPtr material) {
      GameObject& thing = scene.Add(name);
      thing.SetPosition(position);
      thing.SetRotation(Euler(angles));
      thing.SetLocalScale(Vec3(size));
      thing.Add<MeshRenderer>(Mesh::Quad(), std::move(material));
    };
    add("Floor", kZero, {90, 0, 0}, 8, Material::Lit(kYellow));
    add("Board", {0, 0.6f, 0}, {0, 20, 0}, 1, Material::Shiny(kRed, 0.8f, 0.3f));
    // Soft shadows, a plain lit, a shiny and a blended material give the rehearsal different kinds
    // of draw. The pane stands nearer the camera than the board, so blending over it is part of
    // the picture.
    MaterialPtr glass = Material::Lit({0.3f, 0.5f, 1, 0.4f});
    glass->SetBlend(BlendMode::Alpha);
    add("Pane", {0.4f, 0.8f, -1}, kZero, 1, std::move(glass));
  });
  const auto firstFrame = [&](bool background) {
    world.Draw();  // there is a GPU to prepare for
    if (background) {
      const auto load = Scenes::LoadAsync("Next");
      while (!load->isDone) Step();
    } else {
      Scenes::Load("Next");
      Step();
    }
    world.Draw();
    return Graphics::Screenshot();
  };
  const Bitmap atOnce = firstFrame(false);
  const Bitmap rehearsed = firstFrame(true);
  EXPECT_EQ(rehearsed, atOnce);
  // Two black frames would be equal as well, so this makes the comparison above mean something.
  EXPECT_NE(atOnce, Bitmap(atOnce.Width(), atOnce.Height(), kBlack)) << "the scene shows";

  // Prepares the live scene directly and takes the screenshot without drawing a frame, so any
  // pixel the preparation left on the screen would show up.
  Graphics::Prepare(GameObject::ActiveRoots());
  EXPECT_EQ(Graphics::Screenshot(), rehearsed) << "nothing was drawn on the screen";
}

// A text that stands in the world has a renderer only from its first text, often on things that come once the scene
// runs, so a stand-in of its kind is rehearsed instead: whatever the text, it draws with the stand-in's kind of draw.
TEST_F(Drawing, TextsInTheWorldDrawWithTheKindOfMaterialThatIsRehearsedForThem) {
  const Material& kind = TextMesh::Kind();
  // An empty text, one beyond ASCII, one with colour markup and a single letter: none of these may
  // change the kind of draw.
  for (const char* words : {"", "沪A·3K9Q2", "<color=#FF0000>停</color> STOP", "A"}) {
    GameObject& object = GameObject::Create("Sign");
    auto& text = object.Add<TextMesh>(words, 0.2f);
    // The added space gives even the empty text something to set, so a renderer must exist in all
    // four cases.
    text.SetText(std::string(words) + " ");
    const auto* renderer = object.Get<MeshRenderer>();
    ASSERT_NE(renderer, nullptr) << words;
    const Material& made = *renderer->SharedMaterial();
    // Shader, state, emission keyword and number of textures stand for the kind of draw here. The
    // shader is compared by address, so an equal copy would not do.
    EXPECT_EQ(&made.GetShader(), &kind.GetShader()) << words;
    EXPECT_EQ(made.state, kind.state) << words;
    EXPECT_EQ(made.IsKeywordEnabled("_EMISSION"), kind.IsKeywordEnabled("_EMISSION")) << words;
    EXPECT_EQ(made.Textures().size(), kind.Textures().size()) << words;
  }
}

// Stripes a pixel wide, whose every level of detail but the first is the mean of the two colours, on sides of any
// even length, such as a number plate's.
TEST_F(Drawing, APictureDrawnFarSmallerThanItselfShowsTheMeanOfItsPixels) {
  const auto& screen = Add(Material::Unlit(kWhite), {0, 0, 7});
  // The last size halves to 185 by 47, so odd sides turn up further down its levels even though
  // both start out even.
  for (const glm::ivec2& size : {glm::ivec2(64, 64), glm::ivec2(96, 12), glm::ivec2(370, 94)}) {
    SCOPED_TRACE(size.x);
    Bitmap stripes(size.x, size.y, kRed);
    for (int x = 1; x < size.x; x += 2) stripes.SetRect(x, 0, 1, size.y, kBlue);
    // The quad and its material are kept while the texture changes, so each size is seen under the
    // same conditions.
    screen.SharedMaterial()->SetMainTexture(Texture::Create(stripes));
    const Vec3 seen = Seen({0, 0, 7});
    EXPECT_NEAR(seen.x, 0.5f, 0.08f);
    EXPECT_NEAR(seen.z, 0.5f, 0.08f);
  }
}

// A mesh is mostly kept for long, the city's for the whole run: the room that growing its lists left over is not.
TEST(Meshes, KeepTheirTrianglesWithNoSpareRoomFromTheirMaking) {
  // Appends one sprite at a time, so the lists grow as they go and normally end up with spare
  // capacity.
  const auto grown = [](int sprites, Color color) {
    MeshData data;
    for (int i = 0; i < sprites; ++i) AppendSprite(data, {i, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, color);
    return data;
  };
  const auto tight = [](const MeshData& data) {
    return data.positions.capacity() == data.positions.size() && data.normals.capacity() == data.normals.size() &&
           data.uvs.capacity() == data.uvs.size() && data.colors.capacity() == data.colors.size() &&
           data.indices.capacity() == data.indices.size();
  };
  MeshData data = grown(37, kRed);
  // Without spare room at the start, the check after Create would prove nothing.
  ASSERT_FALSE(tight(data));
  // Copied before the move, since the moved-from data can no longer be compared with.
  const MeshData copy = data;
  const auto made = Mesh::Create(std::move(data));
  EXPECT_TRUE(tight(made->Data()));
  EXPECT_EQ(made->Data().positions, copy.positions);
  EXPECT_EQ(made->Data().indices, copy.indices);

  const auto joined = Mesh::FromParts({grown(5, kRed), grown(3, kBlue)});
  EXPECT_TRUE(tight(joined->Data()));
  ASSERT_EQ(joined->PartCount(), 2);
  // A sprite takes 6 indices and 4 vertices. The first part has 5 sprites, so the second starts at
  // index 30, and its first index must be 20 rather than 0.
  EXPECT_EQ(joined->GetPart(1).firstIndex, 5 * 6);
  EXPECT_EQ(joined->GetPart(1).indexCount, 3 * 6);
  EXPECT_EQ(joined->Data().indices[5 * 6], 5 * 4u) << "the second part's vertices follow the first's";
  EXPECT_EQ(joined->Data().colors.back(), kBlue);
}

TEST(Halving, EachPixelIsTheSourceReadBilinearlyAtItsCentre) {
  const Pixel a{0, 40, 200, 255}, b{100, 0, 0, 55}, c{200, 20, 0, 0}, d{40, 80, 120, 155};
  // Fills the bitmap row by row and checks no sizes: there must not be more pixels than width
  // times height.
  const auto row = [](std::vector<Pixel> pixels, int width, int height) {
    Bitmap bitmap(width, height);
    std::ranges::copy(pixels, bitmap.Pixels().begin());
    return bitmap;
  };
  // An odd side shows the bilinear rule. Halving 5 to 2 puts the new centres at 1.25 and 3.75 of
  // the source, whose centres are at 0.5, 1.5 and so on; the first pixel is therefore a quarter of
  // a and three quarters of b, which gives red 75 and alpha 63.75 + 41.25 = 105. A side of 1 stays
  // 1.
  const struct {
    Bitmap from;
    Bitmap halved;
  } cases[] = {
      {row({a, b, c, d}, 2, 2), row({{85, 35, 80, 116}}, 1, 1)},                     // a 2 × 2 block's mean
      {row({{1, 2, 3, 1}, {1, 0, 0, 0}, {}, {0, 1, 0, 0}}, 2, 2), row({{1, 1, 1, 0}}, 1, 1)},  // rounded half up
      {row({a, b, c, d}, 4, 1), row({{50, 20, 100, 155}, {120, 50, 60, 78}}, 2, 1)},  // in pairs
      {row({a, b, c}, 1, 3), row({b}, 1, 1)},                                           // the middle one's centre
      {row({a, b, c, d, a}, 5, 1), row({{75, 10, 50, 105}, {30, 70, 140, 180}}, 2, 1)},
      {row({a}, 1, 1), row({a}, 1, 1)},
  };
  for (const auto& [from, halved] : cases) {
    // Names a case by its sides, 41 for 4 by 1. The two cases of 2 by 2 share 22.
    SCOPED_TRACE(from.Width() * 10 + from.Height());
    const Bitmap made = from.Halved();
    // The sizes are asserted because the loop below indexes both bitmaps by the made one's size.
    ASSERT_EQ(made.Width(), halved.Width());
    ASSERT_EQ(made.Height(), halved.Height());
    for (int i = 0; i < made.Width() * made.Height(); ++i) {
      const Pixel got = made.Pixels()[i], wanted = halved.Pixels()[i];
      EXPECT_EQ(got, wanted) << i;
    }
  }
}

TEST_F(Drawing, OnlyFrontFacesShowAlsoUnderAMirroringScale) {
  GameObject& quad = Add(Material::Unlit(kRed)).Object();
  // A negative scale reverses the winding of the triangles, so culling has to allow for it or the
  // front would vanish. Turned by 180 degrees the quad shows its back, and nothing is drawn.
  quad.SetLocalScale({-1, 1, 1});
  EXPECT_THAT(Seen(kZero), Is(kRed));
  quad.SetEulerAngles({0, 180, 0});
  EXPECT_THAT(Seen(kZero), Is(kBlack));
}

TEST_F(Drawing, TransparentThingsBlendFromFarToNearBehindOpaqueOnes) {
  // Added from near to far, so drawing in the order of creation would fail. Over blue, green at
  // half gives (0, 0.5, 0.5), then red at half gives (0.5, 0.25, 0.25); the other way round it
  // would be (0.25, 0.5, 0.25). The white one lies behind the opaque blue and must not show.
  Add(Material::Transparent(kRed.WithAlpha(0.5f)), {0, 0, -1});
  Add(Material::Transparent(kGreen.WithAlpha(0.5f)), {0, 0, 0});
  Add(Material::Unlit(kBlue), {0, 0, 1});
  Add(Material::Transparent(kWhite), {0, 0, 2});
  EXPECT_THAT(Seen(kZero), Is({0.5f, 0.25f, 0.25f}));
}

TEST_F(Drawing, CullsByViewLayerAndDistanceAndPicksLevelsOfDetail) {
  // One thing for each reason to be left out: beside the view, 35 m away with a limit of 20, and
  // on a layer the camera masks.
  Add(Material::Unlit(), {50, 0, 0});
  Add(Material::Unlit(), {0, 0, 30}).maxDistance = 20;
  Add(Material::Unlit()).Object().SetLayer(7);
  camera.cullingMask = ~LayerBit(7);
  EXPECT_EQ(DrawnTriangles(), 0);

  MeshRenderer& box = Add(Material::Unlit(), kZero, Mesh::Create(BoxMesh(kOne)));
  // The box with its 12 triangles is 5 m from the camera, within the 10 m of the level. Moved to z
  // = 10 it is 15 m away and the quad with 2 takes over.
  box.AddLod(10, Mesh::Quad());
  EXPECT_EQ(DrawnTriangles(), 12);
  box.Object().SetPosition({0, 0, 10});
  EXPECT_EQ(DrawnTriangles(), 2);
}

TEST_F(Drawing, OwnMaterialsAndMeshesLeaveTheSharedOnesAlone) {
  const MaterialPtr shared = Material::Unlit(kRed);
  Add(shared, {-1, 0, 0});
  MeshRenderer& changed = Add(shared, {1, 0, 0});
  // A frame with the shared ones comes first, so the changes below must also reach whatever was
  // set up for drawing it.
  world.Draw();
  changed.OwnMaterial()->SetMainColor(kGreen);
  // Asking again returns the same copy, not a further one.
  EXPECT_EQ(changed.OwnMaterial(), changed.Materials()[0]);
  // Lifts the copy's vertices by 1.5 while the object stays put, so its old place turns black and
  // the left quad keeps its own.
  for (Vec3& position : changed.OwnMesh()->Edit().positions) position.y += 1.5f;

  EXPECT_THAT(Seen({-1, 0, 0}), Is(kRed));
  EXPECT_THAT(Seen({1, 0, 0}), Is(kBlack));
  EXPECT_THAT(Seen({1, 1.5f, 0}), Is(kGreen));
}

TEST_F(Drawing, BlendShapesAndBonesMoveTheMesh) {
  // Cloned because the shape and bone weights would otherwise go into a quad that others may use.
  const MeshPtr mesh = Mesh::Quad()->Clone();
  mesh->blendShapes.push_back({"Right", std::vector(4, Vec3(4, 0, 0))});
  mesh->boneWeights.assign(4, {});
  MeshRenderer& renderer = Add(Material::Unlit(kRed), kZero, mesh);
  // Weights run to 100, so 50 moves the quad by half of 4, to x = 2.
  renderer.SetBlendShapeWeight(0, 50);
  EXPECT_THAT(Seen({2, 0, 0}), Is(kRed));

  GameObject& bone = renderer.Object().AddChild("Bone");
  renderer.SetBones({bone});
  // The bone is bound unturned and turned afterwards. The quad goes from (2, 0) to (0, 2), which
  // holds only if the shape is applied before the bones; the other order would leave it at (2, 0).
  bone.SetEulerAngles({0, 0, 90});
  EXPECT_THAT(Seen({0, 2, 0}), Is(kRed));
  EXPECT_THAT(Seen({2, 0, 0}), Is(kBlack));
}

TEST_F(Drawing, SmallPartsOfOneMaterialAreDrawnAsOneAndCombiningKeepsThePicture) {
  GameObject& root = GameObject::Create("Street");
  // Away from the origin, so that joining or combining which lost the root's own transform would
  // move the picture.
  root.SetPosition({10, 10, 10});
  camera.Object().SetPosition({10, 10, 5});
  const MaterialPtr red = Material::Lit(kRed);
  std::vector<MeshRenderer*> houses;
  for (float x : {-2.f, 0.f, 2.f}) {
    houses.push_back(&root.AddChild("House", {x, 0, 0}, Euler(0, 20 * x, 0)).Add<MeshRenderer>(Mesh::Quad(), red));
  }
  // A mirrored house among the others: joined into one mesh, its triangles must still face the
  // camera.
  root.Child(0)->SetLocalScale({-1, 1, 1});
  // Copies of the material are never joined, so each house is drawn on its own.
  for (MeshRenderer* house : houses) house->OwnMaterial();
  world.Draw();
  const Bitmap apart = Graphics::Screenshot();
  const int drawsApart = Graphics::Stats().drawCalls;

  for (MeshRenderer* house : houses) house->SetMaterial(red);
  world.Draw();
  EXPECT_TRUE(Graphics::Screenshot() == apart);
  // Three houses in one draw instead of three saves two. Combining them for good must reach the
  // same count and the same pixels.
  EXPECT_EQ(Graphics::Stats().drawCalls, drawsApart - 2);

  CombineStatic(root);
  world.Draw();
  EXPECT_TRUE(Graphics::Screenshot() == apart);
  EXPECT_EQ(Graphics::Stats().drawCalls, drawsApart - 2);
}

TEST_F(Drawing, JoinedPartsFollowWhatMovesOrChangesFromFrameToFrame) {
  // The colour sits in the vertices and the material is shared, so quads of different colours can
  // still be joined.
  const auto quad = [](Color color) {
    MeshData data = Mesh::Quad()->Data();
    data.colors.assign(data.positions.size(), color);
    return Mesh::Create(std::move(data));
  };
  const MaterialPtr plain = Material::Unlit();
  MeshRenderer& left = Add(plain, {-1, 0, 0}, quad(kRed));
  MeshRenderer& right = Add(plain, {1, 0, 0}, quad(kGreen));
  EXPECT_THAT(Seen({-1, 0, 0}), Is(kRed));
  EXPECT_THAT(Seen({1, 0, 0}), Is(kGreen));
  EXPECT_EQ(Graphics::Stats().drawCalls, 2) << "one for both, one to put the scene on the screen";

  // Each change below follows a frame that was already drawn, so joined geometry kept from that
  // frame would show the old place, colour or mesh.
  right.Object().SetPosition({0.3f, 0, 0});
  EXPECT_THAT(Seen({1, 0, 0}), Is(kBlack));
  EXPECT_THAT(Seen({0.3f, 0, 0}), Is(kGreen));
  left.SharedMesh()->Edit().colors.assign(4, kBlue);
  EXPECT_THAT(Seen({-1, 0, 0}), Is(kBlue));
  left.SetMesh(quad(kGreen));
  EXPECT_THAT(Seen({-1, 0, 0}), Is(kGreen));
  right.Object().SetActive(false);
  EXPECT_THAT(Seen({0.3f, 0, 0}), Is(kBlack));
  EXPECT_THAT(Seen({-1, 0, 0}), Is(kGreen));
}

TEST_F(Drawing, BlendedPartsOfOneMaterialAreJoinedOnlyWithThoseNextToThemInTheirOrder) {
  const auto quad = [](Color color) {
    MeshData data = Mesh::Quad()->Data();
    data.colors.assign(data.positions.size(), color.WithAlpha(0.5f));
    return Mesh::Create(std::move(data));
  };
  const MaterialPtr shared = Material::Transparent(), other = Material::Transparent();
  // Far to near: two of the shared material, one of another between, and the shared one again in front.
  std::vector<MeshRenderer*> layers;
  for (const auto& [z, color] : {std::pair(3.f, kRed), {2.f, kGreen}, {1.f, kBlue}, {0.f, kYellow}})
    layers.push_back(&Add(z == 1 ? other : shared, {0.1f * z, 0, z}, quad(color)));
  // Copies of their own keep the four layers apart, which gives the reference picture and the
  // highest count of draws.
  for (MeshRenderer* layer : layers) layer->OwnMaterial();
  world.Draw();
  const Bitmap apart = Graphics::Screenshot();
  const int drawsApart = Graphics::Stats().drawCalls;

  // The near yellow layer shares its material with the two far ones, but drawing it with them
  // would put it beneath the blue one and change the blend. So four draws become three, not two.
  for (MeshRenderer* layer : layers) layer->SetMaterial(layer == layers[2] ? other : shared);
  world.Draw();
  EXPECT_TRUE(Graphics::Screenshot() == apart);
  EXPECT_EQ(Graphics::Stats().drawCalls, drawsApart - 1) << "the two far ones as one, and the near one on its own";
}

TEST_F(Drawing, ContactShadowsFadeEachByItsOwnHeightAndAreDrawnTogether) {
  Add(Material::Unlit(), {0, 0, 0.5f}).Object().SetLocalScale(Vec3(8));
  const Plane wall = Plane::Through({0, 0, 0.5f}, -kForward);  // what the patches lie on, facing the camera
  for (const Vec3& place : {Vec3(-1.5f, 0, 0.5f), Vec3(1.5f, 0, -0.7f)}) {
    GameObject& thing = GameObject::Create("Thing");
    thing.SetPosition(place);
    // Turns the thing's down side towards the wall, which stands in for the ground.
    thing.SetEulerAngles({-90, 0, 0});
    thing.Add<ContactShadow>(Vec2(1, 1)).ground = wall;
  }
  // Read just in front of the wall, where the patches lie. Both use the x of the colour, which is
  // its red; on a white wall a lower value means a darker shadow.
  const float onTheWall = Seen({-1.5f, 0, 0.48f}).x, raised = Seen({1.5f, 0, 0.48f}).x;
  EXPECT_LT(onTheWall, 0.4f);
  EXPECT_GT(raised, onTheWall + 0.15f) << "1.2 m up it fades by two fifths";
  EXPECT_LT(raised, 0.75f);
  // The two patches differ in fade and still share a draw, so the fade cannot split them into
  // materials of their own.
  EXPECT_EQ(Graphics::Stats().drawCalls, 3) << "the wall, both patches as one, and the scene on the screen";
}

TEST_F(Drawing, TheSunCastsShadowsAndASpotLightsOnlyItsCone) {
  Add(Material::Lit()).Object().SetLocalScale(Vec3(8));
  Add(Material::Lit(), {-2, 0, -2}, Mesh::Create(BoxMesh(kOne)));
  auto& sun = Spawn<Light>(LightType::Directional);
  // The light now travels along +x and +z equally, so the box at (-2, 0, -2) throws its shadow on
  // the origin. The point at (2, 0, 0) stays in the light and serves as the control.
  sun.Object().SetEulerAngles({0, 45, 0});
  sun.shadowDistance = 15;
  const float sunlit = Seen(kZero).g;
  sun.shadows = LightShadows::Hard;
  const float shaded = Seen(kZero).g;
  EXPECT_LT(shaded, sunlit - 0.2f);
  EXPECT_NEAR(Seen({2, 0, 0}).g, sunlit, 0.02f);

  sun.SetEnabled(false);
  // The spot looks along +z, straight at (2, 0, 0). The origin lies 45 degrees off its axis and
  // must stay as dark as in the sun's shadow, where only the ambient light was left.
  Spawn<Light>(LightType::Spot).Object().SetPosition({2, 0, -2});
  EXPECT_GT(Seen({2, 0, 0}).g, shaded + 0.2f);
  EXPECT_NEAR(Seen(kZero).g, shaded, 0.02f);
}

TEST_F(Drawing, NightTurnsOnWhatGlowsOnlyAtNight) {
  // The base colour is black, so any colour that shows comes from the glow.
  Add(Material::Emissive(kBlack, kGreen, true));
  EXPECT_THAT(Seen(kZero), Is(kBlack));
  Spawn<Environment>().atmosphere.night = 1;
  EXPECT_THAT(Seen(kZero), Is(kGreen));
}

TEST_F(Drawing, ACameraKeepsToItsViewportAndItsRaysMeetWhatItShows) {
  Add(Material::Unlit(kRed), {1, 1, 0});
  camera.viewport = {{0.5f, 0}, {1, 1}};
  // Blue, so that a clear reaching past the viewport would show in the left half, which must stay
  // black.
  camera.backgroundColor = kBlue;
  camera.Object().SetEulerAngles({-5, 10, 20});
  for (bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    EXPECT_THAT(Seen({1, 1, 0}), Is(kRed));
    EXPECT_EQ(Graphics::Screenshot().Sample({0.25f, 0.5f}), kBlack);
    const Vec3 point = camera.WorldToScreenPoint({1, 1, 0});
    const Ray ray = camera.ScreenPointToRay(Vec2(point));
    // Measured from the ray's own origin, because an orthographic camera's rays do not all start
    // at one point.
    EXPECT_THAT(ray.At(Distance(ray.origin, Vec3(1, 1, 0))), IsNear(Vec3(1, 1, 0), 1e-3f));
    // The z of the screen point carries the depth, without which the way back to the world would
    // be ambiguous.
    EXPECT_THAT(camera.ScreenToWorldPoint(point), IsNear(Vec3(1, 1, 0), 1e-3f));
  }
}

TEST_F(Drawing, ACameraOnANarrowerScreenThanItsNarrowestAspectKeepsItsWidth) {
  camera.fieldOfView = 40;
  camera.narrowestAspect = 16.f / 9;  // the screen is 4:3
  // Half the width a 16:9 view of 40 degrees shows 5 m away, about 3.24 m. To keep it on a 4:3
  // screen the vertical field has to open to about 52 degrees.
  const float halfWidth = std::tan(20 * kDegToRad) * 5 * 16 / 9;
  const Vec3 edge{halfWidth * 0.98f, 0, 0};
  Add(Material::Unlit(kRed), edge, Mesh::Quad());
  // The edge lies at 0.98 of the half width, and 0.5 + 0.98 / 2 = 0.99 of the viewport.
  EXPECT_NEAR(camera.WorldToViewportPoint(edge).x, 0.99f, 1e-3f);
  EXPECT_THAT(Seen(edge - Vec3(0.1f, 0, 0)), Is(kRed));
  const Ray ray = camera.ScreenPointToRay(Vec2(camera.WorldToScreenPoint(edge)));
  EXPECT_THAT(ray.At(Distance(ray.origin, edge)), IsNear(edge, 1e-3f));
  camera.narrowestAspect = 4.f / 3;  // no narrower than the screen: as drawn before
  EXPECT_FLOAT_EQ(camera.ShownFieldOfView(), 40);
}

// Without a GPU the scene reaches the screen through a filter that blends each stair step of an edge with the four
// texels beside it, and leaves flat areas and straight edges as they are, at the screen's borders too.
TEST_F(Drawing, TheEdgeFilterBlendsStairStepsWithTheirNeighboursUpToTheScreensBorders) {
  Settings::Override("graphics.antialiasing", "filter");
  // Two tilted quads supply stair steps, the green one in a corner of the screen to reach its
  // borders. The blue one is upright and has straight edges.
  Add(Material::Unlit(kRed)).Object().SetEulerAngles({0, 0, 25});
  Add(Material::Unlit(kGreen), {-3.9f, 2.9f, 0}).Object().SetEulerAngles({0, 0, 10});
  Add(Material::Unlit(kBlue), {3.9f, -2.9f, 0}).Object().SetLocalScale(Vec3(1.6f));
  // As large as the screen, so the unfiltered and the shown picture can be compared pixel by
  // pixel. Nothing moves between the two draws.
  const auto unfiltered = RenderTexture::Create({Screen::Width(), Screen::Height()});
  camera.targetTexture = unfiltered;
  world.Draw();
  const Bitmap scene = unfiltered->ReadPixels();
  camera.targetTexture = nullptr;
  world.Draw();
  const Bitmap shown = Graphics::Screenshot();
  Settings::Override("graphics.antialiasing", "");

  const auto rgb = [](const Pixel& pixel) { return Vec3(pixel.r, pixel.g, pixel.b) / 255.f; };
  const auto at = [&](int x, int y) {
    // Beyond the border the nearest texel counts again, which the filter has to match there.
    return rgb(scene.At(std::clamp(x, 0, scene.Width() - 1), std::clamp(y, 0, scene.Height() - 1)));
  };
  const auto luma = [](Vec3 color) { return color.r * 0.4f + color.g * 0.6f; };
  int blended = 0, wrong = 0;
  for (int y = 0; y < scene.Height(); ++y) {
    for (int x = 0; x < scene.Width(); ++x) {
      const Vec3 centre = at(x, y), west = at(x - 1, y), east = at(x + 1, y), north = at(x, y - 1), south = at(x, y + 1);
      // The smaller of the two differences counts: along a straight edge one of them is zero and
      // nothing blends. On a stair step between red and black both are 0.4, which times 12 is
      // clamped to 1, so 0.7 of the neighbours' mean goes in.
      const float stair =
          std::clamp(std::min(std::abs(luma(west) - luma(east)), std::abs(luma(north) - luma(south))) * 12, 0.f, 1.f);
      const Vec3 expected = glm::mix(centre, (west + east + north + south) * 0.25f, stair * 0.7f);
      const Vec3 got = rgb(shown.At(x, y));
      // Allows 1.5 of 255 levels for rounding; a single channel beyond that makes the pixel wrong.
      wrong += glm::any(glm::greaterThan(glm::abs(got - expected), Vec3(1.5f / 255)));
      blended += got != centre;
    }
  }
  EXPECT_EQ(wrong, 0);
  // Guards against a filter that does nothing on a scene where nothing was expected.
  EXPECT_GT(blended, 20) << "the tilted edges have stair steps";
  EXPECT_EQ(shown.At(64, 48), Pixel::From(kRed));
}

TEST_F(Drawing, AHalvedTextureHoldsTheMeanOfEachFourTexelsAndFollowsItsSourceWhenNextRead) {
  const auto source = RenderTexture::Create({4, 2, RenderFormat::Color, {TextureWrap::Clamp, true, false}});
  const auto fill = [&](const Bitmap& picture) {
    source->CopyFrom(*Texture::Create(picture, {TextureWrap::Clamp, false, false}));
  };
  Bitmap picture(4, 2, kBlack);
  picture.At(0, 0) = Pixel::From(kRed);
  picture.At(1, 0) = Pixel::From(kGreen);
  picture.At(0, 1) = Pixel::From(kBlue);
  picture.At(1, 1) = Pixel::From(kWhite);
  fill(picture);
  const auto halved = std::make_shared<HalvedTexture>(source);
  const Bitmap means = halved->ReadPixels();
  ASSERT_EQ(means.Width(), 2);
  ASSERT_EQ(means.Height(), 1);
  // Each channel is full in two of the four texels, the white one and the one of its own colour,
  // so the mean is 127.5 and may round either way.
  for (const uint8_t channel : {means.At(0, 0).r, means.At(0, 0).g, means.At(0, 0).b}) EXPECT_NEAR(channel, 128, 1);
  EXPECT_EQ(means.At(1, 0), Pixel::From(kBlack));

  // The halved texture is not told of the change; reading it again has to notice.
  fill(Bitmap(4, 2, kGreen));
  EXPECT_EQ(halved->ReadPixels().At(0, 0), Pixel::From(kGreen));
  EXPECT_EQ(halved->ReadPixels().At(1, 0), Pixel::From(kGreen));
}

TEST_F(Drawing, ACataloguePictureShowsItsModelAloneWhenFirstDrawn) {
  // A large blue cube in the world, which must not get into the picture.
  Add(Material::Unlit(kBlue), kZero, Mesh::Create(BoxMesh(Vec3(3))));
  // Counted before the picture is asked for, so the check at the end shows that neither the model
  // nor anything made to draw it remains.
  const size_t objects = World::ObjectCount();
  const TexturePtr picture =
      PictureOf([](GameObject& root) { root.Add<MeshRenderer>(Mesh::Create(SphereMesh(1)), Material::Unlit(kRed)); },
                {.width = 32, .height = 32});
  const auto copy = RenderTexture::Create({32, 32, RenderFormat::Color});
  copy->CopyFrom(*picture);  // renders the picture in the middle of another draw
  const Bitmap pixels = copy->ReadPixels();
  // The sphere reaches almost to the picture's sides, while the corners keep a clear background.
  EXPECT_EQ(pixels.Sample({0.12f, 0.5f}), kRed);
  EXPECT_EQ(pixels.Sample({0.03f, 0.03f}).a, 0);
  EXPECT_EQ(World::ObjectCount(), objects);
}

TEST_F(Drawing, ParticlesAndRibbonsStayWithinTheirLimits) {
  // At 100 a second, half a second would bring 50 particles, so the limit of 20 is what holds.
  auto& smoke = Spawn<ParticleSystem>(ParticleSettings{.rate = 100, .maxParticles = 20});
  RunFor(0.5f);
  EXPECT_EQ(smoke.ParticleCount(), 20);
  // Stopping ends the supply but leaves the living particles to run out their time.
  smoke.Stop();
  RunFor(1.1f);
  EXPECT_EQ(smoke.ParticleCount(), 0);

  auto& marks = Spawn<Ribbon>(2);
  Ribbon::Tip tip;
  // Four points make three pieces, and the tip carries the last point from call to call. With room
  // for two, the oldest piece, from -3 to -1, gives way.
  for (float x : {-3.f, -1.f, 1.f, 3.f}) marks.Extend(tip, {x, 0, 0}, -kForward, 1, kRed);
  EXPECT_THAT(Seen({-2, 0, 0}), Is(kBlack));
  EXPECT_THAT(Seen({2, 0, 0}), Is(kRed));
}

TEST_F(Drawing, BitmapsSurviveAFileAndBadOnesAreRefused) {
  const Bitmap drawn =
      Bitmap::Decode(R"(<svg width="2" height="2"><rect width="2" height="1" fill="#f00" opacity="0.5"/></svg>)", 8, 8);
  ASSERT_EQ(drawn.Width(), 8);
  EXPECT_NEAR(drawn.At(4, 1).a, 128, 2);
  // The colour is full red although the alpha is half, so the pixels are not premultiplied.
  EXPECT_GT(drawn.At(4, 1).r, 250);
  const std::string file = folder.Path() + "/drawn.png";
  ASSERT_TRUE(drawn.SavePng(file));
  EXPECT_TRUE(Bitmap::Load(file) == drawn);

  // Three ways to fail: data that is no picture gives an empty bitmap, saving returns false, and
  // loading a missing file throws.
  EXPECT_TRUE(Bitmap::Decode("no picture").Empty());
  EXPECT_FALSE(drawn.SavePng(folder.Path() + "/missing/drawn.png"));
  EXPECT_THROW(Bitmap::Load(folder.Path() + "/missing.png"), std::runtime_error);
}

TEST_F(Drawing, ADownloadIsAPngOrJpegOfABoundedSize) {
  const Bitmap drawn = Bitmap::Generate(40, 30, [](Vec2 uv) { return Color{uv.x, uv.y, 0.5f, 1}; });
  ASSERT_TRUE(drawn.SavePng(folder.Path() + "/a.png") && drawn.SaveJpeg(folder.Path() + "/a.jpg"));
  const std::string png = *Files::Read(folder.Path() + "/a.png"), jpeg = *Files::Read(folder.Path() + "/a.jpg");
  EXPECT_TRUE(Bitmap::DecodeDownload(png) == drawn);
  // JPEG loses detail, so only the width is compared.
  EXPECT_EQ(Bitmap::DecodeDownload(jpeg).Width(), 40);
  // The limit holds for the longer side: at 39 the width of 40 is too much although the height of
  // 30 would fit.
  EXPECT_TRUE(Bitmap::DecodeDownload(png, 39).Empty());
  EXPECT_TRUE(Bitmap::DecodeDownload(jpeg, 29).Empty());

  // A JPEG that declares 60000 by 60000 pixels in a few bytes, a PNG cut short (on which the decoder can loop for
  // ever), an SVG that would be drawn at any size it names, and a picture in another format.
  std::string bomb = jpeg;
  // FF C0 opens a JPEG's baseline frame header. Two bytes of length and one of precision follow,
  // so height and width start 5 bytes in, two bytes each; EA 60 is 60000. None of the four bytes
  // is zero, so the literal is taken whole.
  const size_t frame = bomb.find("\xFF\xC0");
  ASSERT_NE(frame, std::string::npos);
  bomb.replace(frame + 5, 4, "\xEA\x60\xEA\x60");
  for (const std::string& refused :
       {bomb, png.substr(0, png.size() - 20),
        std::string(R"(<svg width="100000" height="100000"><rect width="1" height="1"/></svg>)"),
        std::string("BM") + std::string(60, '\0'), std::string()})
    EXPECT_TRUE(Bitmap::DecodeDownload(refused).Empty());
}

}  // namespace
}  // namespace carbox
