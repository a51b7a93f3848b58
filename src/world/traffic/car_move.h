#pragma once

#include <vector>

#include "engine/core/game_object.h"

namespace carbox {

class Rigidbody;
class WheelCollider;

/// A traffic car's wheel colliders and the meshes that sit on them.
class CarWheels : public Component {
 public:
  std::vector<Ref<WheelCollider>> WheelColliders;  ///< front left, front right, rear left, rear right, …
  std::vector<Ref<GameObject>> tireMeshes;         ///< in the same order
  bool useCustomCenterOfMass = false;
  Vec3 centerOfMassOffset;

  void Start() override;
  void Update() override;
};

enum class CarDriveType { FrontWheelDrive, RearWheelDrive, FourWheelDrive };
enum class SpeedType { MPH, KPH };

/// Turns a traffic car's command into wheel torques and steering, with a gear and rev state for its sound.
class CarMove : public Component {
 public:
  CarDriveType m_CarDriveType = CarDriveType::FourWheelDrive;
  float m_MaximumSteerAngle = 25;  ///< degrees
  float m_SteerHelper = 0.7f;
  float m_TractionControl = 1;
  float m_FullTorqueOverAllWheels = 2000;  ///< N·m
  float m_ReverseTorque = 150;
  float m_MaxHandbrakeTorque = 100000000;
  float m_Downforce = 100;
  SpeedType m_SpeedType = SpeedType::MPH;
  float m_Topspeed = 140;
  static constexpr int NoOfGears = 5;
  float m_RevRangeBoundary = 1;
  float m_SlipLimit = 0.4f;
  float m_BrakeTorque = 20000;

  bool Skidding = false;
  float BrakeInput = 0, Revs = 0, AccelInput = 0;

  /// Miles per hour.
  float CurrentSpeed() const;
  float MaxSpeed() const { return m_Topspeed; }
  float CurrentSteerAngle() const { return m_SteerAngle; }

  void Move(float accel, float footbrake, float handbrake, float steering);

  void Awake() override;
  void Start() override;

 private:
  void SteerHelper();
  void ApplyDrive(float accel, float footbrake);
  void CapSpeed();
  void CalculateRevs();
  void GearChanging();
  void TractionControl();
  bool Driven(int wheel) const;

  Ref<CarWheels> carWheels;
  Ref<Rigidbody> m_Rigidbody;
  float m_SteerAngle = 0;
  int m_GearNum = 0;
  float m_GearFactor = 0;
  float m_OldRotation = 0;
  float m_CurrentTorque = 0;
};

/// Looks up the car's motor when it wakes.
class CarControl : public Component {
 public:
  Ref<CarMove> carMove;
  void Awake() override;
};

}  // namespace carbox
