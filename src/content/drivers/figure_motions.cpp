/*
 * Builds the animation of people in and beside cars from numbers in code: each public function
 * makes one controller with its named states and, where there are several, the transitions between
 * them. A state's clip is a list of tracks, one to a bone, made by Hold for a fixed turn or Swing
 * for a moving one. Seated clips go through Sitting, which lays a clip's own tracks over a shared
 * pose; the driver's pass through AtTheWheel first. Transitions address states by their place in
 * the list, so reordering the states means renumbering them.
 */
#include "content/drivers/figure_motions.h"

namespace carbox::content {
namespace {

using B = HumanBone;
using Clip = AnimationClip;
using Mode = AnimatorController::Condition::Mode;

/// One bone held at one turn.
Clip::Track Hold(B bone, Vec3 angles) { return {bone, {{0, angles}}}; }

/// One bone swinging between turns, evenly spread over the clip and back to the first.
Clip::Track Swing(B bone, float length, std::initializer_list<Vec3> turns) {
  Clip::Track track{bone, {}};
  // The length is divided by the number of turns, not by the gaps between them, which leaves the
  // last stretch for the way back: three turns over 6 s get keys at 0, 2 and 4, and no key is
  // stored at 6.
  const float step = length / static_cast<float>(turns.size());
  float time = 0;
  for (const Vec3& angles : turns) {
    track.keys.push_back({time, angles});
    time += step;
  }
  return track;
}

/// Legs and back of someone in a car seat, leaning back against it.
std::vector<Clip::Track> Seated() {
  // Down one leg the x turns add up to -22 - 72 + 62 + 30 = -2, so the feet end nearly level; a
  // change to one joint needs a matching change in another. Left and right differ in the sign of
  // z.
  return {Hold(B::Hips, {-22, 0, 0}),          Hold(B::LeftUpperLeg, {-72, 0, -3}),
          Hold(B::RightUpperLeg, {-72, 0, 3}), Hold(B::LeftLowerLeg, {62, 0, 0}),
          Hold(B::RightLowerLeg, {62, 0, 0}),  Hold(B::LeftFoot, {30, 0, 0}),
          Hold(B::RightFoot, {30, 0, 0}),      Hold(B::Neck, {8, 0, 0})};
}

/// Hands resting on the thighs.
std::vector<Clip::Track> HandsInLap() {
  return {Hold(B::LeftUpperArm, {-42, 0, -8}), Hold(B::RightUpperArm, {-42, 0, 8}), Hold(B::LeftLowerArm, {-52, 0, 0}),
          Hold(B::RightLowerArm, {-52, 0, 0})};
}

// Tracks in own replace those of the shared pose bone by bone: the talking copilot lists the right
// arm and so keeps the left hand in the lap. Without the lap, own has to bring the arms itself.
Clip Sitting(std::vector<Clip::Track> own, float length = 4, bool withLap = true) {
  Clip clip{.length = length, .tracks = Seated()};
  if (withLap) {
    auto lap = HandsInLap();
    clip.tracks.insert(clip.tracks.end(), lap.begin(), lap.end());
  }
  // A bone listed again takes the later turn.
  for (auto& track : own) {
    // Erasing before adding keeps one track to a bone, even if own names a bone twice.
    std::erase_if(clip.tracks, [&](const Clip::Track& other) { return other.bone == track.bone; });
    clip.tracks.push_back(std::move(track));
  }
  return clip;
}

/// Arms reaching forward, which the solver then takes to the wheel.
std::vector<Clip::Track> AtTheWheel(std::vector<Clip::Track> own) {
  std::vector<Clip::Track> tracks{Hold(B::LeftUpperArm, {-62, 0, -12}), Hold(B::RightUpperArm, {-62, 0, 12}),
                                  Hold(B::LeftLowerArm, {-35, 0, 0}), Hold(B::RightLowerArm, {-35, 0, 0})};
  tracks.insert(tracks.end(), own.begin(), own.end());
  return tracks;
}

AnimatorController::Condition Is(const char* parameter, bool value = true) {
  return {parameter, value ? Mode::If : Mode::IfNot};
}

}  // namespace

AnimatorControllerPtr DriverMotions() {
  auto controller = std::make_shared<AnimatorController>();
  controller->name = "MainDriver";
  controller->states = {
      {"Sit", Sitting(AtTheWheel({Hold(B::Chest, {6, 0, 0}), Hold(B::Head, {12, 0, 0})}), 4, false)},
      {"Accelerate", Sitting(AtTheWheel({Hold(B::Chest, {1, 0, 0}), Hold(B::Head, {16, 0, 0})}), 4, false)},
      {"Cruise",
       Sitting(AtTheWheel({Hold(B::Chest, {5, 0, 0}), Swing(B::Head, 6, {{12, -3, 0}, {12, 4, 0}, {11, 0, 0}})}), 6,
               false)},
      {"Slow", Sitting(AtTheWheel({Hold(B::Chest, {12, 0, 0}), Hold(B::Head, {8, 0, 0})}), 4, false)},
  };
  // Cruise and Slow test InSpeedToDcc for opposite values, so they cannot switch back and forth
  // while that flag holds steady, even with AccToInSpeed still set.
  controller->transitions = {
      {.to = 0, .conditions = {Is("IdleToAcc", false)}, .duration = 0.6f},
      {.from = 0, .to = 1, .conditions = {Is("IdleToAcc")}, .duration = 0.4f},
      {.from = 1, .to = 2, .conditions = {Is("AccToInSpeed")}, .duration = 0.8f},
      {.from = 2, .to = 3, .conditions = {Is("InSpeedToDcc")}, .duration = 0.4f},
      {.from = 3, .to = 2, .conditions = {Is("AccToInSpeed"), Is("InSpeedToDcc", false)}, .duration = 0.6f},
      {.from = 3, .to = 0, .conditions = {Is("AccToDcc")}, .duration = 0.6f},
  };
  return controller;
}

AnimatorControllerPtr CopilotMotions() {
  auto controller = std::make_shared<AnimatorController>();
  controller->name = "Copilot";
  controller->states = {
      {"Idle",
       Sitting({Hold(B::Chest, {6, 0, 0}), Swing(B::Head, 7, {{10, 0, 0}, {10, -12, 0}, {9, 4, 0}, {10, 14, 0}})}, 7)},
      {"Talk", Sitting({Hold(B::Chest, {6, -8, 0}), Swing(B::Head, 1.4f, {{6, -30, 0}, {13, -27, 2}}),
                        Hold(B::RightUpperArm, {-55, 0, 12}),
                        Swing(B::RightLowerArm, 1.8f, {{-70, 0, 0}, {-98, 10, 0}, {-80, -6, 0}})},
                       3.6f)},
      {"PlayPhone",
       Sitting({Hold(B::Chest, {12, 0, 0}), Hold(B::Head, {30, 0, 0}), Hold(B::LeftUpperArm, {-28, 0, 10}),
                Hold(B::RightUpperArm, {-28, 0, -10}), Swing(B::LeftLowerArm, 2, {{-96, 16, 0}, {-100, 18, 0}}),
                Swing(B::RightLowerArm, 2, {{-96, -16, 0}, {-100, -18, 0}})},
               2)},
      {"Sleep", Sitting({Swing(B::Chest, 4.5f, {{9, 0, 0}, {12, 0, 0}}), Hold(B::Head, {24, 8, 20})}, 4.5f)},
  };
  // A state's place in the list is also the value of State that leads to it, so 2 starts PlayPhone
  // and a value outside 0 to 3 matches no transition. The bound has to grow with the list.
  for (int state = 0; state < 4; ++state)
    controller->transitions.push_back({.to = state, .conditions = {{"State", Mode::Equals, state}}, .duration = 0.5f});
  return controller;
}

AnimatorControllerPtr StandingMotions() {
  auto controller = std::make_shared<AnimatorController>();
  controller->name = "Show";
  controller->states = {
      {"Stand",
       {.length = 4,
        .tracks = {Swing(B::Chest, 4, {{0, 0, 0}, {-2, 0, 0}}), Swing(B::LeftUpperArm, 4, {{0, 0, -4}, {0, 0, -6}}),
                   Swing(B::RightUpperArm, 4, {{0, 0, 4}, {0, 0, 6}}), Hold(B::LeftLowerArm, {-8, 0, 0}),
                   Hold(B::RightLowerArm, {-8, 0, 0}), Hold(B::LeftUpperLeg, {0, 0, -2}),
                   Hold(B::RightUpperLeg, {0, 0, 2})}}}};
  return controller;
}

}  // namespace carbox::content
