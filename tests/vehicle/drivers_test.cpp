/*
 * Checks who sits in the car's two seats, how the figures move there, and what is stored about
 * them. The seats are filled from the stored selection when a car is built, so a test stores its
 * choice first and calls Car() afterwards. A seated figure is recognised by its object's name,
 * which is compared with the key of an entry in the manager's list. Other tests time the hand on
 * the gear lever, count the triangles drawn for a figure, and store energy and purchases.
 */
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/store/prefs.h"
#include "support/garage_test.h"
#include "vehicle/drivers/car_driver_system.h"
#include "vehicle/drivers/driver_manager.h"

namespace carbox {
namespace {

class DriversTest : public GarageTest {
 protected:
  static DriverManager& Manager() { return *DriverManager::Instance(); }

  // Builds a new car at each call and lets 1.5 s pass, in which the figures take their seats and
  // the limbs reach their places.
  BaseCar& Car() {
    BaseCar& car = BuildPlayerCar();
    RunFor(1.5f);
    return car;
  }
  static CarDriverController& DriverSeat(BaseCar& car) {
    return *car.Object().GetInChildren<CarDriverController>(Inactive::Include);
  }
  static CarCopilotController& CopilotSeat(BaseCar& car) {
    return *car.Object().GetInChildren<CarCopilotController>(Inactive::Include);
  }
  /// The key word of the figure in a seat, or empty text.
  static std::string In(const Ref<DriverController>& seated) {
    return seated ? seated->Object().Name() : std::string();
  }
  static std::string Key(int index) { return Manager().driverDataList.at(index)->keyID; }
};

TEST_F(DriversTest, AFirstRunSeatsTheFirstFigureAtTheWheelWithItsHandsOnItAndNoCopilot) {
  ASSERT_GE(Manager().driverDataList.size(), 2u);
  BaseCar& car = Car();
  CarDriverController& seat = DriverSeat(car);
  EXPECT_EQ(In(seat.driver), Key(0));
  EXPECT_EQ(In(CopilotSeat(car).driver), "");
  ASSERT_TRUE(seat.driver->isDriver);

  // Its hands have eased onto the rim, and its feet onto the pedals.
  Animator& animator = *seat.driver->animator;
  // The gap between a bone and the point that it should rest on; the limit of 0.03 below is three
  // centimetres.
  const auto reach = [&](HumanBone bone, const Ref<GameObject>& point) {
    return Distance(animator.GetBoneTransform(bone)->Position(), point->Position());
  };
  EXPECT_LT(reach(HumanBone::LeftHand, seat.steeringWheelLeftPoint), 0.03f);
  EXPECT_LT(reach(HumanBone::RightHand, seat.steeringWheelRightPoint), 0.03f);
  EXPECT_LT(reach(HumanBone::RightFoot, seat.rightFootPoint), 0.03f);
}

TEST_F(DriversTest, SwappingSeatsPutsTheCopilotAtTheWheelOrLeavesItEmptyWithoutOne) {
  // With -1 there is no copilot, so the swap leaves the wheel empty; with 1 the second figure
  // takes it. Either way the first figure lands in the passenger seat, and a second swap brings it
  // back.
  for (const int copilot : {-1, 1}) {
    DriverManager::SetCopilotSelectID(copilot);
    BaseCar& car = Car();
    CarDriverSystem& system = *car.Object().Get<CarDriverSystem>();
    system.ChangeDriver();
    EXPECT_EQ(In(DriverSeat(car).driver), copilot < 0 ? "" : Key(copilot));
    EXPECT_EQ(In(CopilotSeat(car).driver), Key(0));
    EXPECT_FALSE(CopilotSeat(car).driver->isDriver);
    EXPECT_FALSE(CopilotSeat(car).driver->bodyIK->Enabled()) << "a passenger's hands are its own";
    system.ChangeDriver();
    EXPECT_EQ(In(DriverSeat(car).driver), Key(0));
  }
}

TEST_F(DriversTest, AStoredChoiceOutsideTheListSeatsNobodyAndTheSafeLookUpFallsBackToTheFirst) {
  DriverManager::SetMainDriverSelectID(99);
  BaseCar& car = Car();
  EXPECT_EQ(In(DriverSeat(car).driver), "");
  EXPECT_EQ(Manager().GetDriverData(99), nullptr);
  // An index out of range gives null from the plain look-up, but the first entry from the safe
  // one.
  EXPECT_EQ(Manager().GetSafeDriverData(-3), Manager().driverDataList.front().Get());
  EXPECT_EQ(Manager().GetDriverType(*Manager().driverDataList.front()), DriverType::None);
}

TEST_F(DriversTest, AGearChangeTakesTheHandToTheLeverForASecondAndBackAndASecondChangeRestartsIt) {
  BaseCar& car = Car();
  CarDriverController& seat = DriverSeat(car);
  seat.ChangeGear();
  EXPECT_EQ(seat.driverState, CarDriverController::DriverState::Gearing);
  RunFor(0.6f);
  // This is at 0.6 s, and the next check at 1.2 s. Had the first change's second still counted,
  // the state would have ended at 1.0 s; by 1.7 s the second change has run out too.
  seat.ChangeGear();
  RunFor(0.6f);
  EXPECT_EQ(seat.driverState, CarDriverController::DriverState::Gearing) << "the second change waits its own second";
  EXPECT_LT(Distance(seat.rightHandPoint->Position(), seat.gearPoint->Position()), 0.05f);
  RunFor(0.5f);
  EXPECT_NE(seat.driverState, CarDriverController::DriverState::Gearing);
  // The return may pass through another state first, so Driving is given up to 3 s.
  EXPECT_TRUE(RunUntil([&] { return seat.driverState == CarDriverController::DriverState::Driving; }, 3));
}

TEST_F(DriversTest, AFigureIsDrawnCoarserWithDistanceAndWholeAgainNear) {
  Screen::SetSize(160, 90);
  Graphics::Install();
  BaseCar& car = Car();
  GameObject& figure = DriverSeat(car).driver->Object();
  // Draws the scene with the figure and without it, and takes the difference as the figure's own
  // triangles: 50000 with and 42000 without would give 8000.
  const auto drawnFrom = [&](float distance) {
    const auto drawn = [&] {
      GameObject& eye = Camera::Main()->Object();
      eye.SetPosition(figure.Position() + Vec3(0, 0.5f, -distance));
      eye.LookAt(figure.Position());
      world.Draw();
      return Graphics::Stats().triangles;
    };
    const int all = drawn();
    figure.SetActive(false);
    const int without = drawn();
    figure.SetActive(true);
    return all - without;
  };
  const int near = drawnFrom(3);
  const int middle = drawnFrom(12);
  const int far = drawnFrom(40);
  EXPECT_LT(middle, near);
  EXPECT_LT(far, near / 3);
  EXPECT_GT(far, 100) << "still all of it, if coarser";
  // Coming near again must restore the exact count, so the coarser choice does not stick.
  EXPECT_EQ(drawnFrom(3), near);
}

TEST_F(DriversTest, EnergyIsStoredWithinItsRangeAndPricedFiguresMustBeBought) {
  DriverData& free = *Manager().driverDataList.front();
  free.SetEngrgy(250);
  // 250 is above the figure's maximum, so the maximum is what gets stored.
  EXPECT_EQ(Prefs::GetFloat(free.Key() + "Energy"), free.maxEnergy);
  free.SetEngrgy(-4);
  // Drops the value held in memory, so that Engrgy() has to go back to the stored one, where -4
  // was kept as 0.
  free.pEngrgy = -101;  // as a new run would read it
  EXPECT_EQ(free.Engrgy(), 0);
  EXPECT_TRUE(free.HaveBuy());

  // The result is dereferenced at once, so the list must hold at least one figure with a price.
  DriverData& priced = **std::find_if(Manager().driverDataList.begin(), Manager().driverDataList.end(),
                                      [](const auto& data) { return data->needCoin > 0; });
  EXPECT_FALSE(priced.HaveBuy());
  priced.SetHaveBuy(true);
  EXPECT_TRUE(priced.HaveBuy());
}

TEST_F(DriversTest, APassengerPlaysTheStateItIsGiven) {
  // Stored before the car is built, or the passenger seat would stay empty and there would be no
  // animator to read.
  DriverManager::SetCopilotSelectID(1);
  BaseCar& car = Car();
  CarCopilotController& seat = CopilotSeat(car);
  Animator& animator = *seat.driver->animator;
  EXPECT_EQ(animator.CurrentStateName(), "Idle");
  seat.ChangeState(CarCopilotController::CopilotState::Sleep);
  // The animator takes up the new state as a frame runs, so one passes before it is read.
  Step();
  EXPECT_EQ(animator.GetInteger("State"), 3);
  EXPECT_EQ(animator.CurrentStateName(), "Sleep");
}

}  // namespace
}  // namespace carbox
