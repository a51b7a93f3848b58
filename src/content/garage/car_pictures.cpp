/*
 * Makes the shop's pictures by handing PictureOf a function that builds a model, along with the
 * size and camera angle to render it from. A part is shown alone, except a door, which is shown
 * opened on the whole car.
 */
#include "content/garage/car_pictures.h"

#include "engine/render/picture.h"

namespace carbox::content {
namespace {

// Yaws of the camera.
constexpr float kFromFront = 215, kFromSide = 255, kFromRear = 325;

/// An opening style shows only on the whole car.
void BuildWithOpenDoors(GameObject& root, const std::string& carId, size_t style) {
  for (const CarPanel& panel : BuildShowCar(root, carId, style).panels) {
    if (panel.area != CarArea::Door) continue;
    // The door hangs on its hinge before the hinge turns, so that it swings along.
    panel.model->SetParent(panel.hinge);
    panel.hinge->SetLocalPosition(panel.openPosition);
    panel.hinge->SetLocalEulerAngles(panel.openEulerAngles);
  }
}

float YawFor(std::string_view category) {
  if (category == "Tail" || category == "BumperRear") return kFromRear;
  return category == "WheelHub" || category == "Tire" || category == "Caliper" ? kFromSide : kFromFront;
}

}  // namespace

ui::Sprite CarPicture(const std::string& carId) {
  return PictureOf([carId](GameObject& root) { BuildShowCar(root, carId); },
                   {.width = 512, .height = 288, .yaw = 222, .pitch = 9, .fill = 0.96f});
}

ui::Sprite PartPicture(const std::string& carId, const CarPartInfo& part, size_t index) {
  if (part.empty) return "minus";
  // Captured by value, because the build may run after this call has returned and its references
  // are gone.
  const auto build = [carId, part, index](GameObject& root) {
    if (part.category == "Door")
      BuildWithOpenDoors(root, carId, index);
    else
      BuildCarPart(root, carId, part.category, part.variant);
  };
  return PictureOf(build, {.width = 256, .height = 192, .yaw = YawFor(part.category), .pitch = 20});
}

}  // namespace carbox::content
