/*
 * Grows trees and bushes from a few shared shapes: a clump of leaves, a cone and a bent frond.
 * `PlantTree` picks size, colour and turn at random, then has one of the growers build the tree
 * twice, in fine form for `Reach::Near` and in a cheap one for `Reach::StandIn`. Both forms stand
 * on the same spot with the same turn, so that the change between them shows little. Shadow and
 * trunk solid are added once, for both.
 */
#include "content/city/kit/plants.h"

namespace carbox::content {
namespace {

constexpr Color kBark = Color::Hex(0x6E523C);

/// A rounded mass of leaves of radius 1, with `rings` rings of five points between its poles. It is dark and cool
/// below and warm on top, as if the leaves shaded each other.
MeshData Clump(int rings) {
  // Vertices go in the order top pole, rings from the top down, bottom pole; the indices below
  // depend on it. Two rings make 12 vertices and 20 triangles, one ring 7 and 10.
  constexpr uint32_t kSides = 5;
  MeshData clump;
  const auto add = [&](Vec3 position) {
    clump.positions.push_back(position);
    // Tilting the normals upwards lights the clump more softly than its true shape would.
    clump.normals.push_back(Normalized(position + kUp * 0.5f));
    clump.colors.push_back(Lerp(Color{0.56f, 0.66f, 0.68f}, Color{1, 1, 0.9f}, position.y * 0.6f + 0.5f));
  };
  add({0, 0.92f, 0});
  for (int ring = 0; ring < rings; ++ring) {
    // Made for one or two rings: two lie at 0.45 and -0.45, while a third would fall below the
    // bottom pole. A single ring is wider, to make up for the missing bulk.
    const float y = rings == 1 ? -0.1f : 0.45f - 0.9f * ring;
    for (uint32_t i = 0; i < kSides; ++i)
      add(AtHeight(DirectionOfYaw((i + ring * 0.5f) * 72) * (rings == 1 ? 1.15f : 0.92f), y));
  }
  add({0, -0.8f, 0});
  // `last` is the first vertex of the lowest ring. With two rings it is 6 and `bottom` 11; with
  // one it is 1 and 6, and both caps share that ring.
  const uint32_t last = 1 + (rings - 1) * kSides, bottom = last + kSides;
  for (uint32_t i = 0; i < kSides; ++i) {
    const uint32_t next = (i + 1) % kSides;
    clump.indices.insert(clump.indices.end(), {0, 1 + i, 1 + next, bottom, last + next, last + i});
    if (rings > 1)
      clump.indices.insert(clump.indices.end(), {1 + i, last + i, 1 + next, 1 + next, last + i, last + next});
  }
  return clump;
}

const MeshData& FineClump() {
  // Built on the first call and then shared by all trees and bushes, which scale and tint it as
  // they add it.
  static const MeshData clump = Clump(2);
  return clump;
}

void Cone(const Site& site, float radius, float bottom, float top, int sides, Color color) {
  site.Band(RoundFootprint(radius, sides), bottom, Outline(sides), top, color * 0.72f, color * 1.1f);
}

void GrowBroadleaf(const Site& near, const Site& far, Color leaves, float size) {
  static const MeshData coarse = Clump(1);
  near.Band(RoundFootprint(0.27f * size, 4), 0, RoundFootprint(0.15f * size, 4), 4 * size, kBark, kBark * 0.7f);
  near.At(Vec3(0, 5.5f, 0) * size).Add(FineClump(), leaves, Vec3(2.3f, 2.1f, 2.3f) * size);
  near.At(Vec3(1.3f, 4.2f, 0.4f) * size, 30).Add(FineClump(), leaves * 0.92f, Vec3(1.7f, 1.4f, 1.7f) * size);
  near.At(Vec3(-1.1f, 4.4f, -0.6f) * size, 50).Add(FineClump(), leaves * 0.96f, Vec3(1.8f, 1.5f, 1.8f) * size);
  Cone(far, 0.35f * size, 0, 6 * size, 3, kBark);
  far.At({0, 5 * size, 0}).Add(coarse, leaves, Vec3(2.7f * size));
}

void GrowPine(const Site& near, const Site& far, Color needles, float size) {
  Cone(near, 0.3f * size, 0, 5 * size, 4, kBark);
  for (float tier : {0.f, 1.f, 2.f}) {
    // Each tier starts below the tip of the one before, so no trunk shows between them: at size 1
    // they span 1.5 to 5.6, 3.5 to 7.4 and 5.5 to 9.2.
    Cone(near, (2.5f - 0.6f * tier) * size, (1.5f + 2 * tier) * size, (5.6f + 1.8f * tier) * size, 7, needles);
  }
  Cone(far, 2.5f * size, size, 9.2f * size, 5, needles);
}

void GrowPalm(const Site& site, Color leaves, float size, int fronds) {
  const Vec3 knee = Vec3(0.15f, 4, 0) * size, crown = Vec3(0.7f, 8, 0) * size;
  site.Bar(kZero, knee, 0.36f, Color::Hex(0x9C8264));
  site.Bar(knee, crown, 0.28f, Color::Hex(0xA88D6C));
  for (int i = 0; i < fronds; ++i) {
    const Site frond = site.At(crown, i * 360.f / fronds);
    // Fronds alternate between high and low, which fills the crown. At size 1 their tips end at
    // about 0 and -1.1 from its height.
    const float lift = i % 2 ? 1.2f : 0.5f;
    const Vec3 left = Vec3(-0.6f, lift, 1.7f) * size, right = Vec3(0.6f, lift, 1.7f) * size;
    const Vec3 tip = Vec3(0, 1.6f * lift - 1.9f, 3.7f) * size;
    frond.Quad({left, tip, right, kZero}, leaves);
    // The same quad in reverse order, so that the frond is visible from below as well as from
    // above.
    frond.Quad({right, tip, left, kZero}, leaves);
  }
}

Color LeavesOf(Tree tree, float mix) {
  switch (tree) {
    case Tree::Golden: return Lerp(Color::Hex(0xF2C443), Color::Hex(0xE8933A), mix);
    case Tree::Blossom: return Lerp(Color::Hex(0xFFC4D6), Color::Hex(0xF59FBE), mix);
    case Tree::Pine: return Lerp(Color::Hex(0x35774F), Color::Hex(0x4C8A4E), mix);
    // Leafy trees and palms share these greens.
    default: return Lerp(Color::Hex(0x5DA84C), Color::Hex(0x93C255), mix);
  }
}

}  // namespace

void PlantTree(const Site& site, Tree tree, Random& random, float size) {
  // Every kind of tree makes the same three random calls, here and in the next two statements, so
  // changing a tree's kind does not alter what is planted after it.
  size *= random.Range(0.88f, 1.15f);
  const Color leaves = LeavesOf(tree, random.Value());
  const Site near = site.At(kZero, random.Range(0.f, 360.f)).On(Surface::Plain, Reach::Near);
  const Site far = near.On(Surface::Plain, Reach::StandIn);
  if (tree == Tree::Pine) {
    GrowPine(near, far, leaves, size);
  } else if (tree == Tree::Palm) {
    GrowPalm(near, leaves, size, 10);
    GrowPalm(far, leaves, size, 4);
  } else {
    GrowBroadleaf(near, far, leaves, size);
  }
  site.ShadeSpot({0, 0}, 3.2f * size, tree == Tree::Palm ? 0.2f : 0.42f);
  // The trunk's solid keeps its measures whatever the size of the tree, and does not turn with it.
  site.Solid({-0.2f, 0, -0.2f}, {0.2f, 4, 0.2f});
}

void PlantBush(const Site& site, Color color, float size) {
  // The clump reaches 0.6 below its centre at size 1, but is raised only 0.45, so its foot sinks
  // into the ground and leaves no gap.
  site.On(Surface::Plain, Reach::Near).At({0, 0.45f * size, 0}).Add(FineClump(), color, Vec3(1, 0.75f, 1) * size);
}

}  // namespace carbox::content
