#pragma once

#include <optional>

#include "engine/driving/tyre.h"
#include "engine/physics/collider.h"

namespace carbox {

struct SuspensionSpring {
  float spring = 45000;  ///< N/m
  float damper = 3500;   ///< N·s/m
  /// Where the wheel rests under the car's weight: 0 is fully extended, 1 fully compressed.
  float targetPosition = 0.5f;
};

/// Into how many parts a physics step is cut for the wheels of one vehicle.
struct WheelSubsteps {
  float speedThreshold = 10;  ///< m/s
  int below = 8, above = 6;
};

/// What a wheel stood on in the last step.
struct WheelHit {
  Ref<Collider> collider;
  Vec3 point, normal = kUp;
  float force = 0;         ///< N, the load on the tyre
  float forwardSlip = 0;   ///< positive when the wheel spins, -1 when it is locked
  float sidewaysSlip = 0;  ///< the tangent of the slip angle, positive when sliding to the right
  float skidSpeed = 0;     ///< m/s at which the rubber rubs over the ground beyond what it can grip
};

/// A sprung wheel with a tyre, on the nearest Rigidbody above it. It feels for the ground along its object's down axis
/// and has no shape that others could hit. All wheels of a body are solved together, in sub-steps.
class WheelCollider : public Component {
 public:
  float radius = 0.33f;
  float width = 0.22f;
  float mass = 20;
  Vec3 center;                      ///< the top of the hub's travel, from the object
  float suspensionDistance = 0.2f;  ///< how far the hub can drop from there
  SuspensionSpring suspensionSpring;
  FrictionCurve forwardFriction{.extremumSlip = 0.14f};
  FrictionCurve sidewaysFriction{.extremumSlip = 0.12f};
  float camber = 0;            ///< degrees that the top leans toward the car: more grip in bends, less when braking
  float forceHeight = 0.1f;    ///< how far above the ground the tyre pushes the body; higher means less roll
  Ref<GameObject> wheelModel;  ///< when set, it is put on the hub each frame

  // What the driver does to the wheel; each holds until it is changed.
  float motorTorque = 0;  ///< N·m, negative for backward
  float brakeTorque = 0;  ///< N·m
  float steerAngle = 0;   ///< degrees, positive to the right

  /// What a vehicle controller adds to a bare wheel.
  struct Assists {
    float maxSpin = kInfinity;    ///< rad/s beyond which the motor cannot drive it
    float driveSlip = kInfinity;  ///< the motor eases off to stay within this slip
    float brakeSlip = kInfinity;  ///< so does the brake
    float drivetrainInertia = 0;  ///< kg·m²
    float extraLoad = 0;          ///< N from anti-roll bars
    float sidewaysGrip = 1;       ///< a factor
  } assists;

  bool IsGrounded() const { return hit.has_value(); }
  const std::optional<WheelHit>& GroundHit() const { return hit; }
  /// Rad/s, positive when rolling forward.
  float Spin() const { return spin; }
  float Rpm() const { return spin * 30 / kPi; }
  /// How far the hub hangs below the top of its travel.
  float Extension() const { return extension; }
  /// The same under the car's weight alone.
  float RestExtension() const { return suspensionDistance * (1 - Clamp01(suspensionSpring.targetPosition)); }
  /// The hub, steered, cambered and rolled: where a model of the wheel belongs.
  Pose WorldPose() const;
  /// Degrees that the wheel has rolled, 0..360.
  float RollAngle() const;
  /// The settings go for all wheels of the same body.
  void ConfigureVehicleSubsteps(WheelSubsteps value) { substeps = value; }

  void OnEnable() override;
  void OnDisable() override;
  void OnHierarchyChanged() override;
  void Update() override;

 private:
  friend class WheelSolver;

  std::optional<WheelSubsteps> substeps;
  std::optional<WheelHit> hit;
  float spin = 0;
  bool rolling = false;  ///< it has been through a step since it was enabled
  float side = 1;        ///< -1 on the left
  float extension = 0, previousExtension = 0;
  float roll = 0;  ///< radians
  Vec2 tyreForce;  ///< forward and sideways; the next sub-step starts from it
};

}  // namespace carbox
