#pragma once

#include "engine/driving/wheel_collider.h"
#include "engine/physics/rigidbody.h"

namespace carbox {

/// Moves every body that has wheels through the coming physics step in sub-steps, against the planes that its wheels
/// found, and hands the body the resulting change of velocity. Reached as `Shared<WheelSolver>()`.
class WheelSolver : public Tracked {
 public:
  WheelSolver();

  void Add(WheelCollider& wheel);
  void Remove(WheelCollider& wheel);
  void Regroup() { grouped = false; }

 private:
  struct Chassis;
  struct Corner;
  struct Vehicle {
    Ref<Rigidbody> body;
    std::vector<Ref<WheelCollider>> wheels;
  };

  void Step();
  void Group();
  static void Solve(const Vehicle& vehicle);
  static bool IsStanding(const std::vector<Corner>& corners, const Chassis& chassis);

  std::vector<Ref<WheelCollider>> wheels;
  std::vector<Vehicle> vehicles;
  bool grouped = true;
};

}  // namespace carbox
