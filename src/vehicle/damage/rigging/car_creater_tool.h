#pragma once

#include "vehicle/damage/rigging/rig_parts.h"

/// The authoring tools that rig a car model.
namespace carbox::CarDamage {

/// The sounds and particles that a rigged car's parts share, each on an object under this one.
class CarSoundAndEffect : public Component {
 public:
  Ref<AudioSource> tirescreech, wheelsnd, crashsnd, boostsnd, glassbreaksnd;
  Ref<ParticleSystem> boostparticleL, boostparticleR, crashsparks;
};

/// Lists the objects that make up a body, for whoever copies it by hand.
class CarCopyBody : public Component {
 public:
  std::vector<Ref<GameObject>> copyObjects;
};

/// For authoring: rigs the plain model on its object by copying the parts of a car that is rigged already. Mark the
/// places with the three helpers below, then run the actions in their order here. Front suspensions come first.
class CarCreaterTool : public Component {
 public:
  Ref<GameObject> copyCar;
  std::shared_ptr<PhysicsMaterial> carBodyPhysicMaterial;
  Ref<GameObject> glassParticle, lightGlassParticle;
  Ref<CarSoundAndEffect> carSoundAndEffect;
  Ref<rig::VehicleParent> vehicleParent;
  Ref<rig::VehicleDamage> vehicleDamage;

  void GetAllComponents();
  void CleanMeshCollider();
  void CopySoundAndEffect();
  void CreateWheel();
  void CreateEngine();
  void CreateSteeringWheel();
  void CreateMeshCollider();
  void GetDeformMeshes();
  void GetDisplaceParts();
};

class CarWheelCreaterHelper : public Component {
 public:
  struct NewCarWheelUnit {
    Ref<GameObject> parent;  ///< marks the wheel's place
    Ref<GameObject> rim, tire;
  };

  std::vector<NewCarWheelUnit> newCarWheels;

  void CreateWheels(const CarCreaterTool& tool);
};

/// On the model of the engine, which it replaces.
class CarEngineCreaterHelper : public Component {
 public:
  Ref<rig::GasMotor> gasMotor;
  Ref<rig::GearboxTransmission> gearboxTransmission;

  void CreateEngine(const CarCreaterTool& tool);
};

/// On the model of the steering wheel, which it replaces.
class CarStreeringWheelCreaterHelper : public Component {
 public:
  Ref<rig::SteeringControl> steeringControl;

  void CreateStreeringWheel(const CarCreaterTool& tool);
};

}  // namespace carbox::CarDamage
