#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

// The on-screen tool for the selected layer. It paints nothing: it moves the decal manager's handle and changes its
// current settings, and the layer follows.
namespace carbox {

class ToggleButton;

/// The tool's body, which drags the layer over the car. It rests in the middle of the canvas, where the camera looks.
class DecalToolView : public ui::Element, public ui::PressHandler, public ui::DragHandler {
 public:
  Ref<ui::RectTransform> center;
  Ref<ui::RectTransform> thumbStart;  ///< where the knob rests

  /// Canvas units to a screen pixel.
  float S2U() const;
  /// `pos` is a point of the root canvas.
  Vec2 UIToScreenPoint(Vec2 pos) const;

  void Remove();
  void Apply();

  void OnPointerDown(const ui::PointerEvent&) override { LetCameraOrbit(false); }
  void OnPointerUp(const ui::PointerEvent&) override { LetCameraOrbit(true); }
  void OnBeginDrag(const ui::PointerEvent&) override;
  void OnDrag(const ui::PointerEvent& event) override;
  void OnEndDrag(const ui::PointerEvent&) override;

 private:
  static void LetCameraOrbit(bool value);
  ui::RectTransform& RootRect() const { return ui::RectOf(Object().Root()); }
  Vec2 ScreenPoint() const { return UIToScreenPoint(Transform().AnchoredPosition()); }
};

/// The knob on the tool: its distance from the centre sizes the layer, and its direction turns it.
class ScaleView : public ui::Element, public ui::DragHandler {
 public:
  /// Pulled out, the size grows at a fixed rate; pushed in, it shrinks in proportion. Both are offsets from the centre.
  static float SizeFor(Vec2 knob, Vec2 rest, float startScale);
  static float DegreeFor(Vec2 knob, Vec2 rest, float startAngle);

  void Awake() override { toolView = Object().GetInParent<DecalToolView>(); }
  void OnBeginDrag(const ui::PointerEvent&) override;
  void OnDrag(const ui::PointerEvent& event) override;
  void OnEndDrag(const ui::PointerEvent&) override;

 private:
  void UpdateScale();

  Ref<DecalToolView> toolView;
  float startScale = 0, startAngle = 0;
};

/// The tool's buttons.
class DecalBarView : public Component {
 public:
  Ref<ToggleButton> flip, mirror;

  void OnEnable() override { UpdateUI(); }
  void UpdateUI();

  // Both read their toggle.
  void Flip(bool value);
  void Mirror(bool value);
  void Duplicate();
  void SwitchCamera() {}
};

}  // namespace carbox
