/*
 * Checks the catalogue's data and the records made from it: factory tunings, the slot layout,
 * stored and transmitted blueprints, the marks for new cars and the fallbacks for bad preferences.
 * Blueprints come from RuntimeDatabase, go through ObjectStore or through the JSON of a
 * BlueprintCombineData, and are compared field by field after the trip. The tests count on the
 * fixture's empty save, in which the starter is the one car owned.
 */
#include <set>

#include "engine/store/object_store.h"
#include "engine/store/prefs.h"
#include "foundation/wallet/player_data_manager.h"
#include "support/garage_test.h"
#include "vehicle/catalogue/car_config.h"

namespace carbox {
namespace {

using testing::ElementsAre;
using testing::Pair;
using CatalogueTest = GarageTest;

TEST_F(CatalogueTest, EveryCarHasAUsableTuningAndEveryTypeACar) {
  std::set<CarType> types;
  for (const auto& car : content::CatalogueCars()) {
    SCOPED_TRACE(car->id);
    types.insert(car->type);
    const ModificationRuntimeData tuning = content::FactoryTuning(car->id);
    EXPECT_GT(tuning.power(), 0);
    EXPECT_EQ(tuning.gearRatios.size(), 7u);
    EXPECT_LE(std::max(tuning.frontSuspensionDistance, tuning.rearSuspensionDistance), 0.3f);
    EXPECT_EQ(car->HaveBuy(), car.get() == &Starter());
    // Parts that a car comes with cost nothing, so an unchanged blueprint has nothing to pay for.
    for (const auto& row : car->vehicleData->blueprintConfigData->itemBlueprintRowDatas)
      EXPECT_EQ(row.itemEntity->price, 0) << row.id;
  }
  // A set holds each type once, so its size equals the number of types only if none lacks a car.
  EXPECT_EQ(std::ssize(types), kCarTypeCount);
}

TEST_F(CatalogueTest, TheLayoutNumbersItsSlotsByWheel) {
  std::vector<std::pair<std::string, int>> rows;
  // Leaves out rows above the body's slot, such as the add-on parts. ElementsAre also checks the
  // order of those that remain.
  for (const auto& row : StarterConfig().itemBlueprintRowDatas)
    if (row.slotName <= kBodySlot) rows.emplace_back(row.id, row.slotName);
  // Numbers rise by ten from one wheel index to the next, with hub, tyre and caliper at 0, 1 and 2
  // within it: Tire_1 is 10 + 1 = 11.
  EXPECT_THAT(rows, ElementsAre(Pair("WheelHub_0", 0), Pair("Tire_0", 1), Pair("Caliper_0", 2), Pair("WheelHub_1", 10),
                                Pair("Tire_1", 11), Pair("Caliper_1", 12), Pair("Body", 100)));
}

TEST_F(CatalogueTest, ABlueprintIsTheFactorysUntilStoredAndSurvivesTheWire) {
  BlueprintRuntimeData blueprint = RuntimeDatabase::GetBlueprintRuntimeData(StarterConfig().ID(), "7");
  // Reading a blueprint must not write it to the store.
  EXPECT_FALSE(ObjectStore::Has(blueprint.id));
  EXPECT_THAT(blueprint.GetRowData("Body")->materialDisplayData.colors, ElementsAre(Starter().carDefaultColor));

  blueprint.GetRowData("Body")->materialDisplayData.colors = {{0.1f, 0.2f, 0.3f, 1}};
  blueprint.decalStoreData->rowDatas = {{.decalId = "x", .position = {1, 2, 3}, .degree = 30, .mirror = true}};
  Store(blueprint);
  const auto stored = RuntimeDatabase::GetBlueprintRuntimeData(StarterConfig().ID(), "7");
  const std::string wire = BlueprintCombineData().Init(stored).ToJson();
  // Pins the order of the leading keys as well as their values.
  EXPECT_THAT(wire, testing::StartsWith(R"({"blueprintConfigId":"Blueprint_breeze","saveSlotId":"7",)"));
  const auto received = BlueprintCombineData::FromJson(wire);
  EXPECT_EQ(received->GetRowData("Body")->materialDisplayData, blueprint.GetRowData("Body")->materialDisplayData);
  EXPECT_EQ(received->decalStoreData, blueprint.decalStoreData);
}

// Mixes good values with impossible ones in a single save. What is valid must come back as it was,
// and each bad value is replaced by itself, without taking its neighbours along.
TEST_F(CatalogueTest, AStoredBlueprintKeepsWhatThePaintingCouldHaveMadeAndTakesTheFactorysForTheRest) {
  const std::string config = StarterConfig().ID();
  const BlueprintRuntimeData factory = RuntimeDatabase::GetBlueprintRuntimeData(config, "7");
  BlueprintRuntimeData blueprint = factory;
  blueprint.GetRowData("Body")->materialDisplayData.colors = {{0.1f, 0.2f, 0.3f, 1}};
  blueprint.GetRowData("WheelHub_0")->materialDisplayData.colors = {{2, 0, 0, 1}};
  blueprint.tireDisplayDatas[0].thickness = 1e9f;
  blueprint.tireDisplayDatas[1].thickness = 20;
  blueprint.decalStoreData->rowDatas = {{.decalId = "near", .position = {1, 0.5f, 0}, .decalSize = 0.5f},
                                       {.decalId = "far", .position = {1e6f, 0, 0}, .decalSize = 0.5f}};
  std::string text = Json::From(blueprint).Set("configId", "Blueprint_other").Dump();
  // Replaces the 14 characters of the first match, which belongs to the first decal. Its flag was
  // false anyway, so the decal must read back equal to the one written.
  text.replace(text.find("\"mirror\":false"), 14, "\"mirror\":\"no\"");  // a field of the wrong kind
  // Saved as raw JSON, since the spoiled text no longer fits the record's types.
  ObjectStore::Save(blueprint.id, Json::Parse(text));

  const BlueprintRuntimeData read = RuntimeDatabase::GetBlueprintRuntimeData(config, "7");
  EXPECT_EQ(read.configId, config);
  EXPECT_EQ(read.GetRowData("Body")->materialDisplayData, blueprint.GetRowData("Body")->materialDisplayData);
  EXPECT_EQ(read.GetRowData("WheelHub_0")->materialDisplayData, factory.GetRowData("WheelHub_0")->materialDisplayData);
  EXPECT_EQ(read.tireDisplayDatas[0], factory.tireDisplayDatas[0]);
  EXPECT_EQ(read.tireDisplayDatas[1].thickness, 20);
  ASSERT_EQ(read.decalStoreData->rowDatas.size(), 2u);
  EXPECT_EQ(read.decalStoreData->rowDatas[0], blueprint.decalStoreData->rowDatas[0]);
  EXPECT_EQ(read.decalStoreData->rowDatas[1].decalId, "far");
  // A decal with an impossible position keeps its id and gets the default position; it is not
  // dropped.
  EXPECT_EQ(read.decalStoreData->rowDatas[1].position, Vec3());
  // Each replaced value must be named in the log.
  for (const char* field : {"configId", ".colors", "tireDisplayDatas[0].thickness", "rowDatas[1].position", "mirror"})
    EXPECT_TRUE(log.Contains(field)) << field;
}

TEST_F(CatalogueTest, AnAssemblyRecordSharesTheRowsOfItsRuntimeRecordUntilOneIsReplaced) {
  BlueprintRuntimeData runtime = RuntimeDatabase::GetBlueprintRuntimeData(StarterConfig().ID(), "0");
  BlueprintCombineData combined;
  // Init shares the rows, tyres and decals instead of copying them, so the writes below show
  // through from either side.
  combined.Init(runtime);
  runtime.GetRowData("Body")->materialDisplayData.colors = {{0.1f, 0.2f, 0.3f, 1}};
  runtime.tireDisplayDatas[0].thickness = 12;
  combined.decalStoreData->rowDatas = {{.decalId = "x"}};
  EXPECT_EQ(combined.GetRowData("Body")->materialDisplayData, runtime.GetRowData("Body")->materialDisplayData);
  EXPECT_EQ(combined.tireDisplayDatas[0].thickness, 12);
  EXPECT_EQ(runtime.decalStoreData, combined.decalStoreData);

  const BlueprintCombineData copy = combined;  // a copy is a record of its own
  runtime.itemBlueprintRowDatas = std::vector<BlueprintRuntimeRowData>();
  EXPECT_NE(combined.GetRowData("Body"), nullptr) << "a replaced list is the runtime record's alone";
  runtime.tireDisplayDatas[0].thickness = 13;
  // The copy was taken at 12, and the later 13 written through the runtime record must not reach
  // it.
  EXPECT_EQ(copy.tireDisplayDatas[0].thickness, 12);
}

TEST_F(CatalogueTest, OnlyAnUnownedAffordableCarIsMarkedNew) {
  const CarConfig& config = *CarConfig::Instance();
  CarData& cheapest = *config.carList[1];
  // One short of the price of carList[1] marks nothing, which also shows that no unowned car costs
  // less.
  PlayerDataManager::SetMoney(cheapest.money - 1);
  EXPECT_FALSE(config.GetCarNewRadPoint());

  PlayerDataManager::SetMoney(cheapest.money);
  EXPECT_TRUE(config.GetCarIdNewRadPoint(cheapest.id));
  EXPECT_TRUE(config.GetCarTypeNewRadPoint(cheapest.type));
  EXPECT_FALSE(config.GetCarTypeNewRadPoint(CarType::ChaoPao));

  // Buying takes the mark away although the money still suffices.
  cheapest.SetHaveBuy(true);
  EXPECT_FALSE(config.GetCarNewRadPoint());
}

TEST_F(CatalogueTest, StaleOrBrokenPreferencesFallBack) {
  DataManager::SetSelectCarID("a car that is gone");
  EXPECT_EQ(CarConfig::CarData().get(), &Starter());
  // Not a whole colour, so the reader must fall back to the car's default.
  Prefs::SetString("carColor" + Starter().id, "1:0");
  EXPECT_EQ(Starter().carColor(), Starter().carDefaultColor);
}

TEST_F(WorldTest, AnAssetLinkKeepsWhatItLoadedOnlyWhenItCaches) {
  Resources::Register("Thing", [](GameObject&) {});
  AssetLink link("Thing", true);
  const auto first = link.Asset<Prefab>();
  // The path now leads nowhere, so whatever still comes back must be the cached prefab.
  link.SetPath("Nothing");
  EXPECT_EQ(link.Asset<Prefab>(), first);
  // The cached asset is a prefab, so asking for another type gives nothing.
  EXPECT_FALSE(link.Asset<Database>());
  // A clone takes the path but not the cached asset, and so finds nothing.
  EXPECT_FALSE(link.Clone().Asset<Prefab>());
  // Turning caching off also lets go of what was already kept.
  link.SetCachesReference(false);
  EXPECT_FALSE(link.Asset<Prefab>());
}

}  // namespace
}  // namespace carbox
