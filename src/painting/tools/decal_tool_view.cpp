/*
 * Turns gestures on the decal tool into calls and values on the decal manager. Dragging the tool
 * passes screen points to it, dragging the knob sets size and angle, and the bar sets flip and
 * mirror or clones the layer. Without a manager, none of these edits happen.
 */
#include "painting/tools/decal_tool_view.h"

#include "engine/core/screen.h"
#include "foundation/math/math_util.h"
#include "foundation/widgets/toggle_button.h"
#include "painting/decals/decal_manager.h"
#include "vehicle/showroom/orbit_camera_controller.h"

namespace carbox {
namespace {

constexpr float kGrowthPerUnit = 0.005f;

}  // namespace

// Root units per pixel of safe area width, which scales pointer deltas to anchored positions: a
// root 1000 wide over 2000 pixels gives 0.5.
float DecalToolView::S2U() const { return RootRect().Width() / Screen::SafeArea().Width(); }

Vec2 DecalToolView::UIToScreenPoint(Vec2 pos) const { return RootRect().LocalToScreen(pos); }

void DecalToolView::Remove() {
  DecalManager* manager = DecalManager::Instance();
  if (manager && manager->commandManager.current()) manager->RemoveCommandDecal(manager->commandManager.currentIdx);
}

void DecalToolView::Apply() {
  if (DecalManager* manager = DecalManager::Instance()) manager->Apply();
}

void DecalToolView::LetCameraOrbit(bool value) {
  const CameraSystem* cameras = CameraSystem::Instance();
  if (cameras && cameras->orbitCameraController) cameras->orbitCameraController->enableInteraction = value;
}

void DecalToolView::OnBeginDrag(const ui::PointerEvent&) {
  if (DecalManager* manager = DecalManager::Instance()) manager->BeginDrag(ScreenPoint());
}

void DecalToolView::OnDrag(const ui::PointerEvent& event) {
  Transform().SetAnchoredPosition(Transform().AnchoredPosition() + event.delta * S2U());
  if (DecalManager* manager = DecalManager::Instance()) manager->Drag(ScreenPoint());
}

void DecalToolView::OnEndDrag(const ui::PointerEvent&) {
  if (DecalManager* manager = DecalManager::Instance()) manager->EndDrag(ScreenPoint());
  Transform().SetAnchoredPosition({});
}

// Beyond the rest distance the size grows by a fixed step per unit; within it, it shrinks in
// proportion, down to 0 at the centre. With rest 100 long and startScale 2, a knob at 150 gives 2
// + 50 * 0.005 = 2.25, and one at 50 gives 1.
float ScaleView::SizeFor(Vec2 knob, Vec2 rest, float startScale) {
  const float pull = Length(knob) - Length(rest);
  return pull > 0 ? startScale + pull * kGrowthPerUnit : startScale * InverseLerp(0, Length(rest), Length(knob));
}

float ScaleView::DegreeFor(Vec2 knob, Vec2 rest, float startAngle) {
  return MathUtil::WrapDegrees(MathUtil::Heading(knob) - MathUtil::Heading(rest) + startAngle);
}

void ScaleView::OnBeginDrag(const ui::PointerEvent&) {
  const DecalManager* manager = DecalManager::Instance();
  if (!manager) return;
  // Held for the whole drag, because UpdateScale measures from these each time; starting from the
  // live values would compound the change.
  startScale = manager->currentSize;
  startAngle = manager->currentDegree;
}

void ScaleView::OnDrag(const ui::PointerEvent& event) {
  Transform().SetAnchoredPosition(Transform().AnchoredPosition() + event.delta * toolView->S2U());
  UpdateScale();
}

void ScaleView::OnEndDrag(const ui::PointerEvent&) {
  Transform().SetAnchoredPosition(toolView->thumbStart->AnchoredPosition());
}

void ScaleView::UpdateScale() {
  DecalManager* manager = DecalManager::Instance();
  if (!manager) return;
  const Vec2 centre = toolView->center->AnchoredPosition();
  // Both are taken relative to the centre, since SizeFor and DegreeFor measure length and heading
  // from the origin.
  const Vec2 knob = Transform().AnchoredPosition() - centre, rest = toolView->thumbStart->AnchoredPosition() - centre;
  manager->currentSize = SizeFor(knob, rest, startScale);
  manager->currentDegree = DegreeFor(knob, rest, startAngle);
}

void DecalBarView::UpdateUI() {
  const DecalManager* manager = DecalManager::Instance();
  if (!manager) return;
  flip->SetIsOn(manager->currentFlip);
  mirror->SetIsOn(manager->currentMirror);
}

void DecalBarView::Flip(bool) {
  if (DecalManager* manager = DecalManager::Instance()) manager->currentFlip = flip->IsOn();
}

void DecalBarView::Mirror(bool) {
  if (DecalManager* manager = DecalManager::Instance()) manager->currentMirror = mirror->IsOn();
}

void DecalBarView::Duplicate() {
  if (DecalManager* manager = DecalManager::Instance()) manager->CloneCommand();
}

}  // namespace carbox
