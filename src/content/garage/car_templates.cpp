/*
 * Turns bare car models into working cars and parts by adding components to the objects that the
 * model builders return. RegisterCarTemplates stores a builder under a resource path for each
 * body, stock car and non-empty part. A body passes through RigCarBody, which rigs its pieces,
 * driving and assembly, and then BuildPlayerBody adds what a player needs, such as dashboard,
 * damage, input and seats. The model structs carry pointers to the objects that were built, which
 * is how the later steps find what to rig.
 */
#include "content/garage/car_templates.h"

#include <fmt/format.h>

#include "content/damage/damage_rig.h"
#include "content/drivers/drivers.h"
#include "content/garage/catalogue.h"
#include "content/testmodes/test_modes.h"
#include "engine/driving/vehicle_controller.h"
#include "engine/driving/vehicle_effects.h"
#include "engine/driving/vehicle_light.h"
#include "online/freeroam/car_network_sync.h"
#include "painting/decals/paintable_texture.h"
#include "painting/schemes/car_painting_controller.h"
#include "vehicle/assembly/item_combine_factory.h"
#include "vehicle/assembly/wheel_parts.h"
#include "vehicle/hud/dashboard.h"
#include "vehicle/input/player_input.h"
#include "vehicle/input/vehicle_base.h"
#include "vehicle/parts/part_animation.h"
#include "vehicle/player/player_controller.h"
#include "vehicle/showroom/focus_parts.h"
#include "vehicle/tuning/modification_controller.h"

