#pragma once

#include "engine/core/resources.h"

// Components that swap the materials of the renderer on their own object.
namespace carbox {

class Material;
using MaterialSet = std::vector<std::shared_ptr<Material>>;

/// Has one look for an open part and one for a closed part.
class ChangeMaterialObject : public Component {
 public:
  MaterialSet closeMaterials, openMaterials;
  bool isOpen = false;

  void SetOpen(bool value);
  void ChangeOpen() { SetOpen(!isOpen); }
  void Reflash();
  /// For authoring: both sets become what the renderer has now.
  void CopyMaterials();
};

/// Has one look from the driver's seat and one from outside.
class CameraStageChangeMaterial : public Component {
 public:
  MaterialSet thirdMaterials, firstMaterials;

  void Start() override { Update(); }
  void Update() override;

  void ChangeFirst();
  void ChangeThird();
  /// For authoring: both sets become what the renderer has now.
  void CopyMaterials();
};

/// Picks one of the renderer's materials from a list.
class ChangeMaterialTool : public Component {
 public:
  int changeMaterialID = 0;  ///< which of the renderer's materials
  MaterialSet materialList;

  void ChangeMaterial(int id);
};

/// An author's notes for swapping an object for another template; it does nothing in the game.
class PrefabChangeTool : public Component {
 public:
  Prefab newPrefab;
  bool changePosition = false, changeRotation = false, changeScale = false, changeName = false;
  Vec3 newPosition, newRotation, newScale = kOne;
  std::string newName;
};

}  // namespace carbox
