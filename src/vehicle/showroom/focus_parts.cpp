#include "vehicle/showroom/focus_parts.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "painting/screen/painting_system_panel.h"
#include "vehicle/showroom/focus_rotate_camera_controller.h"

namespace carbox {
namespace {

struct PartInfo {
  const char* name = "";
  const char* rowId = "";
  bool hasMarker = true;
};

/// In the order of FocusPartType.
constexpr std::array<PartInfo, static_cast<size_t>(FocusPartType::Count)> kParts{{
    {"车身涂装", "Body"},
    {"顶部", "Rack"},
    {"后盖", "Tail"},
    {"前盖", "Hood"},
    {"前包围", "BumperFront"},
    {"后包围", "BumperRear"},
    {"侧裙板", "BumperSide"},
    {"前轮", "Tire"},
    {"后轮", "Tire"},
    {"前大灯", "LightFront", false},
    {"底灯", "LightBottom", false},
    {"挡风玻璃", "GlassFB", false},
    {"车门窗", "GlassDoor", false},
    {"车门", "Door"},
    {"车身颜色", ""},
}};

PartInfo InfoOf(FocusPartType type) {
  const auto index = static_cast<size_t>(type);
  return index < kParts.size() ? kParts[index] : PartInfo();
}

void Fade(ui::CanvasGroup& group, bool shown) {
  constexpr float kFadeRate = 5;  // per second
  group.alpha = Lerp(group.alpha, shown ? 1 : 0, Time::Delta() * kFadeRate);
  group.blocksRaycasts = shown;
}

}  // namespace

std::string FocusPartConfig::FocusPartName(FocusPartType type) { return InfoOf(type).name; }

std::string FocusPartConfig::GetBlueprintModifiedRowID(FocusPartType type) { return InfoOf(type).rowId; }

std::string FocusPartConfig::GetSelectChangeID(const std::string& rowID) {
  const PaintPageType page = PaintingSystemPanel::PageType();
  if (page != PaintPageType::Tire && page != PaintPageType::WheelHub && page != PaintPageType::Caliper) return rowID;
  return rowID + (PaintingSystemPanel::PartType() == FocusPartType::WheelBack ? "_1" : "_0");
}

void FocusPartUnit::Start() {
  if (InfoOf(partType).hasMarker) StartRoutine(CreateMarker());
}

Routine FocusPartUnit::CreateMarker() {
  while (!FocusPartBoard::Instance()) co_await EndOfFrame();
  uiPoint = FocusPartBoard::Instance()->Create(*this);
}

void FocusPartUnit::Update() {
  const auto* controller = FocusRotateCameraController::Instance();
  if (!controller) return;
  const Vec3 camera = controller->rotateCamera->Object().Position();
  if (eitherFlank) FaceCamera(camera);
  const Vec3 from = partPoint->Position();
  canShow = !Physics::Raycast(from, camera - from, kInfinity, {.layers = kAllLayers});
}

void FocusPartUnit::FaceCamera(Vec3 camera) {
  // Seen from ahead or behind, either side will do, so the point stays until the camera is well over to the other.
  constexpr float kOverTheMiddle = 0.3f;  // m
  GameObject* frame = partPoint->Parent();
  if (!frame) return;
  const float side = frame->InverseTransformPoint(camera).x;
  const Vec3 point = partPoint->LocalPosition();
  if (std::abs(side) < kOverTheMiddle || (side > 0) == (point.x > 0)) return;
  const auto mirror = [](GameObject& object) {
    const Vec3 place = object.LocalPosition();
    const Quat turn = object.LocalRotation();
    object.SetLocalPosition({-place.x, place.y, place.z});
    object.SetLocalRotation(Quat(turn.w, turn.x, -turn.y, -turn.z));  // the same view from the other side
  };
  mirror(*partPoint);
  if (focusCameraPoint && focusCameraPoint->Parent() == frame) mirror(*focusCameraPoint);
}

Event<FocusPartType>& FocusPartUIUnit::FocusPartSelect() {
  struct Selection : Event<FocusPartType> {};
  return Shared<Selection>();
}

void FocusPartUIUnit::Init(FocusPartUnit& part) {
  partUnit = part;
  showText->SetText(FocusPartConfig::FocusPartName(part.partType));
}

void FocusPartUIUnit::LateUpdate() {
  if (!partUnit) return Destroy(Object());
  const Camera* camera = Camera::Main();
  if (!camera) return;
  if (covered) {
    canvasGroup->alpha = 0;
    canvasGroup->blocksRaycasts = false;
    return;
  }
  Fade(*canvasGroup,
       partUnit->canShow && !crowded && camera->WorldToScreenPoint(partUnit->partPoint->Position()).z > 0);
}

void FocusPartUIUnit::TouchButton() {
  if (!partUnit) return;
  if (auto* controller = FocusRotateCameraController::Instance())
    controller->FocusOn(partUnit->partType, *partUnit->focusCameraPoint);
  FocusPartSelect()(partUnit->partType);
}

void FocusPartBoard::Start() { canvasGroup->alpha = 0; }

void FocusPartBoard::Update() { Fade(*canvasGroup, isShow); }

void FocusPartBoard::LateUpdate() {
  // Faded out, the markers wait where they were: laying them out asks the whole interface what lies over each, every
  // frame of the other screens of the showroom. They are laid out again in the frame that shows them.
  constexpr float kUnseen = 0.5f / 255;  // under half a step of the screen's colours
  if (!isShow && canvasGroup->alpha < kUnseen) return;
  const Camera* camera = Camera::Main();
  if (!camera) return;
  struct Shown {
    FocusPartUIUnit* marker;
    Vec3 onScreen;
  };
  std::vector<Shown> shown;
  for (FocusPartUIUnit* marker : Object().GetAllInChildren<FocusPartUIUnit>()) {
    if (!marker->partUnit) continue;
    const Vec3 onScreen = camera->WorldToScreenPoint(marker->partUnit->partPoint->Position());
    if (marker->partUnit->canShow && onScreen.z > 0)
      shown.push_back({marker, onScreen});
    else  // a hidden marker makes no room
      marker->Object().SetPosition({onScreen.x, onScreen.y + marker->nudge, 0});
  }
  // The body's marker, the way into painting, keeps its place first; the order stays the same as the view turns.
  std::ranges::sort(shown, {}, [](const Shown& each) { return each.marker->partUnit->partType; });

  std::vector<Rect> boxes;
  for (const auto& [marker, onScreen] : shown) {
    const Rect now = marker->Object().Get<ui::RectTransform>()->ScreenRect();
    const Vec2 shift = Vec2(onScreen) - Vec2(marker->Object().Position());
    boxes.push_back({now.min + shift, now.max + shift});
  }
  constexpr float kGap = 4;     // pixels
  constexpr float kReach = 2;   // heights of a marker that it may move from its part
  constexpr float kGlide = 12;  // per second
  const std::vector<std::optional<float>> nudges = SpreadMarkers(boxes, kGap, kReach);
  for (size_t i = 0; i < shown.size(); ++i) {
    FocusPartUIUnit& marker = *shown[i].marker;
    marker.crowded = !nudges[i];
    marker.nudge = Lerp(marker.nudge, nudges[i].value_or(marker.nudge), Time::RealDelta() * kGlide);
    const Vec2 at{shown[i].onScreen.x, shown[i].onScreen.y + marker.nudge};
    marker.Object().SetPosition({at, 0});
    const Vec2 lift(0, marker.nudge);
    // Gathered once the marker has moved, since the interface lays the marker out anew for it.
    marker.covered = IsCovered({boxes[i].min + lift, boxes[i].max + lift}, ui::HitTester());
  }
}

bool FocusPartBoard::IsCovered(const Rect& marker, const ui::HitTester& interface) const {
  // The corners, a little in: a pane's edge across any of them would cut the marker.
  constexpr float kInset = 3;  // pixels
  const Rect inner{marker.min + kInset, marker.max - kInset};
  for (const Vec2& corner : {inner.min, inner.max, Vec2(inner.min.x, inner.max.y), Vec2(inner.max.x, inner.min.y)}) {
    const GameObject* top = interface.At(corner);
    if (top && !top->IsUnder(Object()) && !top->Get<FocusRotateCameraBoard>()) return true;
  }
  return false;
}

std::vector<std::optional<float>> SpreadMarkers(std::span<const Rect> boxes, float gap, float reach) {
  std::vector<std::optional<float>> nudges(boxes.size());
  const auto moved = [&](size_t i) {
    const Vec2 up(0, nudges[i].value_or(0));
    return Rect{boxes[i].min + up, boxes[i].max + up};
  };
  for (size_t i = 0; i < boxes.size(); ++i) {
    nudges[i] = 0;
    // Each move lands above one marker before it, so as many moves as there are of those clear them all.
    for (size_t tries = 0; tries < i; ++tries) {
      size_t covered = i;
      for (size_t j = 0; j < i && covered == i; ++j)
        if (nudges[j] && !moved(i).Intersection(moved(j)).IsEmpty()) covered = j;
      if (covered == i) break;
      *nudges[i] += moved(covered).max.y + gap - moved(i).min.y;
    }
    if (*nudges[i] > reach * boxes[i].Height()) nudges[i].reset();
  }
  return nudges;
}

FocusPartUIUnit* FocusPartBoard::Create(FocusPartUnit& part) {
  auto* marker = Instantiate(unitClone, &Object()).Get<FocusPartUIUnit>();
  if (marker) marker->Init(part);
  return marker;
}

}  // namespace carbox
