#pragma once

#include "engine/core/resources.h"
#include "engine/ui/fwd.h"
#include "foundation/templates/singleton.h"
#include "vehicle/parts/part_types.h"

// The markers that float over a car's parts on the painting screen.
namespace carbox {

namespace FocusPartConfig {

std::string FocusPartName(FocusPartType type);
/// The category that the painting screen edits for that part; empty when there is none.
std::string GetBlueprintModifiedRowID(FocusPartType type);
/// On the wheel pages, the row of the picked axle; otherwise `rowID` itself.
std::string GetSelectChangeID(const std::string& rowID);

}  // namespace FocusPartConfig

class FocusPartUIUnit;

/// A part of a car that can be picked.
class FocusPartUnit : public Component {
 public:
  FocusPartType partType = FocusPartType::Body;
  Ref<GameObject> partPoint;         ///< where its marker is
  Ref<GameObject> focusCameraPoint;  ///< where the camera flies to
  Ref<FocusPartUIUnit> uiPoint;
  bool canShow = true;  ///< nothing stands between `partPoint` and the camera

  void Start() override;
  void Update() override;

 private:
  Routine CreateMarker();
};

/// The marker of one part. It goes when the part does.
class FocusPartUIUnit : public Component {
 public:
  Ref<ui::CanvasGroup> canvasGroup;
  Ref<ui::Text> showText;
  Ref<FocusPartUnit> partUnit;

  /// Raised when a marker is tapped.
  static Event<FocusPartType>& FocusPartSelect();

  void Init(FocusPartUnit& part);
  void LateUpdate() override;
  void TouchButton();
};

/// The layer that holds the markers.
class FocusPartBoard : public SingletonBehaviour<FocusPartBoard> {
 public:
  Ref<ui::CanvasGroup> canvasGroup;
  Prefab unitClone;
  bool isShow = false;

  void Start() override;
  void Update() override;

  void SetShow(bool value) { isShow = value; }
  FocusPartUIUnit* Create(FocusPartUnit& part);
};

}  // namespace carbox
