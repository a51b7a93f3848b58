// A car's blueprint as JSON, as it travels with another player's car: the body is built here, and the blueprint from
// outside only chooses among what fits it. Whatever the text says, the car has the factory's rows and drives on.
#include "fuzz_input.h"
#include "fuzz_yard.h"
#include "vehicle/assembly/item_combine_factory.h"
#include "vehicle/catalogue/database.h"

using namespace carbox;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Yard& yard = fuzz::Yard::Get();
  fuzz::FuzzInput input(data, size);
  const auto& cars = content::CatalogueCars();
  const CarData& car = *cars[input.Byte() % cars.size()];
  const BlueprintConfigData& config = *car.vehicleData->blueprintConfigData;

  GameObject& body = *config.GetRowData("Body")->itemEntity->GetPrefab();
  body.SetPose({0, 0.5f, 0}, kIdentity);
  BaseCar& built = *ItemCombineFactory::Instance()->CreateRemote(body, input.Rest()).Get<BaseCar>();
  FUZZ_CHECK(built.OptionalCombineData.has_value());
  FUZZ_CHECK(built.OptionalCombineData->itemBlueprintRowDatas.size() == config.itemBlueprintRowDatas.size());
  yard.Step(45);
  FUZZ_CHECK(fuzz::IsFinite(body.Position()));
  DestroyNow(body);
  yard.Step(1);
  return 0;
}
