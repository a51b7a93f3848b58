#pragma once

#include <optional>
#include <span>

#include "engine/core/resources.h"
#include "engine/math/shapes.h"
#include "engine/ui/fwd.h"
#include "foundation/templates/singleton.h"
#include "vehicle/parts/part_types.h"

namespace carbox::ui {
class HitTester;
}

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
  /// The part is on both sides of the car, so its point and its view go over to the side that the camera looks at.
  bool eitherFlank = false;

  void Start() override;
  void Update() override;

 private:
  Routine CreateMarker();
  void FaceCamera(Vec3 camera);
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

 private:
  friend class FocusPartBoard;
  float nudge = 0;       ///< screen pixels up from its part, to keep clear of another marker
  bool crowded = false;  ///< it waits unseen for room, which the turning view soon gives
  bool covered = false;  ///< a pane or a pop-up lies over it, so it is gone at once rather than fading there
};

/// The layer that holds the markers.
class FocusPartBoard : public SingletonBehaviour<FocusPartBoard> {
 public:
  Ref<ui::CanvasGroup> canvasGroup;
  Prefab unitClone;
  bool isShow = false;

  void Start() override;
  void Update() override;
  /// Puts each marker over its part, and moves those that would cover another out of its way.
  void LateUpdate() override;

  void SetShow(bool value) { isShow = value; }
  FocusPartUIUnit* Create(FocusPartUnit& part);

 private:
  /// Whether something of the interface lies over a marker's place, other than the markers and the board for drags.
  bool IsCovered(const Rect& marker, const ui::HitTester& interface) const;
};

/// How far to move each of `boxes` (screen rectangles, first come first placed) up so that none covers one before it,
/// with `gap` pixels between them; none for one that would go more than `reach` of its heights, which then takes no
/// room. Always up, so that a marker does not hop from side to side as the view turns.
std::vector<std::optional<float>> SpreadMarkers(std::span<const Rect> boxes, float gap, float reach);

}  // namespace carbox
