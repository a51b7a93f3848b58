/*
 * Tests the way from tuning data to the car: the data of a ModificationController is edited,
 * ApplyChange or a change of drive mode brings it to the VehicleController, and Serialize stores
 * it for the next car that is built. What is read back from the store is checked field by field.
 * The remaining tests cover the ranges of the fields and the refit parts that add to a tuning.
 */
#include "engine/driving/vehicle_controller.h"
#include "engine/store/object_store.h"
#include "support/garage_test.h"
#include "vehicle/input/control_setting.h"
#include "vehicle/input/setting_widgets.h"
#include "vehicle/tuning/modification_controller.h"
#include "vehicle/tuning/tuning_check.h"
#include "vehicle/tuning/tuning_ranges.h"

namespace carbox {
namespace {

class TuningTest : public GarageTest {
 protected:
  static ModificationController& BuildTunedCar() { return *BuildPlayerCar().Object().Get<ModificationController>(); }

  ModificationController& tuning = BuildTunedCar();
  VehicleController& car = *tuning.Object().Get<VehicleController>();
};

TEST_F(TuningTest, SuspensionOffsetsAndCentreOfMassReachTheCar) {
  tuning.data.frontSuspensionStiffness = 0.6f;
  tuning.data.rearSuspensionStiffness = 1.5f;
  tuning.data.rearWheelOffset = 0.1f;
  tuning.data.comY = 2;
  tuning.data.comZ = 0;
  tuning.data.ApplyChange();
  // Applied twice to show that offsets are counted from the factory's positions and don't pile up:
  // the rear wheels move by 0.1 and not by 0.2.
  tuning.data.ApplyChange();

  const SuspensionSpring front = car.wheelColliders[kFrontLeft]->suspensionSpring;
  const SuspensionSpring rear = car.wheelColliders[kRearLeft]->suspensionSpring;
  // A larger stiffness figure gives a softer spring: 0.6 gives 92000 and 1.5 gives 20000. The
  // target position is 1 less the figure, so 0.4 and -0.5.
  EXPECT_THAT(Vec3(front.spring, front.damper, front.targetPosition), IsNear(Vec3(92000, 3000, 0.4f), 0.05f));
  EXPECT_EQ(Vec3(rear.spring, rear.damper, rear.targetPosition), Vec3(20000, 1000, -0.5f));
  const ModificationConfigData& factory = *tuning.configData;
  EXPECT_FLOAT_EQ(car.wheelColliders[kRearLeft]->Object().LocalPosition().x, factory.rlWheelPos.x - 0.1f);
  EXPECT_FLOAT_EQ(car.wheelColliders[kRearRight]->Object().LocalPosition().x, factory.rrWheelPos.x + 0.1f);
  EXPECT_EQ(car.centerOfMass, Vec3(0, 1, factory.rlWheelPos.z));
}

TEST_F(TuningTest, TheDriveModeDecidesWhetherAidsAndGripAreWritten) {
  auto& settings = Spawn<ControlSettingTruck>();
  tuning.data.frontGrip = 2;
  tuning.data.useESP = true;
  // Drift comes after Racing, so its two false values mean that what Racing wrote has to be taken
  // back, not just left unwritten.
  const std::tuple<DriveMode, bool, bool> cases[] = {
      {DriveMode::Racing, true, true}, {DriveMode::Drift, false, false}, {DriveMode::Simulator, true, false}};
  for (const auto& [mode, esp, ownGrip] : cases) {
    settings.SetDriveMode(mode);
    settings.ApplyControlChange();
    RunFor(0.3f);
    EXPECT_EQ(car.aids.ESP, esp);
    EXPECT_EQ(car.wheelColliders[kFrontLeft]->sidewaysFriction.extremumValue == 1.6f, ownGrip);
  }
}

TEST_F(TuningTest, InLevelSwitchesGoWithTheCarButASavedTuningStays) {
  tuning.data.finalRatio = 2.5f;
  // Saved before the switch to all-wheel drive, so the next car shows whether ToAWD stored
  // anything itself.
  tuning.Serialize();
  Spawn<SettingWheelTypeController>().ToAWD();
  EXPECT_EQ(car.wheelType, WheelType::AWD);

  const ModificationController& next = BuildTunedCar();
  EXPECT_EQ(next.data.finalRatio, 2.5f);
  EXPECT_EQ(next.data.wheelType, content::FactoryTuning(Starter().id).wheelType);
}

TEST_F(TuningTest, AStoredTuningKeepsWhatTheGameCouldHaveMadeAndTakesTheCarsOwnForTheRest) {
  const std::string key = "modification_data_" + tuning.configData->id;
  const ModificationRuntimeData& factory = tuning.configData->runtimeData;
  // The first six values can't be used: a zero mass, text for a number, a huge number, an unknown
  // choice, a list of the wrong length and a negative distance. The factory's value replaces them
  // one by one, so the four after them stay.
  ObjectStore::Save(key, Json::Parse(R"({"mass": 0, "maxSpeed": "fast", "maxEngineTorqueAtRPM": 1e30, "wheelType": 9,
      "gearRatios": [1, 2], "frontSuspensionDistance": -0.1, "comY": 0.9, "steerAngle": 40.5, "finalRatio": 3.5,
      "useABS": false})"));
  const ModificationRuntimeData& read = BuildTunedCar().data;
  EXPECT_EQ(read.mass, factory.mass);
  EXPECT_EQ(read.maxSpeed, factory.maxSpeed);
  EXPECT_EQ(read.maxEngineTorqueAtRPM, factory.maxEngineTorqueAtRPM);
  EXPECT_EQ(read.wheelType, factory.wheelType);
  EXPECT_EQ(read.gearRatios, factory.gearRatios);
  EXPECT_EQ(read.frontSuspensionDistance, factory.frontSuspensionDistance);
  EXPECT_EQ(std::tuple(read.comY, read.steerAngle, read.finalRatio, read.useABS), std::tuple(0.9f, 40.5f, 3.5f, false));
  for (const char* field : {"mass 0", "maxSpeed", "wheelType 9", "gearRatios"})
    EXPECT_TRUE(log.Contains(field)) << field;

  ObjectStore::Save(key, Json::Parse("[1]"));
  EXPECT_EQ(BuildTunedCar().data.mass, factory.mass);
}

TEST_F(TuningTest, EveryNumberOfATuningHasARangeThatTheFactoryKeepsTo) {
  for (const auto& car : content::CatalogueCars()) {
    EXPECT_EQ(FieldOutOfRange(content::FactoryTuning(car->id)), std::nullopt) << car->id;
  }
  // The names come from the type's own JSON, so a number added to ModificationRuntimeData fails
  // here until TuningRanges knows it.
  const Json fields = Json::From(ModificationRuntimeData());
  for (const auto& [name, value] : fields.Members()) {
    const bool isChoice = name == "wheelType";  // checked as one
    if (value.IsNumber() && !isChoice) {
      EXPECT_NE(TuningRanges::Of(name), nullptr) << name << " has no range";
    }
  }
}

TEST_F(TuningTest, EquippedPartsAddUpOnceAndThosePastTheLastSlotAreIgnored) {
  auto& parts = CarEningConfig::Instance()->carEningList;
  parts.clear();
  for (int i = 0; i < 25; ++i) {
    parts.push_back(std::make_shared<CarRefitData>(
        CarRefitData{.id = std::to_string(i), .refiType = CarRefitType::GearBox, .shift = 0.01f}));
    // The first of the 25 isn't equipped. The other 24 would take off 0.24, but the sum ends at
    // 0.2, which is 20 parts, and the second onSetAttrip below must not double it.
    parts.back()->SetAddEquip(Starter().id, i != 0);
  }
  Starter().onSetAttrip(tuning);
  Starter().onSetAttrip(tuning);
  EXPECT_NEAR(car.gearbox.shiftDelay, tuning.data.shiftTime - 0.2f, 1e-5f);
}

TEST(RefitTest, ThePowerShownIsMadeFromTheTopSpeedAndBack) {
  // Power is linear in speed and passes 0 at 120 km/h: 543.85 over 80 km/h is about 6.8 for each
  // km/h, so 100 more takes some 14.7 km/h. Below 120 it goes negative and isn't cut off.
  const std::pair<float, float> cases[] = {{200, 543.85f}, {80, -271.92f}, {120, 0}};
  for (const auto& [kmh, ps] : cases) {
    ModificationRuntimeData tuning{.maxSpeed = kmh};
    EXPECT_NEAR(tuning.power(), ps, 0.01f) << kmh;
    tuning.SetPower(tuning.power() + 100);
    EXPECT_NEAR(tuning.power(), ps + 100, 0.01f) << kmh;
  }
}

TEST(RefitTest, EachKindOfPartGivesItsDelta) {
  using enum CarRefitType;
  const ModificationRuntimeData tuning{.maxSpeed = 150, .torque = 200, .frontGrip = 1, .rearGrip = 3, .brake = 1500};
  // Figures left out are 0, so a part must not touch them. An engine's torque is the difference to
  // the car's own, 300 - 200 = 100, while a turbine gives a share of it, 200 * 0.25 = 50. Wheels
  // give both axles 1.5 - 1 = 0.5, reckoned from the front grip although the rear has 3.
  const std::pair<CarRefitType, std::array<float, 6>> cases[] = {
      {Engine, {50, 100}},
      {Turbine, {22, 50}},
      {Wheel, {0, 0, 0.5f, 0.5f}},
      {Brake, {0, 0, 0, 0, 500}},
      {GearBox, {0, 0, 0, 0, 0, -0.1f}},
      {Exhaust, {}},
  };
  CarRefitData part{
      .hp = 400, .hpAdd = 0.15f, .torque = 300, .torqueAdd = 0.25f, .frontGrip = 1.5f, .brake = 2000, .shift = 0.1f};
  for (const auto& [type, expected] : cases) {
    part.refiType = type;
    const auto delta = part.getUpGradeData(tuning);
    EXPECT_THAT(expected, testing::ElementsAre(delta.maxSpeed, delta.torque, delta.frontGrip, delta.rearGrip,
                                               delta.brake, delta.shiftTime));
  }
}

}  // namespace
}  // namespace carbox
