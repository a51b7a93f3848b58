/*
 * Throws pictures at a small car of two flanks and samples the paint they leave at points given in
 * metres. Create only queues a request with the settings of that moment, and the next step paints
 * the queue, so a test throws, steps and then samples. Clear drops the earlier layers of a car,
 * and calling it before new throws makes a repaint. Unless a test turns sharing off, both flanks
 * draw from one texture and are told apart by their UV islands.
 */
#include "painting/projector/paint_controller.h"

#include "engine/geometry/shapes.h"
#include "painting/decals/paintable_texture.h"
#include "painting/projector/clone_mirror.h"
#include "support/world_test.h"

namespace carbox {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
constexpr int kTextureSize = 256;
// An island is 0.4 of 256 texels wide for 2 m of flank, about 51 texels to the metre. The gap of
// 0.1 between the two, some 25 texels, keeps paint that runs past one edge from reaching the other
// flank.
constexpr Rect kRightIsland{{0.05f, 0.05f}, {0.45f, 0.45f}}, kLeftIsland{{0.55f, 0.05f}, {0.95f, 0.45f}};

/// A car of two flanks, each 2 m square and 1 m from the middle, with UVs in one atlas. Seen from outside, u runs
/// right.
class Painter : public WorldTest {
 protected:
  Painter() {
    painter.isSharedDecal = true;
    painter.newWidth = painter.newHeight = kTextureSize;
    painter.Shader_Property_Name = "_DecalTex";
    painter.defaultTexture = std::make_shared<BlankTexture>(kTextureSize, kTextureSize);
    // Turned a quarter about the upright axis, the mirror swaps the flanks at x = 1 and x = -1.
    painter.cloneMirror = Spawn<CloneMirror>();
    painter.cloneMirror->Object().SetEulerAngles({0, 90, 0});
  }

  PaintableTexture& AddFlank(float x, Rect island) {
    // x must be 1 or -1, since it both places the flank and turns it to face outwards.
    GameObject& flank = car.AddChild("Flank", {x, 0, 0}, Euler(0, -90 * x, 0));
    flank.Add<MeshRenderer>(Mesh::Create(MappedTo(Scaled(Mesh::Quad()->Data(), Vec3(2)), island)), paint);
    return flank.Add<PaintableTexture>();
  }
  /// Throws a picture `metres` across onto the right flank.
  void Throw(const TexturePtr& picture, Color tint = kWhite, Vec2 at = {}, float metres = 1.2f, Vec3 scale = kOne) {
    painter.Decal_Color = tint;
    // A decal of size 1 is 0.6 m across, so the default of 1.2 m asks for size 2.
    painter.Decal_Size = metres / 0.6f;
    // The projector stands at x = 5 and looks back along x. Seen from there z runs to the right,
    // which is why at.x becomes the z coordinate.
    painter.Create(car, {5, at.y, at.x}, Euler(0, -90, 0), scale, picture);
  }
  static TexturePtr DecalsOf(const PaintableTexture& flank) { return flank.TargetMaterial()->GetTexture("_DecalTex"); }
  static Bitmap Pixels(const PaintableTexture& flank) {
    const auto painted = std::dynamic_pointer_cast<RenderTexture>(DecalsOf(flank));
    // A flank without a render texture yields a single texel, so callers may sample the result
    // without checking.
    return painted ? painted->ReadPixels() : Bitmap(1, 1);
  }
  /// The premultiplied paint at a point of a flank, in metres from its centre as seen from outside.
  Vec4 At(const PaintableTexture& flank, Vec2 point) const {
    // The flank is recognised by its address, so anything but the fixture's own right flank is
    // read from the left island.
    const Rect island = &flank == &right ? kRightIsland : kLeftIsland;
    // Halving the point turns metres into a share of the 2 m flank: 0.5 m right of the centre of
    // the right flank is u = 0.25 + 0.4 * 0.25 = 0.35.
    const Color color = Pixels(flank).Sample(island.Center() + island.Size() * point / 2.f);
    return {color.r, color.g, color.b, color.a};
  }
  // The colour is not multiplied by its alpha here. That makes no difference for opaque and clear
  // colours, but a translucent one would need it.
  static auto Is(Color color) { return IsNear(Vec4(color.r, color.g, color.b, color.a), 0.02f); }

  /// Red in its top left quarter, and otherwise blue.
  static TexturePtr Marked() {
    // The red quarter lies off both axes, so a flip or a roll moves it to a different corner.
    Bitmap picture(16, 16, kBlue);
    picture.SetRect(0, 0, 8, 8, kRed);
    return Texture::Create(picture, Sampling::Sprite());
  }

