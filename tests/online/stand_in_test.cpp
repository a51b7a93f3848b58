#include "engine/core/screen.h"
#include "engine/geometry/shapes.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "online/freeroam/car_network_sync.h"
#include "support/garage_test.h"
#include "vehicle/drivers/car_driver_system.h"

namespace carbox {
namespace {

/// Another player's car, given its stand-in as the room does before the car has woken and seated its driver.
class StandInTest : public GarageTest {
 protected:
  StandInTest() {
    Screen::SetSize(160, 90);
    Graphics::Install();
    CarNetworkSync::makeStandIn = [this](GameObject& car, std::string_view, Color paint) {
      GameObject& standIn = car.AddChild("StandIn");
      standIn.Add<MeshRenderer>(Mesh::Create(SphereMesh(1, 8)), Material::Unlit(paint));
      standInTriangles = static_cast<int>(standIn.Get<MeshRenderer>()->SharedMesh()->Data().TriangleCount());
      return &standIn;
    };
    car = &BuildPlayerCar();
    CarNetworkSync::UseStandIn(car->Object());
    RunFor(1.5f);
  }
  ~StandInTest() override { CarNetworkSync::makeStandIn = nullptr; }

  GameObject& Driver() const {
    return car->Object().GetInChildren<CarDriverController>(Inactive::Include)->driver->Object();
  }
  /// The triangles drawn of the car alone, looking at it from `distance` metres behind.
  int DrawnFrom(float distance) {
    const auto drawn = [&] {
      GameObject& eye = Camera::Main()->Object();
      eye.SetPosition(car->Object().Position() + Vec3(0, 0, -distance));
      eye.LookAt(car->Object().Position());
      world.Draw();
      return Graphics::Stats().triangles;
    };
    const int all = drawn();
    car->Object().SetActive(false);
    const int without = drawn();
    car->Object().SetActive(true);
    return all - without;
  }
  /// Of what `DrawnFrom` counts, the driver's share.
  int DriverDrawnFrom(float distance) {
    const int all = DrawnFrom(distance);
    Driver().SetActive(false);
    const int without = DrawnFrom(distance);
    Driver().SetActive(true);
    return all - without;
  }

  BaseCar* car = nullptr;
  int standInTriangles = 0;
};

TEST_F(StandInTest, TheWholeCarWithItsDriverAndTheStandInTakeOverFromEachOtherAtOneDistanceBothWays) {
  const int near = DrawnFrom(6);
  EXPECT_GT(near, 20 * standInTriangles);
  EXPECT_GT(DriverDrawnFrom(6), 0) << "seen through the car's glass";
  // Just short of the change the far end of the car is drawn as well, not left out before the stand-in comes.
  EXPECT_EQ(DrawnFrom(11.8f), DrawnFrom(10));
  EXPECT_EQ(DriverDrawnFrom(12.2f), 0) << "not behind the stand-in's dark windows";
  EXPECT_LE(DrawnFrom(12.2f), standInTriangles + 2) << "the stand-in, and the shadow patch under the car";
  EXPECT_EQ(DrawnFrom(40), standInTriangles);
  EXPECT_EQ(DrawnFrom(6), near);
}

}  // namespace
}  // namespace carbox
