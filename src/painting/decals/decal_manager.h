#pragma once

#include <optional>

#include "engine/math/shapes.h"
#include "foundation/templates/singleton.h"
#include "foundation/utility/layer_enum.h"
#include "painting/decals/decal_command.h"

namespace carbox {

class Camera;
class OrbitCameraController;

/// Raised on the decal manager's object when a layer has been added, selected, applied or removed.
inline constexpr const char* kCommandChangedEvent = "OnCommandChanged";
/// The property of car paint that holds its decals.
inline constexpr const char* kDecalTextureProperty = "_DecalTex";

/// Holds the decal layers of the car being built or edited, and places them from the workshop's camera.
///
/// The tools change only the `current...` settings and the handle `spotObj`; the selected layer follows those.
class DecalManager : public SingletonBehaviour<DecalManager> {
 public:
  std::shared_ptr<DecalData> currentDecal;
  float currentSize = 0.33f;
  Color currentColor = kWhite;
  float currentDegree = 0;
  bool currentFlip = false;
  bool currentMirror = false;

  Ref<GameObject> cameraTarget;  ///< the point that the workshop's camera orbits
  Ref<GameObject> cameraVinyls;  ///< that camera; without it layers are only replayed
  Ref<GameObject> spotObj;       ///< the projector's handle, a child of the camera
  LayerMask carLayer = LayerEnum::Bit(LayerEnum::DrivenCar);
  Ref<Camera> cameraVinylsComp;
  Ref<OrbitCameraController> cameraController;
  Ref<GameObject> target;  ///< the car
  Vec3 cameraStartPoint;
  CommandManager commandManager;

  void Awake() override;
  void Start() override;
  void Update() override { CheckCameraDirty(); }

  void SetTarget(GameObject& car);
  /// Replaces the layers; nothing is painted or selected.
  void Deserialize(const DecalStoreData& data);
  DecalStoreData Serialize() const;
  /// Wipes the car and paints every layer.
  void Refresh();

  /// Puts a decal where the camera looks: into the selected layer, or else as a new one.
  void AddDecal(std::shared_ptr<DecalData> decal);
  /// Moves the selected layer to where the camera looks, with the current settings.
  void UpdateCurrentCommand();
  /// Also turns the camera to the layer and makes its settings the current ones.
  void SelectCommandDecal(int commandIdx);
  void CloneCommand();
  void RemoveCommandDecal(int idx);
  /// Ends the editing of the selected layer.
  void Apply();
  void SetReorderedCommands(std::vector<std::shared_ptr<DecalCommand>> commands);

  void BeginDrag(Vec2 /*screenPos*/) {}
  void Drag(Vec2 screenPos);
  /// False when the drag ended beside the car.
  bool EndDrag(Vec2 screenPos);

  /// Every third frame, brings the selected layer in line with the handle and the current settings.
  void CheckCameraDirty();

 private:
  std::optional<Vec3> HitOnCar(const Ray& ray) const;
  std::optional<Vec3> HitAhead(const Ref<GameObject>& from) const;
  std::optional<Vec3> HitUnder(Vec2 screenPos) const;
  /// Gives a layer the pose of `projector` and the current settings.
  void Place(DecalCommand& layer, const GameObject& projector, Vec3 hit) const;
  void MoveCameraTarget(Vec3 point);
  void FinishEditing();
  void Announce();

  int frame = 0;
  bool repaintDue = false;  ///< the list has changed in a way that the car does not show yet
};

}  // namespace carbox
