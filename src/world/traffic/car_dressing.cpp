#include "world/traffic/car_dressing.h"

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "world/environment/sky_controller.h"
#include "world/proximity/player_point.h"
#include "world/traffic/car_ai_controller.h"

namespace carbox {
namespace {

constexpr Color kHeadGlow{1, 0.95f, 0.82f}, kBrakeGlow{1, 0.1f, 0.06f}, kIndicatorGlow{1, 0.55f, 0.05f};
constexpr float kBlinkSeconds = 0.8f;

}  // namespace

// ---- NPCLicensePlate

void NPCLicensePlate::Awake() {
  for (TextMesh* text : Object().GetAllInChildren<TextMesh>(Inactive::Include)) texts.emplace_back(text);
  if (letterList.empty())
    for (char letter = 'A'; letter <= 'Y'; ++letter)
      if (letter != 'I' && letter != 'O') letterList.emplace_back(1, letter);
}

void NPCLicensePlate::OnEnable() {
  Invoke(
      0.1f, [this] { SetNumber(); }, "SetNumber");
}

std::string NPCLicensePlate::TrailNumber() {
  Random& random = Random::Global();
  std::string number;
  for (int i = 0; i < 5; ++i) {
    std::string character(1, static_cast<char>('0' + random.Range(0, 10)));
    if (random.Range(0, 5) == 0 && !letterList.empty()) character = random.Pick(letterList);
    number += character;
  }
  return number;
}

void NPCLicensePlate::SetNumber() {
  const std::string text = fmt::format("{}·{}", TitalString(), TrailNumber());
  for (const auto& label : texts)
    if (label) label->SetText(text);
}

// ---- NpcCarLightingController

void NpcCarLightingController::Start() {
  carAIController = Object().GetInParent<CarAIController>();
  if (carAIController) carAIController->lightingController = this;
  for (const Group group : {kBrake, kLeft, kRight}) Set(group, false, {});
}

void NpcCarLightingController::Set(Group group, int level, Color glow) {
  if (lit[group] == level) return;
  lit[group] = level;
  const auto& lamps = group == kHead    ? headLights
                      : group == kBrake ? breakLights
                      : group == kLeft  ? leftIndicatorLights
                                        : rightIndicatorLights;
  for (const auto& lamp : lamps)
    if (lamp) lamp->OwnMaterial()->SetEmission(level == 0 ? Color{0, 0, 0, 1} : level == 1 ? glow * 0.6f : glow);
}

void NpcCarLightingController::Update() {
  CarAIController* car = carAIController.Get();
  if (!car) return;
  const bool night = SkyController::IsNight;
  Set(kHead, night, kHeadGlow);
  // At night the rear lamps glow dimly as tail lights, and brighten when braking.
  if (!PlayerPoint::IsIn(Object(), 200)) {
    Set(kBrake, night ? 1 : 0, kBrakeGlow);
    for (const Group group : {kLeft, kRight}) Set(group, false, {});
    return;
  }
  Set(kBrake, car->isAIBreak ? 2 : night ? 1 : 0, kBrakeGlow);
  const bool blink = std::fmod(Time::Now(), kBlinkSeconds) < kBlinkSeconds / 2;
  emergencyTime -= Time::Delta();
  using Direction = CarAIController::NextDirection;
  const bool hazard = emergencyTime > 0;
  Set(kLeft, blink && (hazard || car->nextDirection == Direction::Left), kIndicatorGlow);
  Set(kRight, blink && (hazard || car->nextDirection == Direction::Right), kIndicatorGlow);
}

// ---- ShowHideWheels

void ShowHideWheels::Start() {
  if (!wheelsList.empty()) return;
  Object().Visit(
      [&](GameObject& each) {
        if (each.Get<MeshRenderer>() &&
            (each.Name().find("wheel") != std::string::npos || each.Name().find("Wheel") != std::string::npos))
          wheelsList.emplace_back(each);
      },
      Inactive::Include);
}

void ShowHideWheels::Update() {
  const bool show = PlayerPoint::IsIn(Object(), hideDistance);
  if (show == shown) return;
  shown = show;
  for (const auto& wheel : wheelsList)
    if (wheel)
      if (auto* renderer = wheel->Get<MeshRenderer>()) renderer->SetEnabled(show);
}

}  // namespace carbox
