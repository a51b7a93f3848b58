#include "engine/animation/inverse_kinematics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace carbox {
namespace {

constexpr float kTiny = 1e-5f;
constexpr float kSpanMargin = 1e-4f;

Quat Partly(Quat turn, float weight) { return weight >= 1 ? turn : Slerp(kIdentity, turn, std::max(weight, 0.f)); }

/// Any direction square to `u`.
Vec3 Square(Vec3 u) { return Normalized(Cross(u, std::abs(u.y) < 0.9f ? kUp : kRight)); }

}  // namespace

void SolveTwoBone(GameObject& upper, GameObject& lower, GameObject& end, Vec3 target, Vec3 pole, float weight) {
  weight = std::clamp(weight, 0.f, 1.f);
  if (weight <= 0) return;
  const Vec3 a = upper.Position(), b = lower.Position(), c = end.Position();
  const float upperLength = Distance(a, b), lowerLength = Distance(b, c);
  if (upperLength < kTiny || lowerLength < kTiny) return;
  // The limb spans no less than the difference of its bones and no more than their sum, kept a hair inside both. A bone
  // shorter than that hair, or a limb so far out that floats lose its length, cannot be bent.
  const float shortest = std::abs(upperLength - lowerLength) + kSpanMargin;
  const float longest = upperLength + lowerLength - kSpanMargin;
  if (!(shortest <= longest)) return;
  const Vec3 goal = LerpUnclamped(c, target, weight);
  const float reach = std::clamp(Distance(a, goal), shortest, longest);

  // Open or close the middle joint until the limb spans the distance to the goal.
  const float cosine = std::clamp(
      (upperLength * upperLength + lowerLength * lowerLength - reach * reach) / (2 * upperLength * lowerLength), -1.f,
      1.f);
  const float angle = std::acos(cosine);
  const Vec3 u = Normalized(a - b);
  Vec3 v = ProjectOnPlane(c - b, u);
  // A straight limb bends away from the pole with its lower bone, so that the middle joint ends up toward it.
  if (Length(v) < kTiny) v = -ProjectOnPlane(pole - b, u);
  v = Length(v) < kTiny ? Square(u) : Normalized(v);
  const Vec3 bent = u * cosine + v * std::sin(angle);
  lower.SetRotation(FromToRotation(c - b, bent) * lower.Rotation());

  // Point the limb at the goal.
  const Vec3 toEnd = end.Position() - a, toGoal = goal - a;
  if (Length(toEnd) > kTiny && Length(toGoal) > kTiny)
    upper.SetRotation(FromToRotation(toEnd, toGoal) * upper.Rotation());

  // Swing the middle joint round the line to the goal until it faces the pole.
  if (Length(toGoal) < kTiny) return;
  const Vec3 line = Normalized(toGoal);
  const Vec3 middle = ProjectOnPlane(lower.Position() - a, line), wanted = ProjectOnPlane(pole - a, line);
  if (Length(middle) > kTiny && Length(wanted) > kTiny) {
    const float side = Dot(line, Cross(middle, wanted)) < 0 ? -1.f : 1.f;  // opposite ones turn either way
    upper.SetRotation(AngleAxis(side * Angle(middle, wanted) * weight, line) * upper.Rotation());
  }
}

void AimBone(GameObject& bone, Vec3 axis, Vec3 target, float weight) {
  const Vec3 pointing = bone.Rotation() * axis, wanted = target - bone.Position();
  if (Length(pointing) < kTiny || Length(wanted) < kTiny) return;
  bone.SetRotation(Partly(FromToRotation(pointing, wanted), std::min(weight, 1.f)) * bone.Rotation());
}

void BipedIK::Awake() { World::On(Phase::Present).Subscribe(*this, &BipedIK::Solve); }

void BipedIK::Solve() {
  if (!IsActiveAndEnabled() || !animator) return;
  static constexpr std::array<std::array<HumanBone, 3>, LimbCount> kChains{{
      {HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand},
      {HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand},
      {HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::LeftFoot},
      {HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HumanBone::RightFoot},
  }};
  for (int limb = 0; limb < LimbCount; ++limb) {
    const Effector& effector = effectors[limb];
    GameObject* target = effector.target.Get();
    GameObject* upper = animator->GetBoneTransform(kChains[limb][0]);
    GameObject* lower = animator->GetBoneTransform(kChains[limb][1]);
    GameObject* end = animator->GetBoneTransform(kChains[limb][2]);
    if (!target || !upper || !lower || !end) continue;
    const Vec3 pole = lower->Position() + Object().TransformDirection(effector.bendGoal);
    SolveTwoBone(*upper, *lower, *end, target->Position(), pole, effector.positionWeight);
    if (effector.rotationWeight > 0)
      end->SetRotation(Slerp(end->Rotation(), target->Rotation(), std::min(effector.rotationWeight, 1.f)));
  }
}

void AimIK::Awake() { World::On(Phase::Present).Subscribe(*this, &AimIK::Solve); }

void AimIK::Solve() {
  if (!IsActiveAndEnabled() || !target || bones.empty() || weight <= 0) return;
  GameObject* tip = bones.back().bone.Get();
  if (!tip) return;
  const Vec3 goal = target->Position();
  // Each link takes its share of what is left, so that the tip ends up looking at the goal.
  for (size_t i = 0; i < bones.size(); ++i) {
    GameObject* bone = bones[i].bone.Get();
    if (!bone) continue;
    const float share = weight * std::clamp(bones[i].weight, 0.f, 1.f) / static_cast<float>(bones.size() - i);
    const Vec3 pointing = tip->Rotation() * axis, wanted = goal - tip->Position();
    if (Length(pointing) < kTiny || Length(wanted) < kTiny) return;
    bone->SetRotation(Partly(FromToRotation(pointing, wanted), share) * bone->Rotation());
  }
}

}  // namespace carbox
