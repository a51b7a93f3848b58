#include "vehicle/showroom/focus_parts.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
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
  const Vec3 from = partPoint->Position();
  canShow =
      !Physics::Raycast(from, controller->rotateCamera->Object().Position() - from, kInfinity, {.layers = kAllLayers});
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
  const Vec3 onScreen = camera->WorldToScreenPoint(partUnit->partPoint->Position());
  Object().SetPosition({onScreen.x, onScreen.y, 0});
  Fade(*canvasGroup, partUnit->canShow && onScreen.z > 0);
}

void FocusPartUIUnit::TouchButton() {
  if (!partUnit) return;
  if (auto* controller = FocusRotateCameraController::Instance())
    controller->SetTargetPoint(*partUnit->focusCameraPoint);
  FocusPartSelect()(partUnit->partType);
}

void FocusPartBoard::Start() { canvasGroup->alpha = 0; }

void FocusPartBoard::Update() { Fade(*canvasGroup, isShow); }

FocusPartUIUnit* FocusPartBoard::Create(FocusPartUnit& part) {
  auto* marker = Instantiate(unitClone, &Object()).Get<FocusPartUIUnit>();
  if (marker) marker->Init(part);
  return marker;
}

}  // namespace carbox
