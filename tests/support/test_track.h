#pragma once

#include "content/content.h"
#include "content/garage/catalogue.h"
#include "content/garage/garage.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/driving/driving_settings.h"
#include "engine/driving/vehicle_controller.h"
#include "foundation/canvas/game_canvas.h"
#include "vehicle/assembly/painting_car_creater.h"
#include "vehicle/tuning/modification_controller.h"

namespace carbox {

/// An endless flat pad on which the catalogue's cars are put through their paces, for tests and benchmarks.
class TestTrack {
 public:
  explicit TestTrack(World& trackWorld) : world(trackWorld) {
    content::RegisterContent();
    Scenes::Register("TestTrack", [](SceneBuilder& scene) {
      content::AddCarManagers(scene);
      scene.Add("GameCanvas").Add<GameCanvas>();
      scene.Add("Ground").Add<BoxCollider>(Vec3(20000, 2, 20000), -kUp);
    });
    Scenes::Load("TestTrack");
    Run(0.1f);
  }

  /// A factory car, settled at the origin. It replaces the one before.
  VehicleController& Spawn(size_t index, DriveMode mode = DriveMode::Simulator) {
    DrivingSettings::Instance().SetBehavior(static_cast<int>(mode));
    GameObject& object =
        *PaintingCarCreater::Instance()->CreateCar(*content::CatalogueCars()[index], false, kZero, kIdentity);
    object.Get<ModificationController>()->driveMode = mode;
    car = object.Get<VehicleController>();
    car->externalController = true;
    Run(2);
    return *car;
  }

  void Run(float seconds) {
    RunUntil([] { return false; }, seconds);
  }
  /// Gives the seconds that it took, or `limit`. `done` is asked once a frame.
  float RunUntil(const std::function<bool()>& done, float limit) {
    int frames = 0;
    for (; frames * frame < limit - frame / 2 && !done(); ++frames) world.Step(frame);
    return frames * frame;
  }

  /// Puts the car there, rolling straight ahead with nothing pressed.
  void Launch(float kmh, Vec3 position = kZero, Quat rotation = kIdentity) {
    car->inputs = car->applied = {};
    car->Object().SetPose(position, rotation);
    car->Body().SetVelocity(rotation * kForward * (kmh / kKmhPerMps));
    car->Body().SetAngularVelocity(kZero);
    for (const Ref<WheelCollider>& wheel : car->allWheelColliders) {
      wheel->SetEnabled(false);
      wheel->SetEnabled(true);
    }
  }
  static GameObject& AddWall(Vec3 position, Vec3 size = {40, 4, 0.3f}) {
    GameObject& wall = GameObject::Create("Wall");
    wall.SetPosition(position);
    wall.Add<BoxCollider>(size);
    return wall;
  }

  float SecondsTo100() {
    Launch(0);
    Run(1.5f);
    car->inputs.throttle = 1;
    return RunUntil([&] { return car->Speed() >= 100; }, 30);
  }

  /// Km/h, after a minute flat out from a standstill.
  float TopSpeed() {
    Launch(0);
    car->inputs.throttle = 1;
    Run(60);
    return car->Speed();
  }

  /// Metres, with the brake left on.
  float StoppingDistance() {
    Launch(104);
    RunUntil([&] { return car->Speed() <= 100; }, 10);
    const Vec3 from = car->Object().Position();
    car->inputs.brake = 1;
    RunUntil([&] { return car->Speed() < 1; }, 10);
    return Distance(from, car->Object().Position());
  }

  /// The sideways g at full lock, holding 70 km/h.
  float CorneringG() {
    constexpr float kKmh = 70, kMeasured = 2;
    Launch(kKmh);
    car->inputs.steer = 1;
    float turned = 0;
    const auto circle = [&] {
      car->inputs.throttle = Clamp01((kKmh - car->Speed()) / 5);
      turned += car->Body().AngularVelocity().y * car->Speed() / kKmhPerMps * frame;
      return false;
    };
    RunUntil(circle, 5);
    turned = 0;
    RunUntil(circle, kMeasured);
    return turned / kMeasured / 9.81f;
  }

  float frame = 1.f / 60;
  Ref<VehicleController> car;

 private:
  World& world;
};

}  // namespace carbox
