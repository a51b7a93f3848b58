#pragma once

#include <string_view>
#include <utility>

namespace carbox {

/// The values that one setting of a tuning may take, and the step in which a refit view moves it (0: freely).
struct TuningRange {
  float low, high;
  float step = 0;

  /// Not a number is in no range.
  bool Holds(float value) const { return value >= low && value <= high; }
};

/// What the game itself gives a tuning: the factory's values, with room for cars to come, and what the refit views let
/// a player choose. The views take their sliders from here and a stored tuning is checked against the same, so that
/// the two cannot drift apart.
namespace TuningRanges {

// Only the factory sets these.
inline constexpr TuningRange Mass{200, 5000};    ///< kg
inline constexpr TuningRange MaxSpeed{50, 500};  ///< km/h
inline constexpr TuningRange Torque{50, 2000};   ///< N·m
inline constexpr TuningRange TorqueRpm{1000, 8000};
inline constexpr TuningRange Grip{0.5f, 3};
inline constexpr TuningRange Drag{0, 1};
inline constexpr TuningRange DownForce{0, 200};
inline constexpr TuningRange Brake{200, 10000};    ///< N·m
inline constexpr TuningRange ShiftTime{0.05f, 2};  ///< s
inline constexpr TuningRange MileAge{0, 1e7f};

// The gearbox view, which shows its ratios with two decimals.
inline constexpr int Gears = 7;
inline constexpr TuningRange FinalRatio{2, 8, 0.01f};
inline constexpr TuningRange GearRatio{0.5f, 5, 0.01f};

// The suspension view, which shows the steering lock with two decimals.
inline constexpr TuningRange SuspensionDistance{0, 0.3f};  ///< m
inline constexpr TuningRange Stiffness{0, 1};
inline constexpr TuningRange Camber{0, 10};              ///< degrees
inline constexpr TuningRange WheelOffset{0, 0.2f};       ///< m
inline constexpr TuningRange SteerAngle{15, 45, 0.01f};  ///< degrees

// The balance view's pad, on both axes.
inline constexpr TuningRange CentreOfMass{0.1f, 0.9f};

/// The range of each number of a stored tuning, by its name there; the gear ratios share GearRatio.
inline constexpr std::pair<std::string_view, TuningRange> kByField[] = {
    {"mass", Mass},
    {"maxSpeed", MaxSpeed},
    {"torque", Torque},
    {"maxEngineTorqueAtRPM", TorqueRpm},
    {"frontGrip", Grip},
    {"rearGrip", Grip},
    {"drag", Drag},
    {"downForce", DownForce},
    {"brake", Brake},
    {"shiftTime", ShiftTime},
    {"mileAge", MileAge},
    {"finalRatio", FinalRatio},
    {"frontSuspensionDistance", SuspensionDistance},
    {"rearSuspensionDistance", SuspensionDistance},
    {"frontSuspensionStiffness", Stiffness},
    {"rearSuspensionStiffness", Stiffness},
    {"frontWheelCamber", Camber},
    {"rearWheelCamber", Camber},
    {"frontWheelOffset", WheelOffset},
    {"rearWheelOffset", WheelOffset},
    {"steerAngle", SteerAngle},
    {"comY", CentreOfMass},
    {"comZ", CentreOfMass},
};

/// None for a field that is not a number.
constexpr const TuningRange* Of(std::string_view field) {
  for (const auto& [name, range] : kByField)
    if (name == field) return &range;
  return nullptr;
}

}  // namespace TuningRanges
}  // namespace carbox
