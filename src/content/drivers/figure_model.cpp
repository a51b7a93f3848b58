#include "content/drivers/figure_model.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/geometry/shapes.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace carbox::content {
namespace {

using B = HumanBone;

struct Joint {
  B bone;
  B parent;  ///< the hips are their own
  Vec3 position;
  const char* name;
};

/// A standing figure of about 1.75 m, relative to the hip joint; the left side is -X.
constexpr Joint kJoints[] = {
    {B::Hips, B::Hips, {0, 0, 0}, "Hips"},
    {B::Spine, B::Hips, {0, 0.1f, 0}, "Spine"},
    {B::Chest, B::Spine, {0, 0.3f, 0}, "Chest"},
    {B::Neck, B::Chest, {0, 0.5f, 0}, "Neck"},
    {B::Head, B::Neck, {0, 0.59f, 0.01f}, "Head"},
    {B::LeftUpperArm, B::Chest, {-0.185f, 0.46f, 0}, "LeftUpperArm"},
    {B::LeftLowerArm, B::LeftUpperArm, {-0.205f, 0.18f, -0.01f}, "LeftLowerArm"},
    {B::LeftHand, B::LeftLowerArm, {-0.215f, -0.07f, 0.01f}, "LeftHand"},
    {B::RightUpperArm, B::Chest, {0.185f, 0.46f, 0}, "RightUpperArm"},
    {B::RightLowerArm, B::RightUpperArm, {0.205f, 0.18f, -0.01f}, "RightLowerArm"},
    {B::RightHand, B::RightLowerArm, {0.215f, -0.07f, 0.01f}, "RightHand"},
    {B::LeftUpperLeg, B::Hips, {-0.095f, -0.05f, 0}, "LeftUpperLeg"},
    {B::LeftLowerLeg, B::LeftUpperLeg, {-0.1f, -0.48f, 0.01f}, "LeftLowerLeg"},
    {B::LeftFoot, B::LeftLowerLeg, {-0.1f, -0.87f, -0.02f}, "LeftFoot"},
    {B::RightUpperLeg, B::Hips, {0.095f, -0.05f, 0}, "RightUpperLeg"},
    {B::RightLowerLeg, B::RightUpperLeg, {0.1f, -0.48f, 0.01f}, "RightLowerLeg"},
    {B::RightFoot, B::RightLowerLeg, {0.1f, -0.87f, -0.02f}, "RightFoot"},
};

Vec3 At(B bone) { return kJoints[static_cast<size_t>(bone)].position; }
uint8_t Index(B bone) { return static_cast<uint8_t>(bone); }

/// Triangles with the bones that move each vertex.
struct SkinnedPart {
  MeshData mesh;
  std::vector<BoneWeight> weights;

  void Add(const MeshData& piece, Color color, const std::function<BoneWeight(Vec3)>& weigh) {
    const MeshData tinted = Tinted(piece, color);
    Append(mesh, tinted);
    for (const Vec3& position : tinted.positions) weights.push_back(weigh(position));
  }
  void Add(const MeshData& piece, Color color, B bone) {
    Add(piece, color, [bone](Vec3) { return BoneWeight{Index(bone), Index(bone), 1}; });
  }
};

/// Vertices along a bone from `from` to `to` follow it, and near `from` share themselves with `parent`.
std::function<BoneWeight(Vec3)> Along(B bone, B parent, Vec3 from, Vec3 to, float blend = 0.3f) {
  return [=](Vec3 p) {
    const Vec3 axis = to - from;
    const float t = std::clamp(Dot(p - from, axis) / std::max(Dot(axis, axis), 1e-6f), 0.f, 1.f);
    const float weight = t >= blend ? 1 : 0.5f + 0.5f * t / blend;
    return BoneWeight{Index(bone), Index(parent), weight};
  };
}

/// A ring of `sides` points round `centre`, square to `axis`, with half-widths along the two square directions.
Path Ring(Vec3 centre, Vec3 axis, Vec2 radii, int sides) {
  axis = Normalized(axis);
  const Vec3 across = Normalized(Cross(std::abs(axis.y) < 0.9f ? kUp : kForward, axis));
  const Vec3 deep = Cross(axis, across);
  Path ring;
  for (int i = 0; i < sides; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
    ring.push_back(centre + across * (std::cos(angle) * radii.x) + deep * (std::sin(angle) * radii.y));
  }
  return ring;
}

/// How finely the round pieces of a figure are made.
struct Build {
  int mostSides = 14;  ///< of any ring or sphere
  bool face = true;    ///< ears, eyes, brows, nose and mouth