  // The order of these members matters: the flanks are built from the paint and the car, which
  // must be initialised before them.
  MaterialPtr paint = Material::CarPaint(kWhite);
  GameObject& car = GameObject::Create("Car");
  PaintableTexture& right = AddFlank(1, kRightIsland);
  PaintableTexture& left = AddFlank(-1, kLeftIsland);
  PaintController& painter = Spawn<PaintController>();
  TexturePtr white = Texture::White();
};

TEST_F(Painter, PaintsLateInTheFrameUprightAndOnlyWhatFacesIt) {
  Throw(Marked());
  EXPECT_EQ(DecalsOf(right), nullptr);
  Step();
  EXPECT_TRUE(painter.isClearWorks) << "the car in its view must not spoil the test";
  EXPECT_THAT(At(right, {-0.3f, 0.3f}), Is(kRed));
  EXPECT_THAT(At(right, {0.3f, 0.3f}), Is(kBlue));
  // The picture is 1.2 m across and ends 0.6 m from the centre, so 0.7 is just outside it.
  EXPECT_THAT(At(right, {0.7f, 0}), Is(kClear));
  EXPECT_THAT(At(left, {0, 0}), Is(kClear));
  EXPECT_EQ(DecalsOf(left), DecalsOf(right));
  // The paint goes to the materials the flanks draw with, and the source material they were made
  // from keeps no decal.
  EXPECT_EQ(paint->GetTexture("_DecalTex"), nullptr);
}

TEST_F(Painter, FlipsRollsAndMirrors) {
  struct Case {
    Vec3 scale;
    float angle;
    Vec2 red;
  };
  painter.mirror = true;
  // A roll turns the picture anticlockwise as seen from outside: 90 degrees takes the red from
  // (-0.3, 0.3) to (-0.3, -0.3). In the last case the flip comes first, giving (0.3, 0.3), and 270
  // degrees then leads to (0.3, -0.3).
  for (const auto& [scale, angle, red] :
       {Case{kOne, 0, {-0.3f, 0.3f}}, Case{kFlippedSpotScale, 0, {0.3f, 0.3f}}, Case{kOne, 90, {-0.3f, -0.3f}},
        Case{kFlippedSpotScale, 270, {0.3f, -0.3f}}}) {
    SCOPED_TRACE(angle + scale.x);
    const Vec2 centre(0.2f, 0.1f);
    painter.Clear(&car);
    painter.Angle_in_Degrees = angle;
    Throw(Marked(), kWhite, centre, 1.2f, scale);
    Step();
    EXPECT_THAT(At(right, centre + red), Is(kRed));
    // Seen from outside, the left flank runs the other way, so x changes sign: in the first case
    // red is at (-0.1, 0.4) on the right and at (0.1, 0.4) on the left.
    EXPECT_THAT(At(left, (centre + red) * Vec2(-1, 1)), Is(kRed));
    EXPECT_THAT(At(left, (centre - red) * Vec2(-1, 1)), Is(kBlue));
  }
}

TEST_F(Painter, LayersBlendInOrderAndRunOnPastSeams) {
  Throw(white, kRed, {}, 3);
  Throw(white, kGreen.WithAlpha(0.5f), {}, 3);
  Step();
  // Half-transparent green over opaque red leaves half of the red, adds half of the green and
  // stays opaque.
  const Color mixed{0.5f, 0.5f, 0, 1};
  EXPECT_THAT(At(right, {0.5f, 0.5f}), Is(mixed)) << "also on the edge between two triangles";
  EXPECT_THAT(At(right, {1.04f, 0}), Is(mixed)) << "two texels outside the island";
  // This is nearly eight texels outside the island, further than the paint is carried over the
  // edge.
  EXPECT_THAT(At(right, {1.15f, 0}), Is(kClear));
}

TEST_F(Painter, WhatStandsInFrontShadesThePaintUnlessItIsSceneryOrTwoSided) {
  // The wheel belongs to the car and shades 0.2 m around the centre, so the point at 0.4 still
  // gets paint. The slab in the next line also stands before the projector, but is no part of the
  // car and must not count.
  car.AddChild("Spare wheel", {1.6f, 0, 0}).Add<MeshRenderer>(Mesh::Create(BoxMesh(Vec3(0.4f))), Material::Lit());
  Spawn<MeshRenderer>(Mesh::Create(Moved(BoxMesh({0.1f, 9, 9}), {3, 0, 0})), Material::Lit());
  Throw(white, kRed);
  Step();
  EXPECT_THAT(At(right, {0, 0}), Is(kClear));
  EXPECT_THAT(At(right, {0.4f, 0}), Is(kRed));

  // Two-sided paint ignores what stands in front and goes through to the far flank as well.
  painter.is_TwoSided = true;
  Throw(white, kGreen);
  Step();
  EXPECT_THAT(At(right, {0, 0}), Is(kGreen));
  EXPECT_THAT(At(left, {0, 0}), Is(kGreen));
}

TEST_F(Painter, RepaintingOnlyWhatChangedGivesWhatAFreshPaintingWould) {
  struct Layer {
    Color tint;
    Vec2 at;
  };
  const Layer a{kRed.WithAlpha(0.7f), {-0.2f, 0}}, b{kGreen.WithAlpha(0.6f), {0.1f, 0.1f}}, c{kBlue, {0.3f, -0.3f}};
  const Layer moved{b.tint, {-0.6f, 0.6f}};
  // Going from one list to the next moves a layer, moves it back, changes the order, drops one,
  // doubles one and finally leaves a single one.
  const std::vector<std::vector<Layer>> edits{{a, b, c}, {a, moved, c}, {a, b, c}, {c, a, b}, {c, b}, {c, b, b}, {b}};
  const auto repaint = [&](const std::vector<Layer>& layers) {
    painter.Clear(&car);
    for (const Layer& layer : layers) Throw(white, layer.tint, layer.at, 0.7f);
    Step();
    return Pixels(right);
  };

  painter.mirror = true;
  std::vector<Bitmap> fresh;
  for (const auto& layers : edits) {
    // Painting an empty list first leaves nothing to reuse, so the result that follows is a fresh
    // one. The second loop goes straight from edit to edit and must match it texel for texel.
    repaint({});
    fresh.push_back(repaint(layers));
  }
  // A weak pointer does not keep the texture alive, so finding it again after the edits shows that
  // one texture served throughout.
  const std::weak_ptr<Texture> kept = DecalsOf(right);
  for (size_t i = 0; i < edits.size(); ++i) EXPECT_TRUE(repaint(edits[i]) == fresh[i]) << "edit " << i;
  EXPECT_EQ(kept.lock(), DecalsOf(right));

  car.SetPosition({0, 0.5f, 0});
  repaint(edits.back());
  // The layer stays where it is in the world while the car rises by 0.5, so on the flank it lands
  // that much lower, at (0.1, -0.4).
  EXPECT_GT(At(right, b.at - Vec2(0, 0.5f)).a, 0.5f) << "the same layer lands elsewhere on a car that has moved";
}

TEST_F(Painter, TheFallbackQuadLeavesEarlierDecalsAsTheyWere) {
  const auto paintTwo = [&] {
    painter.Clear(&car);
    // The two decals do not touch, so a difference between the runs here would mean that painting
    // the second disturbed the first.
    Throw(Marked(), kWhite.WithAlpha(0.5f), {-0.3f, 0}, 0.8f);
    Throw(white, kGreen, {0.6f, 0.6f}, 0.3f);
    Step();
    return Pixels(right);
  };
  const Bitmap expected = paintTwo();
  painter.isClearWorks = false;
  EXPECT_TRUE(paintTwo() == expected);
}

TEST_F(Painter, TexturesGoWithTheirLastMaterial) {
  Throw(white);
  Step();
  // Held weakly, so that the test itself does not keep the texture from being freed.
  std::weak_ptr<Texture> texture = DecalsOf(right);
  painter.Clear(&car);
  Step();
  EXPECT_TRUE(texture.expired());
  EXPECT_EQ(DecalsOf(right), painter.defaultTexture);

  Throw(white);
  Step();
  texture = DecalsOf(right);
  Throw(white);  // still queued when its car goes
  DestroyNow(car);
  Step();
  EXPECT_TRUE(texture.expired());
}

TEST_F(Painter, EachRendererMayHaveItsOwnTextureOverAnAuthoredOne) {
  painter.isSharedDecal = false;
  const TexturePtr authored = Texture::Create(Bitmap(128, 128, kBlue));
  paint->SetTexture("_DecalTex", authored);
  // The mirror aims paint at the left flank as well, but this component keeps it out, so that
  // flank goes on showing the authored texture.
  left.Object().Add<IgnoreDecalPaint>();
  painter.mirror = true;
  Throw(white, kRed);
  Step();
  // The new texture takes its size from the authored one, not from the painter's 256, and starts
  // with its picture, hence the blue beyond the decal.
  EXPECT_EQ(DecalsOf(right)->Width(), 128);
  EXPECT_THAT(At(right, {0, 0}), Is(kRed));
  EXPECT_THAT(At(right, {0.8f, 0}), Is(kBlue));
  EXPECT_EQ(DecalsOf(left), authored);
}

TEST_F(Painter, RequestsThatMakeNoSensePaintNothing) {
  // In turn: no size, no picture, a place that is not a number, a rotation without a direction and
  // a null target. Had one of them been painted, the flank would have a texture at the end.
  Throw(white, kRed, {}, 0);
  Throw(nullptr);
  Throw(white, kRed, {std::nanf(""), 0});
  painter.Create(car, {5, 0, 0}, Quat(0, 0, 0, 0), kOne, white);
  painter.Create(PaintController::Targets{nullptr}, kZero, kIdentity, kOne, white);
  Step();
  EXPECT_EQ(DecalsOf(right), nullptr);
}

}  // namespace
}  // namespace carbox
