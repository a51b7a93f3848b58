#pragma once

#include <array>

namespace carbox {

/// The settings that a test level may offer.
enum class TestValueType { Overlapping, RagdollCount, SpeedScaler, ObstacleCount, AIType, Distance };
/// The opponent of the straight-line race.
enum class AIType { None, Motorbike, F1, FighterPlane };

constexpr auto EnumNames(TestValueType) {
  return std::array{"Overlapping", "RagdollCount", "SpeedScaler", "ObstacleCount", "AIType", "Distance"};
}

/// The settings of the test modes. They hold for every test until the game ends, and are not stored.
struct CarTestConfig {
  static inline float overlap = 1;  ///< the share of the car's width that meets the obstacle
  static inline int ragdollCount = 0;
  static inline float speedScaler = 1;
  static inline int obstacleCount = 0;
  static inline AIType aiType = AIType::None;
  static inline int distance = 400;  ///< m

  /// km/h
  static float testSpeed() { return speedScaler * 64; }
  static float GetValue(TestValueType testValueType);
  /// Whole-number settings drop the fraction.
  static void SetValue(TestValueType testValueType, float value);
};

}  // namespace carbox
