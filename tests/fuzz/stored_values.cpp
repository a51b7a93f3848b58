// The save as the game reads it back: the preferences and stored records that choose, paint and tune the player's
// car, holding whatever a damaged or edited save.db can hold (a whole number, a real number or a text, under any key).
// The car is then built from them as the garage builds it, and must stand in the world.
#include "engine/store/save_file.h"
#include "foundation/wallet/player_data_manager.h"
#include "modes/rewards/receive_data.h"
#include "fuzz_input.h"
#include "fuzz_yard.h"
#include "painting/schemes/car_painting_data.h"
#include "painting/schemes/car_painting_data_old.h"
#include "vehicle/assembly/painting_car_creater.h"
#include "vehicle/catalogue/car_config.h"
#include "vehicle/catalogue/car_data.h"
#include "vehicle/input/control_setting.h"
#include "vehicle/input/setting_widgets.h"
#include "vehicle/tuning/modification_controller.h"
#include "vehicle/tuning/tuning_check.h"

using namespace carbox;

namespace {

/// The keys under which the game keeps what concerns one car, by the car's and its blueprint's ids.
std::string KeyOf(uint8_t pattern, const CarData& car) {
  const std::string& id = car.id;
  const std::string& config = car.vehicleData->blueprintConfigData->ID();
  switch (pattern % 19) {
    case 0: return "SelectCarID";
    case 1: return "SelectCarIdx";
    case 2: return "carColor" + id;
    case 3: return "CarData" + id;
    case 4: return "CarHaveBuy" + id;
    case 5: return "CarPaintingData" + id;
    case 6: return "CarPaintingData" + id + "SelectID";
    case 7: return "CarPaintingData" + id + "CustomJson";
    case 8: return BlueprintKey(config, CarPaintingData::kDefaultSlot);
    case 9: return BlueprintKey(config, "CustomID0");
    case 10: return BlueprintKey(config, "CustomID1");
    case 11: return "modification_data_" + id;
    case 12: return "MainDriverSelectID";
    case 13: return "MobileControllerType";
    case 14: return "DriveMode";
    case 15: return "FreeOnlineDayPlayTime";
    case 16: return "FreeOnlineLastDate";
    case 17: return "curReceiveAwardState0";
    default: return "CopilotSelectID";
  }
}

SaveFile::Value ValueOf(fuzz::FuzzInput& input, const CarData& car) {
  switch (input.Byte() % 5) {
    case 0: return input.Number<int64_t>();
    case 1: {
      const auto real = input.Number<double>();
      return std::isnan(real) ? 0.0 : real;  // SQLite stores NaN as null, which reads as no row
    }
    case 2: return static_cast<int64_t>(static_cast<int8_t>(input.Byte()));
    case 3: return car.id;
    default: return std::string(input.Piece());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Yard& yard = fuzz::Yard::Get();
  const auto& cars = content::CatalogueCars();
  SaveFile& save = Shared<SaveFile>();
  save.prefs.DeleteAll();
  save.objects.DeleteAll();

  fuzz::FuzzInput input(data, size);
  while (!input.Empty()) {
    const uint8_t choice = input.Byte();
    const CarData& car = *cars[input.Byte() % cars.size()];
    (choice & 1 ? save.objects : save.prefs).Set(KeyOf(choice >> 1, car), ValueOf(input, car));
  }

  CarConfig::SetCurrentCarData();
  for (const auto& car : cars) {
    car->LoadData();
    car->carColor();
    car->PaintingData().LoadData();
    car->PaintingDataOld().LoadData();
  }
  // A stored choice reads as one of its choices, and a stored number converts to a whole one without harm.
  const auto control = SettingMobelController::ControllerType();
  FUZZ_CHECK(control >= MobileController::TouchScreen && control <= MobileController::SteeringWheel);
  const auto mode = ControlSettingBase::DriveMode();
  FUZZ_CHECK(mode >= DriveMode::Simulator && mode <= DriveMode::Drift);
  const auto gift = ReceiveDataManager::GetReceiveAwardState(0);
  FUZZ_CHECK(gift == GiftState::Open || gift == GiftState::Claimed);
  PlayerDataManager::CheckFreeOnlineDayTime();

  GameObject* built = PaintingCarCreater::Instance()->CreateCar(false, {0, 0.5f, 0}, kIdentity);
  FUZZ_CHECK(built != nullptr);
  // Whatever was stored, the car is tuned as the game itself could have tuned it.
  if (const auto* tuning = built->GetInChildren<ModificationController>()) FUZZ_CHECK(!FieldOutOfRange(tuning->data));
  yard.Step(45);
  FUZZ_CHECK(fuzz::IsFinite(built->Position()));
  DestroyNow(*built);
  yard.Step(1);
  return 0;
}
