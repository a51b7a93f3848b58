/*
 * Reads and writes the shared test settings by enum value, with float as the common type, so that
 * a drop-down can edit a setting without knowing which one it is.
 */
#include "modes/testmodes/car_test_config.h"

namespace carbox {

float CarTestConfig::GetValue(TestValueType testValueType) {
  switch (testValueType) {
    case TestValueType::Overlapping: return overlap;
    case TestValueType::RagdollCount: return ragdollCount;
    case TestValueType::SpeedScaler: return speedScaler;
    case TestValueType::ObstacleCount: return obstacleCount;
    case TestValueType::AIType: return static_cast<int>(aiType);
    case TestValueType::Distance: return distance;
  }
  // Reached only by a value outside the enum, as the cases above cover each enumerator.
  return 0;
}

void CarTestConfig::SetValue(TestValueType testValueType, float value) {
  // The cast cuts toward zero, so 2.9 becomes 2 ragdolls.
  const int whole = static_cast<int>(value);
  switch (testValueType) {
    case TestValueType::Overlapping: overlap = value; break;
    case TestValueType::RagdollCount: ragdollCount = whole; break;
    case TestValueType::SpeedScaler: speedScaler = value; break;
    case TestValueType::ObstacleCount: obstacleCount = whole; break;
    case TestValueType::AIType: aiType = static_cast<AIType>(whole); break;
    case TestValueType::Distance: distance = whole; break;
  }
}

}  // namespace carbox
