/*
 * Checks where the cameras stand and what they see, mostly by letting the world run and then
 * reading the camera's position or projecting points onto the screen. The rig tests drive the
 * PlayerCameraController singleton around a built car: they switch its stage, let it settle and
 * measure the circle, the framing or the distance from a wall. The remaining tests cover the
 * fly-through and a focus camera without a car. Screen size is set through a static call, so tests
 * that change it put 1280 x 720 back at the end.
 */
#include "content/cars/car_materials.h"
#include "content/garage/fly_through.h"
#include "content/hud/driving_controls.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/driving/drive_camera.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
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

// Time stays paused from the first stage change to the end, so both the circling and the glide
// back must run on real time. The camera turns 20 degrees a second, which makes a full round 18 s.
TEST_F(DriveRigTest, ItCirclesTheCarEvenInAPauseAndGlidesBack) {
  const Vec3 place{20, 0, 0};
  BuildPlayerCar(place);
  RunFor(1);
  PlayerCameraController& rig = *PlayerCameraController::Instance();
  const GameObject& eye = rig.cam->Object();
  Time::SetScale(Time::kPausedScale);
  rig.SetCamera(PlayerCameraStage::RoundPlayer);
  // Asking again for the current stage must not disturb the circle.
  rig.SetCamera(PlayerCameraStage::RoundPlayer);
  RunFor(2);
  const Vec3 from = Flat(eye.Position() - place);
  RunFor(1);
  EXPECT_NEAR(SignedAngle(from, Flat(eye.Position() - place), kUp), 20, 0.5f);
  EXPECT_NEAR(Length(from), 5, 0.1f);

  rig.SetCamera(PlayerCameraStage::Driving);
  RunFor(1.5f);
  // A local position of zero means that the eye is back at its mount on the rig.
  EXPECT_THAT(eye.LocalPosition(), IsNear(kZero, 0.02f));
}

TEST_F(DriveRigTest, ACircleBesideAPanelKeepsTheCarWhereItLeavesRoomOnTheSameRound) {
  const Vec3 place{20, 0, 0};
  BuildPlayerCar(place);
  RunFor(1);
  PlayerCameraController& rig = *PlayerCameraController::Instance();
  rig.SetCamera(PlayerCameraStage::RoundPlayer);
  // The room is a span of the screen's width, here the left half, so the car's middle belongs at
  // 0.25.
  rig.SetCircledCarIn({0, 0.5f});
  RunFor(3);
  const float round = Length(Flat(rig.cam->Object().Position() - place));
  EXPECT_GE(round, 5 - 0.1f) << "never nearer than the usual circle";
  // Three looks, one second and so 20 degrees apart, show that neither the framing nor the
  // distance drifts as the view turns.
  for (int glance = 0; glance < 3; ++glance) {
    const Vec3 seen = rig.cam->WorldToViewportPoint(place);
    EXPECT_NEAR(seen.x, 0.25f, 0.06f) << "in the middle of the room, as far as its own width goes";
    EXPECT_NEAR(Length(Flat(rig.cam->Object().Position() - place)), round, 0.1f);
    RunFor(1);
  }
  // A new circle starts with the car in the middle, on the usual round.
  rig.SetCamera(PlayerCameraStage::Driving);
  rig.SetCamera(PlayerCameraStage::RoundPlayer);
  RunFor(3);
  EXPECT_NEAR(rig.cam->WorldToViewportPoint(place).x, 0.5f, 0.03f);
  EXPECT_NEAR(Length(Flat(rig.cam->Object().Position() - place)), 5, 0.1f);
}

