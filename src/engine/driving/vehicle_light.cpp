/*
 * Fades one lamp towards the brightness that the car's switches, pedals and gear direction ask
 * for, and shows it as glow on the lens material. Start finds the controller above; each frame
 * Update takes a target from Wanted, or 0 without a car, and moves brightness towards it at a
 * fixed rate.
 */
#include "engine/driving/vehicle_light.h"

#include "engine/core/time.h"
#include "engine/driving/vehicle_controller.h"
#include "engine/render/renderer.h"

namespace carbox {
namespace {

constexpr float kBlinkSeconds = 1;
constexpr float kFilamentRate = 14;  // of full brightness, a second

Color GlowOf(LampType type) {
  switch (type) {
    case LampType::HeadLight: return {1, 0.97f, 0.88f};
    case LampType::BrakeLight: return {1, 0.1f, 0.06f};
    case LampType::ReverseLight: return kWhite;
    default: return {1, 0.55f, 0.05f};
  }
}

}  // namespace

void VehicleLight::Start() { car = Object().GetInParent<VehicleController>(); }

void VehicleLight::Update() {
  const float next = MoveTowards(brightness, car ? Wanted() : 0, kFilamentRate * Time::Delta());
  // The material is written only while the brightness is changing, so a steadily lit or dark lamp
  // costs nothing here.
  if (std::exchange(brightness, next) == next || !lens) return;
  if (auto* renderer = lens->Get<Renderer>()) renderer->OwnMaterial()->SetEmission(GlowOf(type) * brightness);
}

float VehicleLight::Wanted() const {
  const bool beams = car->lowBeamHeadLightsOn || car->highBeamHeadLightsOn;
  const auto blinks = [&](Indicators side) {
    return (car->indicatorsOn == side || car->indicatorsOn == Indicators::Both) &&
           std::fmod(Time::Now(), kBlinkSeconds) < kBlinkSeconds / 2;
  };
  switch (type) {
    case LampType::HeadLight: return car->highBeamHeadLightsOn ? 1 : beams ? 0.8f : 0;
    // Braking beyond a tenth gives full glow; otherwise the lamp doubles as a tail light at 0.4
    // while either beam is on.
    case LampType::BrakeLight: return car->applied.brake > 0.1f ? 1 : beams ? 0.4f : 0;
    case LampType::ReverseLight: return car->drivetrain.direction < 0;
    case LampType::IndicatorLeft: return blinks(Indicators::Left);
    case LampType::IndicatorRight: return blinks(Indicators::Right);
  }
  return 0;
}

}  // namespace carbox