namespace carbox::content {
namespace {

constexpr float kOpeningTime = 0.9f;  ///< s, for a door or a lid

/// The two enumerations have the same numbers.
FocusPartType PartTypeOf(CarArea area) { return static_cast<FocusPartType>(area); }

void RigPanel(const CarPanel& panel) {
  if (!panel.opens) return;
  // The joint sits on the hinge and is told which model to move, along with the pose to reach when
  // open.
  auto& joint = panel.hinge->Add<PartAnimationJointUnit>();
  joint.partType = PartTypeOf(panel.area);
  joint.targetObj = panel.model;
  joint.times = kOpeningTime;
  joint.openLocalPos = panel.openPosition;
  joint.openLocalRot = panel.openEulerAngles;
}

/// What a body and its parts have in common.
void RigPieces(const CarPieces& pieces) {
  for (GameObject* surface : pieces.paintable) surface->Add<PaintableTexture>();
  for (const CarPanel& panel : pieces.panels) RigPanel(panel);
  RigBreakables(pieces);
}

void RigDriving(GameObject& root, const CarBodyModel& body, const std::string& carId) {
  // Hub positions are taken in the root's own space, so they do not depend on where the car
  // stands.
  const auto hub = [&](int place) { return root.InverseTransformPoint(body.wheels[place]->Position()); };
  const ModificationConfigData factory{carId,          FactoryTuning(carId), hub(kFrontLeft), hub(kFrontRight),
                                       hub(kRearLeft), hub(kRearRight)};
  const ModificationRuntimeData& tuning = factory.runtimeData;

  root.Add<Rigidbody>(static_cast<float>(tuning.mass));
  auto& controller = root.Add<VehicleController>();
  std::copy(body.wheels.begin(), body.wheels.end(), controller.wheelTransforms.begin());
  controller.wheelRadius = body.wheelRadius;
  controller.restExtension = tuning.frontSuspensionDistance * tuning.frontSuspensionStiffness;
  controller.eyePoint = root.InverseTransformPoint(body.cockpit.eyePoint->Position());
  // Each car gets its own copy of the configuration, so tuning one car does not alter another
  // built from the same id.
  root.Add<ModificationController>().configData = std::make_shared<ModificationConfigData>(factory);

  root.Add<VehicleEffects>().exhausts.assign(body.exhausts.begin(), body.exhausts.end());
  for (const CarLamp& lamp : body.lamps)
    for (GameObject* bulb : lamp.bulbs) bulb->Add<VehicleLight>(static_cast<LampType>(lamp.kind)).lens = lamp.lens;
  body.cockpit.steeringWheel->Add<CockpitWheel>();
}

void RigAssembly(GameObject& root, const CarBodyModel& body, const std::string& carId) {
  auto& car = root.Add<BaseCar>();
  // Formed by the same function that names the factory blueprint in the catalogue, so the two
  // agree.
  car.ConfigId = BlueprintId(carId);
  for (GameObject* axle : body.axles) car.axeDatas.push_back({.axeRoot = axle});
  for (const CarSlot& slot : body.slots) slot.object->Add<ItemSlot>().slotId = slot.slotId;
  for (GameObject* wheel : body.wheels) wheel->Add<CarWheelController>();
}

void RigDashboard(GameObject& root, const CarCockpit& cockpit) {
  cockpit.rpmNeedle->Add<EngineRPMNeedle>();
  cockpit.speedNeedle->Add<SpeedNeedle>().rotateScale = kForward * cockpit.speedNeedleScale;
  auto& dashboard = root.Add<DashBoardController>();
  dashboard.leftIndicator = cockpit.leftIndicator;
  dashboard.rightIndicator = cockpit.rightIndicator;
  dashboard.headLight = cockpit.headLight;
}

void RigMarkers(const CarBodyModel& body) {
  for (const CarMarker& marker : body.markers) {
    auto& part = marker.partPoint->Add<FocusPartUnit>();
    part.partType = PartTypeOf(marker.area);
    part.partPoint = marker.partPoint;
    part.focusCameraPoint = marker.cameraPoint;
    part.eitherFlank = marker.flank;
  }
}

void BuildPlayerBody(GameObject& root, const std::string& carId) {
  // The common body comes first, since the steps after it work on the objects in the returned
  // model.
  const CarBodyModel body = RigCarBody(root, carId);
  RigDashboard(root, body.cockpit);
  RigMarkers(body);
  RigDamage(root, body);
  root.Add<CarPaintingController>();
  root.Add<MappedInput>();
  root.Add<Car>();
  root.Add<PlayerController>();
  RigSeats(root, body.cockpit);
  AddRagdollSeats(root, body.cockpit, carId);
  root.Add<CarNetworkSync>();  // does nothing outside an online room
}

void BuildPart(GameObject& root, const std::string& carId, const CarPartInfo& info) {
  const CarPartModel part = BuildCarPart(root, carId, info.category, info.variant);
  RigPieces(part);
  // A part without a wheel model gets no reference; wheels are told apart by this pointer, without
  // looking at the category.
  if (part.wheelModel) root.Add<WheelReference>().model = part.wheelModel;
}

}  // namespace

// The model is built before the three rigging steps because they reach into its pieces. It is
// returned so that a caller can add more to the same objects, as BuildPlayerBody does.
CarBodyModel RigCarBody(GameObject& root, const std::string& carId) {
  CarBodyModel body = BuildCarBody(root, carId);
  RigPieces(body);
  RigDriving(root, body, carId);
  RigAssembly(root, body, carId);
  return body;
}

std::string CarBodyPath(std::string_view carId) { return fmt::format("Cars/Bodies/{}", carId); }

// The catalogue links its items through this same function, so a change of format keeps templates
// and links together. Category Door and variant 2 of a car "a" give "Cars/Parts/a/Door_2".
std::string CarPartPath(std::string_view carId, const CarPartInfo& part) {
  return fmt::format("Cars/Parts/{}/{}_{}", carId, part.category, part.variant);
}

void RegisterCarTemplates() {
  for (const CarModelInfo& model : CarModels()) {
    const std::string& id = model.id;
    Resources::Register(CarBodyPath(id), [id](GameObject& root) { BuildPlayerBody(root, id); });
    // The stock car differs from the plain body by StockCar, added last on a finished player body.
    Resources::Register("Cars/" + id, [id](GameObject& root) {
      BuildPlayerBody(root, id);
      root.Add<StockCar>();
    });
    // An empty part stands for having nothing fitted, so it gets no template.
    for (const CarPartInfo& part : CarParts(id))
      if (!part.empty)
        Resources::Register(CarPartPath(id, part), [id, part](GameObject& root) { BuildPart(root, id, part); });
  }
}

}  // namespace carbox::content
