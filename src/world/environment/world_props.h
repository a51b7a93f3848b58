#pragma once

#include <array>
#include <vector>

#include "engine/core/resources.h"
#include "engine/physics/contacts.h"
#include "engine/ui/sprite.h"

namespace carbox {

class ClipPlayer;
class Rigidbody;
class Spline;
class AudioSource;
namespace ui {
class Image;
}

/// A door or gate that opens while the player's car is in its trigger, and closes from wherever it got to.
class Door : public Component, public TriggerListener {
 public:
  Ref<ClipPlayer> anim;
  float AnimSpeed = 1;
  std::string _animName;

  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

/// A loose prop: scenery until something touches it, then a body that tumbles until it has been slow for a while.
class DynamicCollider : public Component, public TriggerListener {
 public:
  float mass = 1;  ///< kg
  std::vector<Ref<Collider>> cols;
  Ref<Rigidbody> rig;
  float kinematicCD = 0;  ///< s of slowness left before it settles
  bool kinematicSetCD = false;
  float CDTime = 5;   ///< s
  float startCD = 1;  ///< s after the start in which touches do nothing

  void ToDynamic();
  void ToKinematic();

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
};

/// Spins at a fixed rate about its own axes.
class RotateSelf : public Component {
 public:
  Vec3 rotateSpeedMax{0, 90, 0};  ///< degrees a second

  void Update() override;
};

/// Spins at a rate drawn when it starts.
class RotateSelfRandom : public Component {
 public:
  Vec3 rotateSpeedMin{0}, rotateSpeedMax{0};
  Vec3 rotateSpeed{0};

  void Start() override;
  void Update() override;
};

/// Steps through frames at a fixed pace; shared by the picture and object animations.
struct FrameClock {
  float changeTime = 0.3f;  ///< s a frame
  bool isLoop = true;
  bool playAwake = true;
  float currentTime = 0, startDelay = 0, delayTime = 0;

  /// Advances by `step`; true when the frame index should be shown again, with `index` moved on.
  bool Tick(float step, int& index, int count);
};

/// Shows the sprites of a list in turn on its image.
class ImageAnimation : public Component {
 public:
  std::vector<ui::Sprite> spriteList = std::vector<ui::Sprite>(2);
  FrameClock clock;
  Ref<ui::Image> image;
  int imageID = 0;
  std::vector<Ref<AudioSource>> audioSourceList;

  void Play() { clock.playAwake = true; }
  void Stop() { clock.playAwake = false; }
  void Start() override;
  void Update() override;
};

/// Shows one object of a list at a time, in turn.
class NodeAnimation : public Component {
 public:
  std::vector<Ref<GameObject>> nodeList = std::vector<Ref<GameObject>>(2);
  FrameClock clock;
  int currentID = 0;

  void Play() { clock.playAwake = true; }
  void Stop() { clock.playAwake = false; }
  void Start() override;
  void Update() override;
};

/// A trail of arrows lying on the ground along a spline, to show the way.
class NavigationSpline : public Component {
 public:
  static constexpr float ArrowDeltaDistance = 7;  ///< m between arrows
  static constexpr float ArrowScale = 0.7f;
  static constexpr float ArrowGroundOffset = 0.2f;  ///< m above the ground

  Prefab arrowPrefab;
  Ref<GameObject> root;
  Ref<Spline> spline;

  void CreateArrows();
  void SnapToGround();
  void SnapArrowToGround(GameObject& segment);
  static void SnapObjectToGround(GameObject& item, float offset);
  /// How many arrows a spline of that length gets.
  static int ArrowCount(float length) { return static_cast<int>(length / ArrowDeltaDistance); }

  void Awake() override;
  void Start() override;
};

/// One tree of a stretch of ground, as fractions of its size.
struct TreeInfo {
  Vec3 position;
  float rotation = 0;
  float widthScale = 1, heightScale = 1;
  int prototypeIndex = 0;
  Color color, lightmapColor;
};

/// For authoring: turns a list of trees into objects under a root, and back.
class TerrainHelper : public Component {
 public:
  std::vector<TreeInfo> treeInfoList;
  std::vector<Prefab> treePrefabs;
  Ref<GameObject> treeRoot;
  float terrainX = 100, terrainY = 30, terrainZ = 100;  ///< m

  /// Reads the trees back from the objects under the root.
  void ImportTreesFromTerrain();
  void ExportTreesToTerrain() { CreateAllTrees(); }
  void ClearTerrainTrees() { treeInfoList.clear(); }
  void CreateAllTrees();
};

}  // namespace carbox
