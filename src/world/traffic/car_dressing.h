#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/color.h"

#include "engine/core/resources.h"

namespace carbox {

class CarAIController;
class TextMesh;
class Renderer;
class Rigidbody;
class BoxCollider;
class RagdollJoint;
class WheelCollider;

/// A licence plate that shows a new random number each time its car comes out.
class NPCLicensePlate : public Component {
 public:
  std::vector<Ref<TextMesh>> texts;
  std::vector<std::string> letterList;  ///< A to Y without I and O

  static std::string TitalString() { return "卡A"; }
  static std::string OtherCityTitleString() { return "卡A"; }
  /// Five characters: digits, with about one in five a letter.
  std::string TrailNumber();
  void SetNumber();

  void Awake() override;
  void OnEnable() override;
};

/// Brake lamps and indicators that follow the driver, near the player.
class NpcCarLightingController : public Component {
 public:
  std::vector<Ref<Renderer>> breakLights, leftIndicatorLights, rightIndicatorLights, headLights;
  Ref<CarAIController> carAIController;
  float emergencyTime = 0;  ///< s of hazard lights left

  void SetEmergency() { emergencyTime = 5; }
  void Start() override;
  void Update() override;

 private:
  enum Group { kHead, kBrake, kLeft, kRight, kGroups };
  /// Lights or darkens a group, touching its materials only when that changes.
  void Set(Group group, bool on, Color glow) { Set(group, on ? 2 : 0, glow); }
  /// 0 dark, 1 dimmed, 2 full.
  void Set(Group group, int level, Color glow);
  std::array<int, kGroups> lit{-1, -1, -1, -1};
};

/// Shows the wheel meshes under it only near the player's car.
class ShowHideWheels : public Component {
 public:
  std::vector<Ref<GameObject>> wheelsList;
  float hideDistance = 100;  ///< m

  void Start() override;
  void Update() override;

 private:
  bool shown = true;
};

/// Restores a box collider's authored trigger flag.
struct BoxColliderManager {
  Ref<BoxCollider> boxCollider;
  bool isTrigger = false;

  void Init(BoxCollider& box);
  void SetPhysic(bool isOpen);
};

/// The trailer side of a hitch: it rides as a kinematic child of the car that tows it.
class ParentOfTrailer : public Component {
 public:
  Ref<GameObject> par;  ///< the towing car
  Ref<CarAIController> carAIController;
  Ref<Rigidbody> rig;
  Ref<RagdollJoint> joint;
  std::vector<BoxColliderManager> boxColliderList;
  bool isPhysic = false;

  GameObject* PAR() const { return par.Get(); }
  void SetPhysic(bool isOpen);
  /// Takes the towing car's tag.
  void InitTag();
  void Start() override;
};

/// Hitches a trailer to a truck when it starts.
class AddTrailer : public Component {
 public:
  Prefab trailerPrefab;
  Vec3 trailerInitPosition{0, 0, -6};  ///< local to the truck
  Ref<GameObject> trailer;
  std::vector<Ref<WheelCollider>> wc;

  void Init();
  void Start() override { Init(); }
  void OnDestroy() override;
};

/// A trailer template and the loads that it may carry.
struct NPCTrailerGroup {
  Prefab trailerPrefab;
  std::vector<Prefab> goodsList;

  GameObject* Create() const;
};

/// Gives a car a random decorative trailer when it starts.
class NPCTrailerCreater : public Component {
 public:
  Ref<GameObject> trailerParent;
  std::vector<NPCTrailerGroup> trailerPrefabList;

  void CreateRandomTrailer();
  void Start() override { CreateRandomTrailer(); }
};

/// Mount points that move a lamp rig's lamps onto a particular body.
class NpcCarLightingMove : public Component {
 public:
  std::vector<Ref<GameObject>> breakLights, leftIndicatorLights, rightIndicatorLights;

  void CheckAndMove();
  void Start() override { CheckAndMove(); }
};

}  // namespace carbox
