#pragma once

#include <vector>

#include "engine/physics/contacts.h"

namespace carbox {

class Material;
class MeshRenderer;
class SemaphoreSimulator;

/// One traffic light: red, yellow and green lamps, lit by swapping their materials.
class TLGraphicsControl : public Component {
 public:
  bool greenOn = false, yellowOn = false, redOn = false, arrowOn = false;
  bool flickerGreen = false, flickerGreenCurrent = false;
  float flickerTime = 0, flickerRate = 0.5f, flickerCurrent = 0;
  bool twoSided = false;
  Ref<TLGraphicsControl> secondSide;
  std::shared_ptr<Material> green, yellow, red, greenG, yellowG, redG;  ///< unlit, then lit
  Ref<MeshRenderer> mshG, mshY, mshR;
  bool hasArrow = false;
  Ref<GameObject> greenFlare, yellowFlare, redFlare;  ///< made at each lamp from the scene's flare templates
  Ref<SemaphoreSimulator> SS;

  void SetGreen(bool on);
  void SetYellow(bool on);
  void SetRed(bool on);
  bool IsRed() const { return redOn; }
  /// Flickers green for `seconds`, then shows yellow, or red without a yellow lamp.
  void FlickerGreen(float seconds);

  void Start() override;
  void Update() override;

 private:
  void Show(const Ref<MeshRenderer>& lamp, const std::shared_ptr<Material>& material, const Ref<GameObject>& flare,
            bool lit);
  /// The glows of the lamps, from the templates of `TrafficResourcesManager`, shown as the lamps now are.
  void CreateFlares();
};

/// A zebra crossing: cars may pass while `carCan`, people may cross while `peopleCan`.
class SemaphorePeople : public Component, public TriggerListener {
 public:
  int howManyInMe = 0;
  bool carCan = true, peopleCan = false;
  bool flicker = false;
  Ref<SemaphoreSimulator> semaphoreSimulator;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

/// The traffic lights of one crossroad: the forward group and the left-right group have green in turn, with yellow
/// and a short all-red between, and the crossings follow.
class SemaphoreSimulator : public Component, public TriggerListener {
 public:
  float greenTime = 20, yellowTime = 3, redTime = 2, peopleTime = 0;  ///< s
  float greenTimer = 20, yellowTimer = 3, redTimer = 2, peopleTimer = 0;
  int stage = 0;
  bool yellowOn = false, timeBreak = false, timePeople = false;
  bool blockForward = false;  ///< false while the forward group has green
  std::vector<Ref<TLGraphicsControl>> FWDlights, LRlights, FWDpeopleLight, LRpeopleLight;
  std::vector<Ref<SemaphorePeople>> FWDpeopleZebra, LRpeopleZebra;

  void Start() override;
  void Update() override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  /// Called by a lamp whose green flicker has ended.
  void YellowStarted() { yellowOn = true; }

 private:
  std::vector<Ref<TLGraphicsControl>>& Lights(bool forwardGroup) { return forwardGroup ? FWDlights : LRlights; }
  std::vector<Ref<SemaphorePeople>>& Zebras(bool forwardGroup) { return forwardGroup ? FWDpeopleZebra : LRpeopleZebra; }
  bool ActiveIsForward() const { return !blockForward; }
  void SetFlow();
  void SetPeopleLamps(bool green);
  bool flickering = false;
};

/// Why traffic stops: rules shared by cars and riders.
struct ReasonsStoppingCars {
  /// Cars may not pass a crossing that does not let them.
  static void SemaphoreNeedStop(const SemaphorePeople& semaphore, bool& tempStop) { tempStop = !semaphore.carCan; }
  static void CarInView(const GameObject* go, float distance, float startSpeed, float riderSpeed, bool riderKinematic,
                        float& moveSpeed, bool& tempStop, float distanceToCar);
  static void BcycleGyroInView(float otherSpeed, bool otherTempStop, float ownSpeed, float distance, float startSpeed,
                               float& moveSpeed, bool& tempStop);
  static void SemaphoreInView(const SemaphorePeople& semaphore, float distance, float startSpeed, bool insideSemaphore,
                              float& moveSpeed, bool& tempStop, float distanceToSem);
  static void PlayerInView(float distance, float startSpeed, float& moveSpeed, bool& tempStop);
};

}  // namespace carbox
