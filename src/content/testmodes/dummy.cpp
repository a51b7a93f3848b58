#include "content/cars/car_description.h"
#include "content/cars/car_kit.h"
#include "content/testmodes/test_modes.h"
#include "engine/core/resources.h"
#include "engine/geometry/shapes.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/puppet.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/utility/layer_enum.h"
#include "modes/testmodes/ragdoll_creater.h"

// The crash-test dummy: a yellow figure of 1.7 m with black joints and target marks, seated with its hips at its
// origin. Each limb is a capsule on a body of its own, jointed to the one above.
namespace carbox::content {
namespace {

constexpr Color kYellow = Color::Hex(0xF4C21A), kBlack = Color::Hex(0x1A1B1F), kGrey = Color::Hex(0x6C7078);

struct Limb {
  const char* name;
  int parent;
  Vec3 joint;      ///< seated, from the hips
  Vec3 direction;  ///< along the limb
  float length, radius, mass;
  float bend, swing;  ///< degrees either way from the seated pose
  float bendBack = -1;  ///< degrees, when it may bend back less far than forward
};

const Vec3 kBack = Normalized(Vec3(0, 0.94f, -0.34f));  ///< the recline of the back
const Vec3 kShoulder = Vec3(0, 0.14f, -0.05f) + kBack * 0.42f;
const Vec3 kUpperArm = Normalized(Vec3(0.03f, -0.72f, 0.69f)), kForearm = Normalized(Vec3(-0.06f, 0.2f, 0.98f));
const Vec3 kThigh = Normalized(Vec3(0, 0.1f, 1)), kShin = Normalized(Vec3(0, -0.87f, 0.5f));

Vec3 Mirror(Vec3 v) { return {-v.x, v.y, v.z}; }

std::vector<Limb> Limbs() {
  const Vec3 shoulderL = kShoulder + Vec3(-0.21f, 0, 0), elbowL = shoulderL + Mirror(kUpperArm) * 0.28f;
  const Vec3 hipL{-0.1f, 0, 0.02f}, kneeL = hipL + kThigh * 0.44f;
  return {
      {"Pelvis", -1, kZero, kBack, 0.16f, 0.15f, 12, 0, 0},
      {"Spine", 0, {0, 0.14f, -0.05f}, kBack, 0.46f, 0.15f, 24, 40, 20, 4},
      {"Head", 1, Vec3(0, 0.14f, -0.05f) + kBack * 0.5f, Normalized(Vec3(0, 0.98f, -0.12f)), 0.27f, 0.11f, 5, 50, 30, 15},
      {"UpperArmL", 1, shoulderL, Mirror(kUpperArm), 0.28f, 0.05f, 2.5f, 70, 50},
      {"ForearmL", 3, elbowL, Mirror(kForearm), 0.3f, 0.045f, 2, 60, 10},
      {"UpperArmR", 1, Mirror(shoulderL), kUpperArm, 0.28f, 0.05f, 2.5f, 70, 50},
      {"ForearmR", 5, Mirror(elbowL), kForearm, 0.3f, 0.045f, 2, 60, 10},
      {"ThighL", 0, hipL, kThigh, 0.44f, 0.075f, 8, 40, 20},
      {"ShinL", 7, kneeL, kShin, 0.44f, 0.055f, 5, 50, 8},
      {"ThighR", 0, Mirror(hipL), kThigh, 0.44f, 0.075f, 8, 40, 20},
      {"ShinR", 9, Mirror(kneeL), kShin, 0.44f, 0.055f, 5, 50, 8},
  };
}

/// The limb's frame: +Z along it, +X across to the right, so that it bends about X.
Quat FrameOf(Vec3 direction) { return LookRotation(direction, Cross(direction, kRight)); }

/// A target mark: a disc of four quarters, yellow and black, facing +Z.
MeshData TargetMark(float radius) {
  MeshData mark;
  for (int quarter = 0; quarter < 4; ++quarter) {
    Outline slice{{0, 0}};
    for (int i = 0; i <= 4; ++i) {
      const float angle = (quarter + i / 4.f) * kPi / 2;
      slice.emplace_back(std::cos(angle) * radius, std::sin(angle) * radius);
    }
    Append(mark, Tinted(Extrude(slice, Axis::Z, 0, 0.004f), quarter % 2 ? kYellow : kBlack));
  }
  return mark;
}

MeshData LimbModel(const Limb& limb) {
  const std::string_view name = limb.name;
  MeshData model;
  if (name == "Pelvis") {
    Append(model, Tinted(Moved(BevelledBoxMesh({0.34f, 0.22f, 0.2f}, 0.06f, 2), {0, 0, 0.06f}), kYellow));
    for (const float x : {-0.175f, 0.175f})
      Append(model, Moved(Rotated(TargetMark(0.06f), {0, x < 0 ? -90.f : 90.f, 0}), {x, 0, 0.04f}));
  } else if (name == "Spine") {
    Append(model, Tinted(Moved(BevelledBoxMesh({0.36f, 0.2f, 0.44f}, 0.07f, 2), {0, 0.01f, 0.26f}), kYellow));
    Append(model, Tinted(Moved(BoxMesh({0.362f, 0.21f, 0.05f}), {0, 0.01f, 0.1f}), kBlack));
    Append(model, Moved(Rotated(TargetMark(0.055f), {-90, 0, 0}), {0, 0.112f, 0.33f}));
    Append(model, Tinted(Moved(Rotated(CylinderMesh(0.05f, 0.44f, 10), {0, 0, 90}), {0, 0, 0.42f}), kBlack));
  } else if (name == "Head") {
    Append(model, Tinted(Moved(Rotated(CylinderMesh(0.04f, 0.1f, 8), {90, 0, 0}), {0, 0, 0.05f}), kBlack));
    Append(model, Tinted(Moved(Scaled(SphereMesh(0.11f, 14), {0.92f, 1.05f, 1.12f}), {0, 0.015f, 0.17f}), kYellow));
    for (const float x : {-0.1f, 0.1f})
      Append(model, Moved(Rotated(TargetMark(0.045f), {0, x < 0 ? -90.f : 90.f, 0}), {x, 0.01f, 0.17f}));
    Append(model, Tinted(Moved(BoxMesh({0.13f, 0.02f, 0.03f}), {0, 0.11f, 0.2f}), kBlack));
  } else {
    Append(model, Tinted(Moved(Rotated(CapsuleMesh(limb.radius, limb.length, 10), {90, 0, 0}), {0, 0, limb.length / 2}),
                         kYellow));
    Append(model, Tinted(Moved(SphereMesh(limb.radius * 1.15f, 10), kZero), kBlack));
    if (name.starts_with("Shin"))
      Append(model, Tinted(Moved(BevelledBoxMesh({0.1f, 0.08f, 0.24f}, 0.03f), {0, 0.07f, limb.length}), kBlack));
    if (name.starts_with("Forearm"))
      Append(model, Tinted(Moved(Scaled(SphereMesh(0.05f, 10), {0.7f, 1, 1.3f}), {0, 0, limb.length}), kGrey));
    if (name.starts_with("Shin"))
      Append(model, Moved(Rotated(TargetMark(0.035f), {180, 0, 0}), {0, 0, -0.06f}));
  }
  return model;
}

/// What a limp dummy leans on: the seat's back and cushion, which hold it and no one else.
void AddSeatShell(GameObject& root) {
  GameObject& shell = root.AddChild("SeatShell");
  shell.Add<Rigidbody>(10).SetKinematic();
  const Vec3 backward = Normalized(Cross(kBack, kRight));  // behind the back, and a little down
  GameObject& back = shell.AddChild("Back", Vec3(0, 0.14f, -0.05f) + kBack * 0.32f + backward * 0.17f,
                                    FrameOf(kBack));
  back.Add<BoxCollider>(Vec3(0.5f, 0.12f, 0.62f));
  shell.AddChild("Cushion", {0, -0.16f, 0.2f}).Add<BoxCollider>(Vec3(0.5f, 0.1f, 0.5f));
}

void BuildDummy(GameObject& root) {
  root.Add<RagdollCabController>();
  auto& puppet = root.Add<Puppet>();
  const std::vector<Limb> limbs = Limbs();
  std::vector<GameObject*> bones;
  std::vector<Pose> poses;
  for (size_t i = 0; i < limbs.size(); ++i) {
    const Limb& limb = limbs[i];
    const Pose pose{limb.joint, FrameOf(limb.direction)};
    GameObject* parent = limb.parent >= 0 ? bones[limb.parent] : &root;
    const Pose above = limb.parent >= 0 ? poses[limb.parent] : Pose{kZero, kIdentity};
    const Quat back = Inverse(above.rotation);
    GameObject& bone = parent->AddChild(limb.name, back * (pose.position - above.position), back * pose.rotation);
    GameObject& visual = bone.AddChild("Model");
    visual.Add<MeshRenderer>(Mesh::Create(LimbModel(limb)), Material::Shiny(kWhite, 0.55f));

    auto& body = bone.Add<Rigidbody>(limb.mass);
    body.drag = 0.05f;
    body.angularDrag = 0.6f;
    if (limb.name == std::string_view("Head"))
      bone.Add<SphereCollider>(0.12f, Vec3(0, 0, 0.17f));
    else
      bone.Add<CapsuleCollider>(limb.radius, std::max(limb.length, 2 * limb.radius), Vec3(0, 0, limb.length / 2),
                                CapsuleCollider::Axis::Z);
    if (limb.parent >= 0) {
      auto& joint = bone.Add<RagdollJoint>();
      joint.connectedBody = bones[limb.parent]->Get<Rigidbody>();
      joint.axis = kRight;
      // The seat is behind the back: the spine and the neck fold forward far more than back.
      const Quat frame = FrameOf(limb.direction);
      const bool forwardIsPositive = (frame * AngleAxis(10, kRight) * kForward).z > (frame * kForward).z;
      const float back = limb.bendBack < 0 ? limb.bend : limb.bendBack;
      joint.twist = forwardIsPositive ? JointFreedom{.min = -back, .max = limb.bend}
                                      : JointFreedom{.min = -limb.bend, .max = back};
      joint.swing = {.min = -limb.swing, .max = limb.swing};
    }
    // The belt holds the hips, so they give far less than the rest.
    puppet.AddMuscle(bone, limb.parent, &visual).pinStrength = limb.parent < 0 ? 6 : 1;
    bones.push_back(&bone);
    poses.push_back(pose);
  }
  AddSeatShell(root);
  root.Add<RagdollController>();
  root.SetLayerRecursively(LayerEnum::Ragdoll);
}

/// Degrees that the dummy's back leans back from upright as it is modelled.
float OwnRecline() { return std::atan2(-kBack.z, kBack.y) * kRadToDeg; }

/// The dummy's head as a ball, seated as modelled.
struct Head {
  Vec3 middle;
  float radius;
};

Head HeadOf(const std::vector<Limb>& limbs) {
  const auto head = std::ranges::find(limbs, std::string_view("Head"), [](const Limb& limb) { return limb.name; });
  return {head->joint + head->direction * 0.17f, 0.125f};
}

/// How a dummy sits on a seat.
struct SeatFit {
  Quat lean;
  float scale = 1;
};

/// Back as far as the car's seat leans, then, where the roof is still too low for a full-size dummy, a smaller one,
/// as the back seats of a low car take.
SeatFit FitSeat(Vec3 hip, float recline, const Volume& cabin) {
  constexpr float kHeadroom = 0.03f, kSmallest = 0.7f;
  const Head head = HeadOf(Limbs());
  SeatFit fit{.lean = Euler(-Clamp(recline - OwnRecline(), 0.f, 12.f), 0, 0)};
  const auto fits = [&](float size) {
    const Vec3 middle = hip + fit.lean * head.middle * size;
    return middle.y + head.radius * size <= cabin.TopAt(std::abs(middle.x) + 0.08f * size, middle.z) - kHeadroom;
  };
  while (fit.scale > kSmallest && !fits(fit.scale)) fit.scale -= 0.01f;
  return fit;
}

/// m; thick, so that a head thrown hard at a slab of the cage cannot pass through it within a step
constexpr float kSlabThickness = 0.3f;

/// A slab outside each face of a sheet that `keep` chooses, mirrored to both sides of the car.
void AddSlabs(GameObject& cage, const Sheet& sheet, const std::function<bool(Vec3 middle, Vec3 outward)>& keep) {
  constexpr float kOverlap = 0.04f;
  for (const SheetFace& face : sheet.faces) {
    std::vector<Vec3> corners;
    for (const uint32_t corner : face.corners) corners.push_back(sheet.vertices[corner].position);
    const Vec3 area = Cross(corners[2] - corners[0], corners[3] - corners[1]);
    if (Length(area) < 1e-4f) continue;
    for (const Vec3& side : {Vec3(1, 1, 1), Vec3(-1, 1, 1)}) {
      Vec3 middle{0};
      for (const Vec3& corner : corners) middle += corner * side / 4.f;
      const Vec3 outward = Normalized(area * side);
      if (!keep(middle, outward)) continue;
      const Vec3 along = Normalized((corners[1] - corners[0] + corners[2] - corners[3]) * side);
      const Vec3 across = Normalized(Cross(outward, along));
      Vec2 low{kInfinity}, high{-kInfinity};
      for (const Vec3& corner : corners) {
        const Vec3 offset = corner * side - middle;
        const Vec2 at{Dot(offset, along), Dot(offset, across)};
        low = glm::min(low, at), high = glm::max(high, at);
      }
      const Vec2 centre = (low + high) / 2.f;
      GameObject& slab =
          cage.AddChild("Slab", middle + along * centre.x + across * centre.y + outward * (kSlabThickness / 2),
                        LookRotation(along, outward));
      slab.Add<BoxCollider>(Vec3(high.y - low.y + kOverlap, kSlabThickness, high.x - low.x + kOverlap));
    }
  }
}

/// The underside of a volume, faced down: a strip along the car for each step of its bottom outline, from the middle
/// out past that outline by `reach`, under the slabs of the flank.
Sheet UndersideOf(const Volume& volume, float reach) {
  const Path outline = volume.Ring(0);  // the right half, from the nose round to the tail
  const Vec3 out(reach, 0, 0);
  Sheet underside;
  for (size_t i = 0; i + 1 < outline.size(); ++i) {
    const Vec3 ahead = outline[i], behind = outline[i + 1];
    const auto first = static_cast<uint32_t>(underside.vertices.size());
    for (const Vec3& corner : {Vec3(0, ahead.y, ahead.z), Vec3(0, behind.y, behind.z), behind + out, ahead + out})
      underside.vertices.push_back({.position = corner});
    underside.faces.push_back({.corners = {first, first + 1, first + 2, first + 3}});
  }
  return underside;
}

/// A wall across a volume at `z`, from its bottom up to its top, faced forward.
Sheet BulkheadOf(const Volume& volume, float z) {
  const Path outline = volume.Ring(0);
  Vec3 foot = outline.front();
  for (size_t i = 0; i + 1 < outline.size(); ++i)
    if (outline[i].z >= z && outline[i + 1].z < z)
      foot = Lerp(outline[i], outline[i + 1], (outline[i].z - z) / (outline[i].z - outline[i + 1].z));
  const float top = volume.TopAt(0, z);
  Sheet bulkhead;
  for (const Vec3& corner : {Vec3(0, foot.y, z), Vec3(foot.x, foot.y, z), Vec3(foot.x, top, z), Vec3(0, top, z)})
    bulkhead.vertices.push_back({.position = corner});
  bulkhead.faces.push_back({.corners = {0, 1, 2, 3}});
  return bulkhead;
}

/// What holds loose dummies in the car: slabs outside the cabin's glass and roof, outside the flanks, the tail and the
/// floor of the body beside, behind and under the seats, and across it ahead of the footwells, which join the car's
/// body and meet dummies alone. Coarse copies of the two volumes keep the slabs few.
void AddCabinCage(GameObject& group, const Shell& shell) {
  const Volume::Options coarse{.spacing = 0.3f, .endColumns = 3, .coarse = true};
  const Volume body(shell.car.body, coarse);
  Volume::Options onBody = coarse;
  onBody.standsOn = &body;
  const Volume cabin(shell.car.cabin, onBody);
  GameObject& cage = group.AddChild("CabinCage");
  AddSlabs(cage, cabin.ToSheet(0), [](Vec3, Vec3) { return true; });
  // Behind the front wheels, and so ahead of every footwell: a dummy that slides off its seat stops there rather than
  // passing under the dashboard and out through the engine bay.
  const float bulkhead = shell.car.AxleZ(0) - shell.ArchRadius();
  const float front = std::max(shell.car.cabin.front.z, bulkhead);
  AddSlabs(cage, body.ToSheet(0), [&](Vec3 middle, Vec3 outward) {
    return middle.z < front && outward.y < 0.6f && outward.z < 0.5f;
  });
  // Without a floor, a dummy thrown back over its seat would drop through the boot onto the road.
  AddSlabs(cage, UndersideOf(body, kSlabThickness), [&](Vec3 middle, Vec3) { return middle.z < front; });
  AddSlabs(cage, BulkheadOf(body, bulkhead), [](Vec3, Vec3) { return true; });
  cage.SetLayerRecursively(LayerEnum::DummyCage);
}

}  // namespace

void RegisterDummy() { Resources::Register(std::string(RagdollPointUnit::kRagdollPath), BuildDummy); }

void AddRagdollSeats(GameObject& root, const CarCockpit& cockpit, std::string_view carId) {
  GameObject& group = root.AddChild("Ragdolls");
  group.Add<RagdollCreater>();
  const Vec3 driver = root.InverseTransformPoint(cockpit.driverSeat->Position());
  std::vector<Vec3> seats{driver, root.InverseTransformPoint(cockpit.copilotSeat->Position())};
  if (DescriptionOf(carId).interior.rearSeats)
    for (const float side : {1.f, -1.f}) seats.emplace_back(side * driver.x * 0.95f, driver.y + 0.06f, driver.z - 0.82f);
  const CarKit& kit = CarKit::Of(carId);
  AddCabinCage(group, kit.shell);
  for (const Vec3& seat : seats) {
    const SeatFit fit = FitSeat(seat, kit.shell.car.interior.recline, kit.shell.cabin);
    GameObject& point = group.AddChild("RagdollPoint", seat, fit.lean);
    point.SetLocalScale(Vec3(fit.scale));
    point.Add<RagdollPointUnit>();
  }
}

}  // namespace carbox::content
