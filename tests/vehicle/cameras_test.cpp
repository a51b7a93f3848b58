#include "content/garage/fly_through.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "support/garage_test.h"
#include "vehicle/camera/camera_controller.h"
#include "vehicle/camera/movie_camera.h"
#include "vehicle/camera/player_camera_controller.h"
#include "vehicle/hud/hud_controller.h"
#include "vehicle/showroom/focus_rotate_camera.h"

namespace carbox {
namespace {

using DriveRigTest = GarageTest;
using CameraTest = WorldTest;

TEST_F(DriveRigTest, ItCirclesTheCarEvenInAPauseAndGlidesBack) {
  const Vec3 place{20, 0, 0};
  BuildPlayerCar(place);
  RunFor(1);
  PlayerCameraController& rig = *PlayerCameraController::Instance();
  const GameObject& eye = rig.cam->Object();
  Time::SetScale(Time::kPausedScale);
  rig.SetCamera(PlayerCameraStage::RoundPlayer);
  rig.SetCamera(PlayerCameraStage::RoundPlayer);
  RunFor(2);
  const Vec3 from = Flat(eye.Position() - place);
  RunFor(1);
  EXPECT_NEAR(SignedAngle(from, Flat(eye.Position() - place), kUp), 20, 0.5f);
  EXPECT_NEAR(Length(from), 5, 0.1f);

  rig.SetCamera(PlayerCameraStage::Driving);
  RunFor(1.5f);
  EXPECT_THAT(eye.LocalPosition(), IsNear(kZero, 0.02f));
}

TEST_F(DriveRigTest, ACameraThatFindsAVehicleKeepsItAndTellsTheHud) {
  GameObject& car = BuildPlayerCar().Object();
  auto& follower = PlayerCameraController::Instance()->cam->Object();
  DestroyNow(*follower.Get<CameraController>());
  const auto& camera = follower.Add<CameraController>();
  const auto& hud = Spawn<HudController>();
  Step();
  EXPECT_EQ(camera.Vehicle(), &car);
  EXPECT_EQ(hud.Character(), &car);
  EXPECT_TRUE(camera.Enabled() && hud.Enabled());
}

TEST_F(CameraTest, TheFlyThroughRunsInRealTimeAndEndsAfterItsLastDip) {
  const std::vector<content::Flight> flights{{{{kZero, kIdentity}, {{10, 0, 0}, kIdentity}}, 2}, {}};
  GameObject::Build("Level", nullptr, [&](GameObject& level) { content::AddFlyThrough(level, flights); });
  Time::SetScale(Time::kPausedScale);
  RunFor(5);
  EXPECT_THAT(MovieCameraController::Instance()->movieCamera->Position(), IsNear(Vec3(10, 0, 0), 0.1f));
  RunFor(0.9f);
  EXPECT_TRUE(MovieCameraController::isPlaying());
  RunFor(0.25f);
  EXPECT_FALSE(MovieCameraController::isPlaying());
}

TEST_F(CameraTest, AFlickSlowsToTheIdleDriftAndThePitchKeepsItsLimits) {
  auto& camera = Spawn<FocusRotateCamera>();
  camera.focusValue.maxAngle = 30;
  camera.xSpeed = 10;
  camera.ySpeed = -10;
  RunFor(3);
  EXPECT_EQ(camera.xSpeed, camera.focusValue.normalSpeed);
  EXPECT_EQ(camera.yRotate, 30);

  camera.TransitionTo(Euler(-20, 0, 0));
  EXPECT_EQ(camera.yRotate, 0) << "a view from below ends at the lower limit";
}

}  // namespace
}  // namespace carbox