// At 4:3 a car seen side-on once reached under the revive offer beside it, and at 16:9 off the other edge, as the view
// went round.
TEST_F(DriveRigTest, TheCircledCarStaysWholeInTheRoomBesideAPanelAllRoundOnEveryScreenShape) {
  const Vec3 place{20, 0, 0};
  GameObject& car = BuildPlayerCar(place).Object();
  RunFor(1);
  Bounds body;  // in the car's frame
  // Gathers the meshes' bounds into one box in the car's own frame, by way of world space, so that
  // the box can be followed as the view goes round.
  for (const MeshRenderer* mesh : car.GetAllInChildren<MeshRenderer>())
    body.Include(mesh->SharedMesh()->LocalBounds().Transformed(car.WorldToLocal() * mesh->Object().LocalToWorld()));
  PlayerCameraController& rig = *PlayerCameraController::Instance();
  for (const glm::ivec2& size : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2560, 1080)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    Screen::SetSize(size.x, size.y);
    // Leaving the circle and entering it again makes the rig start afresh for the new screen
    // shape.
    rig.SetCamera(PlayerCameraStage::Driving);
    rig.SetCamera(PlayerCameraStage::RoundPlayer);
    rig.SetCircledCarIn({0, 0.5f});
    RunFor(3);
    // Starts the wrong way round so that the first point sets both ends: 0.3 gives min(1, 0.3) and
    // max(0, 0.3).
    Vec2 seen(1, 0);  // the car's leftmost and rightmost share of the width over the round
    // 36 looks, 0.5 s apart at 20 degrees a second, add up to 360 degrees.
    for (int glance = 0; glance < 36; ++glance) {
      for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose min or max on each axis: corner 5, binary 101, is
        // max x, min y, max z.
        const Vec3 point{corner & 1 ? body.max.x : body.min.x, corner & 2 ? body.max.y : body.min.y,
                         corner & 4 ? body.max.z : body.min.z};
        const float x = rig.cam->WorldToViewportPoint(car.TransformPoint(point)).x;
        seen = {std::min(seen.x, x), std::max(seen.y, x)};
      }
      RunFor(0.5f);  // a tenth of the round
    }
    EXPECT_GE(seen.x, 0) << "inside the screen";
    EXPECT_LE(seen.y, 0.5f) << "clear of the panel";
  }
  Screen::SetSize(1280, 720);
}

/// Where the dashboard's screen shows, in pixels from the lower left: its picture's triangles as the camera sees them.
Rect DashboardScreenSeenBy(const Camera& camera, GameObject& car) {
  // Compared by pointer below, so this relies on equal arguments giving the same shared material.
  const MaterialPtr prints = content::MaterialFor(content::Surface::Print, {});
  Bounds seen;
  for (const MeshRenderer* renderer : car.GetAllInChildren<MeshRenderer>()) {
    if (!renderer->SharedMesh()) continue;
    const Mesh& mesh = *renderer->SharedMesh();
    const MeshData& data = mesh.Data();
    for (int part = 0; part < mesh.PartCount(); ++part) {
      if (renderer->SharedMaterial(part) != prints || data.uvs.empty()) continue;
      const Mesh::Part run = mesh.GetPart(part);
      for (int first = run.firstIndex; first < run.firstIndex + run.indexCount; first += 3) {
        Vec2 middle(0);
        // The triangle's middle decides, because corners can lie right on the edge of the picture.
        // UVs (0.1, 0.1), (0.4, 0.1) and (0.1, 0.4) have their middle at (0.2, 0.2).
        for (int corner = 0; corner < 3; ++corner) middle += data.uvs[data.indices[first + corner]] / 3.f;
        if (!content::prints::kScreen.Contains(middle)) continue;
        for (int corner = 0; corner < 3; ++corner)
          seen.Include(camera.WorldToScreenPoint(
              renderer->Object().TransformPoint(data.positions[data.indices[first + corner]])));
      }
    }
  }
  return {Vec2(seen.min), Vec2(seen.max)};
}

// In the driver's seat the handbrake and the brake once covered the cockpit's screen on screens narrower than 21:9.
TEST_F(DriveRigTest, FromTheDriversSeatTheDashboardsScreenShowsClearOfTheControlsOnEveryScreenShape) {
  GameObject& canvas = GameObject::Create("Controls");
  ui::AddCanvas(canvas);
  content::DrivingControls().Build(canvas);
  PlayerCameraController::Instance()->driveCamera->cameraMode = CameraMode::FirstPerson;
  int screens = 0;
  for (const auto& type : content::CatalogueCars()) {
    for (const glm::ivec2& size : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2560, 1080)}) {
      SCOPED_TRACE(fmt::format("{} {}x{}", type->id, size.x, size.y));
      GameObject& car = *PaintingCarCreater::Instance()->CreateCar(*type, false, kZero, kIdentity);
      Screen::SetSize(size.x, size.y);
      RunFor(1);
      // Measured before the car is destroyed; the rectangle is a plain value and outlives it.
      const Rect screen = DashboardScreenSeenBy(*Camera::Main(), car);
      DestroyNow(car);
      Step();
      if (screen.IsEmpty()) continue;  // a classic car's dashboard has none
      ++screens;
      // Cutting a rectangle to the window leaves it unchanged only if it was inside already.
      EXPECT_EQ(screen.Intersection(Rect::FromSize({}, Vec2(size))), screen) << "whole in view";
      for (const char* control :
           {"BrakeButton", "HandbrakeButton", "GearButton", "BoostButton", "GasButton", "LeftButton", "RightButton"}) {
        GameObject* button = canvas.FindDescendant(control);
        ASSERT_TRUE(button) << control;
        EXPECT_TRUE(screen.Intersection(ui::RectOf(*button).ScreenRect()).IsEmpty()) << "under " << control;
      }
    }
  }
  // Without this the test would pass even if no car's screen had been found and every round had
  // been skipped.
  EXPECT_GT(screens, 0);
  Screen::SetSize(1280, 720);
}