  /// A rounded limb from `from` to `to`, its radius going from `r0` to `r1`.
  MeshData Limb(Vec3 from, Vec3 to, float r0, float r1, int sides = 9) const {
    std::vector<Path> rings;
    const int count = mostSides < sides ? 2 : 4;
    const Vec3 axis = to - from;
    for (int i = 0; i <= count; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(count);
      // A little fuller in the middle, like a muscle.
      const float radius = Lerp(r0, r1, t) * (1 + 0.08f * std::sin(t * kPi));
      rings.push_back(Ring(from + axis * t, axis, {radius, radius}, std::min(sides, mostSides)));
    }
    return Loft(rings, {.creaseAngle = 70});
  }

  MeshData Ellipsoid(Vec3 centre, Vec3 radii, int segments = 12) const {
    return Shaded(Moved(Scaled(SphereMesh(1, std::min(segments, mostSides)), radii), centre), 180);
  }

  /// The trunk from the seat to the collar: rings of (height, half-width, half-depth, forward shift).
  MeshData Trunk(std::initializer_list<Vec4> rows) const {
    std::vector<Path> rings;
    for (const Vec4& row : rows) rings.push_back(Ring({0, row.x, row.w}, kUp, {row.y, row.z}, std::min(14, mostSides)));
    return Loft(rings, {.creaseAngle = 70});
  }
};

/// The trousers follow the hips and the shirt the spine; the belt hides where they meet.
BoneWeight TrunkWeight(Vec3 p) {
  const B bone = p.y < 0.03f ? B::Hips : B::Spine;
  return {Index(bone), Index(bone), 1};
}

SkinnedPart BodyOf(const FigureLook& look, const Build& build) {
  SkinnedPart body;
  body.Add(build.Trunk({{-0.14f, 0.13f, 0.1f, 0}, {-0.06f, 0.165f, 0.115f, 0}, {0.04f, 0.16f, 0.11f, 0}}), look.trousers,
           TrunkWeight);
  body.Add(build.Trunk({{0.02f, 0.158f, 0.108f, 0},
                  {0.12f, 0.148f, 0.1f, 0},
                  {0.24f, 0.165f, 0.108f, 0.005f},
                  {0.36f, 0.19f, 0.115f, 0.01f},
                  {0.45f, 0.18f, 0.1f, 0},
                  {0.5f, 0.11f, 0.075f, 0},
                  {0.52f, 0.055f, 0.05f, 0.005f}}),
           look.shirt, TrunkWeight);
  // A belt where the two meet.
  body.Add(build.Trunk({{0.015f, 0.163f, 0.113f, 0}, {0.045f, 0.163f, 0.113f, 0}}), look.shoes, TrunkWeight);

  for (const float side : {-1.f, 1.f}) {
    const bool left = side < 0;
    const B upperArm = left ? B::LeftUpperArm : B::RightUpperArm, lowerArm = left ? B::LeftLowerArm : B::RightLowerArm;
    const B hand = left ? B::LeftHand : B::RightHand;
    const B upperLeg = left ? B::LeftUpperLeg : B::RightUpperLeg, lowerLeg = left ? B::LeftLowerLeg : B::RightLowerLeg;
    const B foot = left ? B::LeftFoot : B::RightFoot;

    const Vec3 shoulder = At(upperArm), elbow = At(lowerArm), wrist = At(hand);
    body.Add(build.Ellipsoid(shoulder + Vec3(side * -0.005f, -0.015f, 0), {0.054f, 0.056f, 0.054f}, 10), look.shirt,
             [=](Vec3) {
               return BoneWeight{Index(upperArm), Index(B::Chest), 0.6f};
             });
    // Short sleeves over bare forearms.
    body.Add(build.Limb(shoulder, Lerp(shoulder, elbow, 0.72f), 0.054f, 0.048f), look.shirt,
             Along(upperArm, B::Chest, shoulder, elbow, 0.15f));
    body.Add(build.Limb(Lerp(shoulder, elbow, 0.6f), elbow, 0.043f, 0.039f), look.skin,
             Along(upperArm, B::Chest, shoulder, elbow, 0.15f));
    body.Add(build.Limb(elbow, wrist, 0.04f, 0.031f), look.skin, Along(lowerArm, upperArm, elbow, wrist, 0.2f));
    body.Add(build.Ellipsoid(elbow, Vec3(0.041f), 8), look.skin, lowerArm);
    // A mitten of a hand with a thumb, palm facing the thigh.
    const Vec3 down = Normalized(wrist - elbow);
    body.Add(build.Ellipsoid(wrist + down * 0.065f, {0.028f, 0.07f, 0.046f}, 10), look.skin, hand);
    body.Add(build.Ellipsoid(wrist + down * 0.05f + Vec3(0, 0, 0.04f), {0.016f, 0.04f, 0.016f}, 8), look.skin, hand);

    const Vec3 hip = At(upperLeg), knee = At(lowerLeg), ankle = At(foot);
    body.Add(build.Limb(hip + Vec3(0, 0.04f, 0), knee, 0.085f, 0.058f, 12), look.trousers,
             Along(upperLeg, B::Hips, hip, knee, 0.25f));
    body.Add(build.Limb(knee, ankle + Vec3(0, 0.02f, 0), 0.057f, 0.045f, 12), look.trousers,
             Along(lowerLeg, upperLeg, knee, ankle, 0.2f));
    body.Add(build.Ellipsoid(knee, Vec3(0.06f), 8), look.trousers, lowerLeg);
    body.Add(build.Ellipsoid(hip + Vec3(0, 0.01f, 0), Vec3(0.086f), 8), look.trousers, upperLeg);
    body.Add(build.Ellipsoid(ankle + Vec3(0, -0.035f, 0.055f), {0.05f, 0.045f, 0.13f}, 10), look.shoes, foot);
  }
  return body;
}

SkinnedPart HeadOf(const FigureLook& look, const Build& build) {
  SkinnedPart head;
  const Vec3 neck = At(B::Neck), skull = At(B::Head) + Vec3(0, 0.1f, 0.005f);
  head.Add(build.Limb(neck - Vec3(0, 0.03f, 0), At(B::Head) + Vec3(0, 0.03f, 0), 0.05f, 0.046f), look.skin,
           Along(B::Head, B::Neck, neck, At(B::Head), 0.8f));
  head.Add(build.Ellipsoid(skull, {0.088f, 0.112f, 0.1f}, 12), look.skin, B::Head);
  // Ears, nose and eyes.
  for (const float side : {-1.f, 1.f}) {
    if (!build.face) break;
    head.Add(build.Ellipsoid(skull + Vec3(side * 0.087f, 0, -0.005f), {0.014f, 0.028f, 0.02f}, 6), look.skin, B::Head);
    head.Add(build.Ellipsoid(skull + Vec3(side * 0.034f, 0.012f, 0.088f), {0.014f, 0.012f, 0.01f}, 6), Color::Hex(0x1C1A1A),
             B::Head);
    head.Add(build.Ellipsoid(skull + Vec3(side * 0.034f, 0.036f, 0.09f), {0.022f, 0.006f, 0.008f}, 6), look.hair, B::Head);
  }
  if (build.face) {
    head.Add(build.Ellipsoid(skull + Vec3(0, -0.012f, 0.1f), {0.015f, 0.022f, 0.016f}, 6), look.skin, B::Head);
    head.Add(build.Ellipsoid(skull + Vec3(0, -0.052f, 0.085f), {0.026f, 0.007f, 0.008f}, 6), Color::Hex(0x9A4A44),
             B::Head);
  }

  // Hair sits back on the skull, so the face stays clear.
  if (look.hairStyle == "cap") {
    head.Add(build.Ellipsoid(skull + Vec3(0, 0.03f, -0.012f), {0.095f, 0.095f, 0.105f}, 12), look.accent, B::Head);
    head.Add(build.Ellipsoid(skull + Vec3(0, 0.035f, 0.1f), {0.08f, 0.012f, 0.07f}, 10), look.accent, B::Head);
    head.Add(build.Ellipsoid(skull + Vec3(0, -0.01f, -0.03f), {0.09f, 0.07f, 0.085f}, 12), look.hair, B::Head);
  } else {
    head.Add(build.Ellipsoid(skull + Vec3(0, 0.028f, -0.018f), {0.095f, 0.098f, 0.1f}, 12), look.hair, B::Head);
    if (look.hairStyle == "long")
      head.Add(build.Ellipsoid(skull + Vec3(0, -0.06f, -0.05f), {0.09f, 0.13f, 0.065f}, 12), look.hair, [](Vec3) {
        return BoneWeight{Index(B::Head), Index(B::Neck), 0.8f};
      });
  }
  return head;
}

/// A coarser figure from this distance on: made of fewer sides, then simplified by what a piece's shape may stray by,
/// under a pixel there.
struct Level {
  float distance;  ///< m from the camera
  Build build;
  float error;  ///< m
};
constexpr Level kLevels[] = {{0, {}, 0}, {8, {}, 0.004f}, {20, {.mostSides = 6, .face = false}, 0.012f}};

/// For each bone its piece, in the bone's own space, made from the triangles that follow it most.
using BonePieces = std::array<MeshPtr, static_cast<size_t>(HumanBone::Count)>;
/// The pieces of each level.
using FigureMeshes = std::array<BonePieces, std::size(kLevels)>;

MeshData Coarser(MeshData piece, float error) {
  if (error <= 0) return piece;
  const Vec3 size = piece.ComputeBounds().Size();
  piece.uvs.clear();  // the figure is painted by its vertices alone, and seams of UV would hold on to their vertices
  MeshData coarser = Simplified(piece, 0, error / std::max({size.x, size.y, size.z}));
  return coarser.indices.empty() ? piece : coarser;
}

BonePieces PiecesOf(const SkinnedPart& part, float error) {
  std::array<MeshData, static_cast<size_t>(HumanBone::Count)> pieces;
  std::array<std::vector<uint32_t>, static_cast<size_t>(HumanBone::Count)> copied;
  for (auto& copies : copied) copies.assign(part.mesh.positions.size(), ~0u);
  const MeshData& all = part.mesh;
  for (size_t i = 0; i + 2 < all.indices.size(); i += 3) {
    const size_t bone = part.weights[all.indices[i]].bone;
    MeshData& piece = pieces[bone];
    for (size_t corner = 0; corner < 3; ++corner) {
      const uint32_t vertex = all.indices[i + corner];
      uint32_t& copy = copied[bone][vertex];
      if (copy == ~0u) {
        copy = AddVertex(piece, all.positions[vertex] - At(static_cast<B>(bone)), all.normals[vertex],
                         all.uvs.empty() ? Vec2() : all.uvs[vertex], all.colors[vertex]);
      }
      piece.indices.push_back(copy);
    }
  }
  BonePieces meshes;
  for (size_t bone = 0; bone < pieces.size(); ++bone)
    if (!pieces[bone].indices.empty()) meshes[bone] = Mesh::Create(Coarser(std::move(pieces[bone]), error));
  return meshes;
}

const FigureMeshes& MeshesOf(const FigureLook& look) {
  return *Resources::Cached<FigureMeshes>("Figures/" + look.id, [&] {
    auto meshes = std::make_shared<FigureMeshes>();
    for (size_t level = 0; level < std::size(kLevels); ++level) {
      SkinnedPart whole = BodyOf(look, kLevels[level].build);
      const SkinnedPart head = HeadOf(look, kLevels[level].build);
      Append(whole.mesh, head.mesh);
      whole.weights.insert(whole.weights.end(), head.weights.begin(), head.weights.end());
      (*meshes)[level] = PiecesOf(whole, kLevels[level].error);
    }
    return meshes;
  });
}

}  // namespace

