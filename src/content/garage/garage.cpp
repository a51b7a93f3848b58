/*
 * Registers the garage's content and puts the shared car managers and the driving camera into a
 * scene. AddPlayerRig calls AddCarManagers itself, so a scene that calls both gets every manager
 * twice.
 */
#include "content/garage/garage.h"

#include "content/drivers/drivers.h"
#include "content/garage/car_templates.h"
#include "content/garage/catalogue.h"
#include "content/painting/decal_system.h"
#include "engine/core/scenes.h"
#include "engine/driving/drive_camera.h"
#include "engine/render/camera.h"
#include "foundation/utility/layer_enum.h"
#include "painting/schemes/painting_manager.h"
#include "vehicle/assembly/painting_car_creater.h"
#include "vehicle/camera/camera_controller.h"
#include "vehicle/camera/player_camera_controller.h"
#include "vehicle/catalogue/car_config.h"
#include "vehicle/catalogue/database.h"

namespace carbox::content {

void RegisterGarage() {
  RegisterCatalogue();
  RegisterDrivers();
  RegisterCarTemplates();
}

GameObject& AddCarManagers(SceneBuilder& scene) {
  GameObject& configs = scene.Add("CarConfig");
  configs.Add<CarConfig>().carList = CatalogueCars();
  configs.Add<CarEningConfig>().carEningList = RefitParts();
  AddDriverManager(scene);
  scene.Add("DataManager").Add<DataManager>();

  GameObject& painting = scene.Add("PaintingSystem");
  painting.Add<PaintingManager>().database = Resources::Load<Database>(Database::kResourcePath);
  // The catalogue must hold at least one car by now, because front() has nothing to give on an
  // empty list.
  painting.Add<PaintingCarCreater>().debugCarData = CatalogueCars().front();
  AddDecalSystem(painting);
  return painting;
}

void AddPlayerRig(SceneBuilder& scene) {
  AddCarManagers(scene);
  GameObject& rig = scene.Add("PlayerCamera");
  // The camera sits two levels below the rig, which carries the drive camera and the player's
  // controller.
  GameObject& eye = rig.AddChild("Pivot").AddChild("Camera");
  eye.SetTag("MainCamera");
  eye.Add<Camera>();
  eye.Add<CameraController>();
  // The mask is inverted: every layer outside these three counts as an obstacle, including one
  // added later.
  rig.Add<DriveCamera>().obstacleLayers =
      ~LayerEnum::Bits({LayerEnum::IgnoreRaycast, LayerEnum::DrivenCar, LayerEnum::AirWall});
  rig.Add<PlayerCameraController>();
}

}  // namespace carbox::content