// Thrown by a lamp post onto its side against a wall, a car was once watched from inside its roof.
TEST_F(DriveRigTest, AWallCloseByNeverPutsTheChaseCameraInsideTheCarUprightOrTipped) {
  struct Case {
    const char* name;
    float roll;      ///< degrees about the car's length
    float orbit;     ///< degrees that the view is dragged round
    float wallSide;  ///< -1 behind the car, 1 before it
  };
  constexpr Case kCases[] = {{"behind", 0, 0, -1}, {"before", 0, 180, 1}, {"on its side", 90, 0, -1}};
  for (const auto& type : content::CatalogueCars())
    for (const Case& c : kCases) {
      SCOPED_TRACE(fmt::format("{} {}", type->id, c.name));
      // A tipped car is dropped from 1.2 so that its side does not start in the ground. The wall
      // comes after it has settled.
      GameObject& car =
          *PaintingCarCreater::Instance()->CreateCar(*type, false, {0, c.roll ? 1.2f : 0, 0}, Euler(0, 0, c.roll));
      RunFor(1.5f);
      Bounds body;  // in the car's frame
      for (const MeshRenderer* mesh : car.GetAllInChildren<MeshRenderer>())
        body.Include(mesh->SharedMesh()->LocalBounds().Transformed(car.WorldToLocal() * mesh->Object().LocalToWorld()));
      GameObject& wall = GameObject::Create("Wall");
      // The wall is 0.4 thick, so its near face is 0.1 from the end of a car centred on its
      // origin: with a length of 4.4 the wall's middle is at 2.5, its face at 2.3 and the bumper
      // at 2.2.
      wall.SetPosition({0, 3, c.wallSide * (body.Size().z / 2 + 0.3f)});
      wall.Add<BoxCollider>(Vec3(30, 6, 0.4f));
      PlayerCameraController::Instance()->driveCamera->SetOrbit(c.orbit, 0);
      RunFor(0.5f);
      // Taken into the car's frame, where the box was measured, so the same check holds for a car
      // on its side.
      const Vec3 eye = car.InverseTransformPoint(PlayerCameraController::Instance()->cam->Object().Position());
      EXPECT_FALSE(body.Contains(eye)) << fmt::format("at {:.2f} {:.2f} {:.2f} in the car", eye.x, eye.y, eye.z);
      DestroyNow(wall);
      DestroyNow(car);
      Step();
    }
}

TEST_F(DriveRigTest, ACameraThatFindsAVehicleKeepsItAndTellsTheHud) {
  GameObject& car = BuildPlayerCar().Object();
  auto& follower = PlayerCameraController::Instance()->cam->Object();
  // A new controller has no vehicle yet and must find the car by itself within one step, as must
  // the new HUD.
  DestroyNow(*follower.Get<CameraController>());
  const auto& camera = follower.Add<CameraController>();
  const auto& hud = Spawn<HudController>();
  Step();
  EXPECT_EQ(camera.Vehicle(), &car);
  EXPECT_EQ(hud.Character(), &car);
  EXPECT_TRUE(camera.Enabled() && hud.Enabled());
}

TEST_F(CameraTest, TheFlyThroughRunsInRealTimeAndEndsAfterItsLastDip) {
  // One flight of 2 s between two views, then a flight without any. The camera must still be at
  // the end of the first when the second has had its turn.
  const std::vector<content::Flight> flights{{{{kZero, kIdentity}, {{10, 0, 0}, kIdentity}}, 2}, {}};
  GameObject::Build("Level", nullptr, [&](GameObject& level) { content::AddFlyThrough(level, flights); });
  Time::SetScale(Time::kPausedScale);
  RunFor(5);
  EXPECT_THAT(MovieCameraController::Instance()->movieCamera->Position(), IsNear(Vec3(10, 0, 0), 0.1f));
  // Brackets the end: still playing at 5.9 s, over at 6.15 s.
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
  // Compared exactly, so the speed has to arrive at the idle value and not merely approach it. The
  // negative ySpeed has meanwhile pushed the pitch up against its limit of 30.
  EXPECT_EQ(camera.xSpeed, camera.focusValue.normalSpeed);
  EXPECT_EQ(camera.yRotate, 30);

  camera.TransitionTo(Euler(-20, 0, 0));
  EXPECT_EQ(camera.yRotate, 0) << "a view from below ends at the lower limit";
}

}  // namespace
}  // namespace carbox