FigureBones BuildFigure(GameObject& root, const FigureLook& look) {
  const MaterialPtr material = Resources::Cached<Material>("Materials/Figure", [] {
    MaterialPtr lit = Material::Lit();
    lit->name = "Figure";
    lit->SetFloat("_Gloss", 0.25f);
    return lit;
  });
  const FigureMeshes& meshes = MeshesOf(look);
  FigureBones bones;
  for (const Joint& joint : kJoints) {
    GameObject* parent = joint.bone == B::Hips ? &root : bones[static_cast<size_t>(joint.parent)].Get();
    const Vec3 offset = joint.bone == B::Hips ? joint.position : joint.position - At(joint.parent);
    GameObject& bone = parent->AddChild(joint.name, offset);
    bones[static_cast<size_t>(joint.bone)] = &bone;
    // Each bone carries its own piece: nothing is re-shaped as the figure moves, and the pieces are shared.
    const size_t index = static_cast<size_t>(joint.bone);
    if (!meshes[0][index]) continue;
    auto& renderer = bone.Add<MeshRenderer>(meshes[0][index], material);
    for (size_t level = 1; level < std::size(kLevels); ++level)
      if (meshes[level][index]) renderer.AddLod(kLevels[level].distance, meshes[level][index]);
  }
  return bones;
}

}  // namespace carbox::content
