#pragma once

#include <memory>
#include <vector>

#include "engine/core/game_object.h"

namespace carbox {

class Material;

/// Follows the scene's night flag after a short random delay, so that lights do not all change at once.
class SkyDayNightChangeBase : public Component {
 public:
  float delayMinTime = 0, delayMaxTime = 1;  ///< s
  bool isNight = false;                      ///< the state last applied or scheduled

  void Start() override;
  void Update() override;
  /// Applies `isNight`.
  virtual void Reflash() {}
  /// Flips the state, to try it out.
  virtual void ChangeNight();
  void SetRandomValues() { delayMinTime = 0, delayMaxTime = 1; }
};

/// Gives its object's renderer one set of materials by day and another at night.
class SkyDayNightChangeMaterial : public SkyDayNightChangeBase {
 public:
  std::vector<std::shared_ptr<Material>> dayMaterials, nightMaterials;

  void Reflash() override;
  /// For authoring: starts both sets from the renderer's materials.
  void CopyMaterials();
  /// For authoring: adds a `MaterialEmissionColorChange`.
  void AddColorScript();
};

/// Gives the night materials of the `SkyDayNightChangeMaterial` beside it the colours of the day's.
class SkyDayNightChangeMaterialChangeSameColor : public Component {
 public:
  void Start() override;
};

/// Lets materials glow only at night.
class SkyDayNightMaterialEmission : public SkyDayNightChangeBase {
 public:
  std::vector<std::shared_ptr<Material>> materials;

  void Reflash() override;
};

/// Shows objects only at night, or only by day.
class SkyDayNightShowObject : public SkyDayNightChangeBase {
 public:
  std::vector<Ref<GameObject>> showObjects;
  bool isNightShow = true;

  void Reflash() override;
};

}  // namespace carbox
