#pragma once

#include <vector>

#include "engine/core/resources.h"
#include "engine/physics/contacts.h"
#include "world/traffic/car_ai_controller.h"

namespace carbox {

/// One incident site on a highway: its staging goes under `showParent`.
class EmergencyWayUnit : public Component {
 public:
  Ref<GameObject> showParent, warningParent;

  /// Shows the site and stages one of `showList` there; nothing with an empty list.
  void CreateEffect(const std::vector<Prefab>& showList);
};

/// Picks one site of a stretch of highway and stages an incident there, turned to meet the player's car.
class HighWayEmergencyController : public Component {
 public:
  bool needCheckAngle = true;
  std::vector<Ref<EmergencyWayUnit>> oneWayList, twoWayList;
  std::vector<Prefab> oneWayShowPrefabList, twoWayShowPrefabList;
  Ref<EmergencyWayUnit> currentEmergency;

  void HideAll();
  void CreateRandom();
  void CheckAngle();
  void Start() override;
};

/// Shows one of two controllers by the player's heading.
class HighWayEmergency135Controller : public Component {
 public:
  Ref<HighWayEmergencyController> leftEmergency, rightEmergency;

  void Init();
  void Awake() override;
  void Start() override { Init(); }
};

/// The slow-down zone of a site: traffic inside keeps to its least speed and is asked to change lanes; what stands in
/// it when the incident appears is cleared away.
class EmergencyCollider : public Component, public TriggerListener {
 public:
  NpcLaneChangeSide changeSide = NpcLaneChangeSide::All;
  float clearCarTime = 1;  ///< s

  void Update() override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

/// The end of a site's zone.
class EmergencyFinishCollider : public Component, public TriggerListener {
 public:
  void OnTriggerEnter(Collider& other) override;
};

/// Rolls, under two online parameters, whether this run may have an incident.
class HighWayEmergencyCreater : public Component {
 public:
  enum class WayType { HighWayZL, HighWay135 };

  static inline int showTimes = 0;
  static inline float cdTimes = 0;  ///< s
  float reflashRom = 5;             ///< percent
  int showTimeMax = 2;
  float needCDTime = 120;  ///< s
  WayType wayType = WayType::HighWayZL;
  bool haveCreate = false;

  /// What a hit creates is left open: it does nothing.
  void Create() {}
  void Start() override;
};

/// Whether a controller facing `controllerForward` turns round for a car heading along `carForward`.
bool TurnsAround(Vec3 controllerForward, Vec3 carForward);

}  // namespace carbox
