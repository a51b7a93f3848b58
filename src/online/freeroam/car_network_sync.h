#pragma once

#include <functional>

#include "engine/math/color.h"
#include "engine/net/network_view.h"
#include "engine/net/room_client.h"

namespace carbox {

class Rigidbody;
class TextMesh;
class VehicleController;
class WheelCollider;

/// Everything that one message of a car's stream carries, in its order.
struct CarStreamState {
  float gasInput = 0, brakeInput = 0, steerInput = 0, handbrakeInput = 0, boostInput = 0, clutchInput = 0;
  int32_t gear = 0, direction = 1;
  bool changingGear = false, semiAutomaticGear = false;
  float fuelInput = 1;
  bool engineRunning = false, lowBeamHeadLightsOn = false, highBeamHeadLightsOn = false;
  int32_t indicatorsOn = 0;
  std::vector<float> cambers;
  bool applyEngineTorqueToExtraRearWheelColliders = false;
  int32_t _wheelTypeChoise = 0;
  bool canGoReverseNow = false;
  float engineTorque = 0, brakeTorque = 0, minEngineRPM = 0, maxEngineRPM = 0, engineInertia = 0;
  bool useRevLimiter = false, useExhaustFlame = false;
  float highspeedsteerAngle = 0, highspeedsteerAngleAtspeed = 0;
  float antiRollFrontHorizontal = 0, antiRollRearHorizontal = 0, antiRollVertical = 0;
  float maxspeed = 0, engineHeat = 0, engineHeatMultiplier = 0;
  int32_t totalGears = 0;
  float gearShiftingDelay = 0, gearShiftingThreshold = 0, clutchInertia = 0;
  bool NGear = false;
  float launched = 0;
  bool ABS = false, TCS = false, ESP = false, steeringHelper = false, tractionHelper = false;
  bool applyCounterSteering = false, useNOS = false, useTurbo = false;

  /// Reads the car, or with `toCar` writes into it; `cambers` keeps its size, one for each wheel found.
  void Exchange(VehicleController& car, std::span<const Ref<WheelCollider>> wheels, bool toCar);
  /// Brings what another player sent within what a car can have.
  void Bound();
  /// Writes or reads the driving values; false at the first one that is missing or of another type.
  bool Pass(net::Stream& stream);
};

/// Where a remote copy goes next: toward `received`, moved on by its velocity for the time since it came.
struct RemotePose {
  Vec3 position;
  Quat rotation;
};
/// Keeps a received place within the world and a received speed within what anything in it reaches.
void BoundMotion(Vec3& position, Vec3& velocity);
/// From 15 m off it jumps to the received pose; nearer it glides.
RemotePose SmoothToward(const RemotePose& current, Vec3 received, Quat receivedRotation, Vec3 velocity, float age,
                        float stepSeconds);

/// On every car made through the room service: keeps it in step on every client and labels it with its owner's name.
class CarNetworkSync : public net::RoomCallbacks, public net::Observed {
 public:
  /// Builds a light stand-in of another player's car under it, and gives its renderers; the full car is drawn only near.
  /// The content sets it: the blueprint's id and its body colour in, the stand-in's root out.
  static inline std::function<GameObject*(GameObject& car, std::string_view blueprintId, Color paint)> makeStandIn;
  /// Gives an assembled car its stand-in for the distance, when the content makes one.
  static void UseStandIn(GameObject& car);

  bool isMine = false;
  Ref<VehicleController> carController;
  std::vector<Ref<WheelCollider>> wheelColliders;
  Ref<Rigidbody> rigid;
  Vec3 correctPlayerPos;
  Quat correctPlayerRot = kIdentity;
  Vec3 currentVelocity;
  double updateTime = 0;
  CarStreamState mirror;
  Ref<TextMesh> nicknameText;
  bool playerCreate = false;
  bool waitForSync = false;
  Ref<GameObject> miniMapIcon;  ///< the mark of another player's car on the minimap; the own car is the map's arrow

  void Start() override;
  void FixedUpdate() override;
  void OnStreamState(net::Stream& stream) override;
  void OnApplicationPause(bool paused) override;
  /// The creator's car leaves every client with it: destroying an own networked object destroys its copies.
  void OnApplicationQuit() override;
  void GetValues();

 private:
  net::NetworkView* View() const;
  bool heard = false;  ///< a message has come from the owner
};

}  // namespace carbox
