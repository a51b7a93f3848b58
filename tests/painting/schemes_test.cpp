/*
 * Checks how a car's painting schemes are saved, selected, deleted and read back, and how items
 * that are not paid for come off again. A test edits a copy of the blueprint on show, stores it as
 * the working copy and may save that as a scheme. AfterRestart then fills a new list from the same
 * store, so what it finds is what was written, not what was in memory. The last two tests take
 * unpaid items off by an explicit call and by that loading.
 */
#include "engine/store/object_store.h"
#include "painting/decals/decal_manager.h"
#include "painting/schemes/car_painting_data.h"
#include "painting/schemes/painting_manager.h"
#include "support/garage_test.h"

namespace carbox {
namespace {

using testing::ElementsAre;

class SchemesTest : public GarageTest {
 protected:
  SchemesTest() { BuildPlayerCar(); }

  static BlueprintRuntimeData OnShow() { return PaintingManager::Instance()->currentCar->BlueprintRuntimeData(); }
  /// Tyre thickness tells the schemes apart.
  void SaveAsNew(std::string name, float thickness) {
    // This is a copy, so the edit counts only once it is stored, and that must come before
    // SaveCurrentAsNew, which saves the working copy.
    BlueprintRuntimeData edited = OnShow();
    edited.tireDisplayDatas[0].thickness = thickness;
    Store(edited);
    schemes.SaveCurrentAsNew(std::move(name));
  }
  static CarPaintingData AfterRestart() {
    CarPaintingData loaded;
    // Init reads the stored list and selection into the new object. It also takes unpaid items off
    // the car on show, which the last test relies on.
    loaded.Init(Starter().id, Starter().vehicleData);
    return loaded;
  }
  static std::vector<std::string> Names(CarPaintingData list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.unitListCount(); ++i) names.push_back(list.UnitList(i)->ShowName());
    return names;
  }
  template <class T>
  static void AddPriced(Assets<T> Database::*table, const std::string& id) {
    // The member pointer picks the table. With a price of 1 the item counts as unpaid until it is
    // unlocked under this id.
    auto& item = *((*PaintingManager::Instance()->database).*table).emplace_back(std::make_shared<T>());
    item.name = id;
    item.price = 1;
  }

  // Bound before the constructor's body builds the car, so the starter must exist by then. Being a
  // reference, it works on the starter's own list.
  CarPaintingData& schemes = Starter().PaintingData();
};

TEST_F(SchemesTest, StoredSchemesOfAnotherCarOrSlotAreThisCarsOwnAndABadFieldCostsOnlyItself) {
  SaveAsNew("a", 10);
  // The first entry claims another car, the working slot and the rank of default; the second has a
  // number for a name. Only the list is overwritten, so the blueprint saved above for "a" is still
  // there to be found.
  const Json stored = Json::Parse(R"([{"showName": "a", "configID": "Blueprint_other", "saveSlotId": "Current",
                                 "isDefault": true}, {"showName": 5}])");
  ObjectStore::Save("CarPaintingData" + Starter().id, stored);
  CarPaintingData loaded = AfterRestart();
  EXPECT_THAT(Names(loaded), ElementsAre("默认", "a", "空"));
  const CarPaintingUnitData& mine = *loaded.UnitList(1);
  // Those claims are replaced by this car's configuration and the first custom slot, and the log
  // names the foreign blueprint.
  EXPECT_EQ(std::tuple(mine.configID, mine.saveSlotId, mine.isDefault),
            std::tuple(StarterConfig().ID(), std::string("CustomID0"), false));
  EXPECT_EQ(loaded.UnitList(1)->runtimeData()->tireDisplayDatas[0].thickness, 10);
  EXPECT_TRUE(log.Contains("Blueprint_other"));
}

TEST_F(SchemesTest, SchemesFillEmptySlotsAndKeepTheirBlueprintsWhenOneIsDeleted) {
  EXPECT_THAT(Names(schemes), ElementsAre("默认", "空"));
  SaveAsNew("a", 10);
  SaveAsNew("b", 20);
  SaveAsNew("c", 30);
  // Deleting "a" moves "b" and "c" down to 1 and 2, and the selection moves with "c" from 3 to 2.
  // Index 0 is the default scheme, which the next call leaves in place.
  schemes.DeleteData(1);
  schemes.DeleteData(0);

  CarPaintingData loaded = AfterRestart();
  EXPECT_THAT(Names(loaded), ElementsAre("默认", "b", "c"));
  EXPECT_EQ(loaded.currentSelectID(), 2);
  EXPECT_EQ(loaded.runtimeData.tireDisplayDatas[0].thickness, 30);
  // The working copy holds the content of "c" but keeps its own slot, so editing it does not touch
  // the saved scheme.
  EXPECT_EQ(loaded.runtimeData.saveSlotId, "Current");

  loaded.ResetCustomsID(1);
  EXPECT_EQ(PaintingManager::Instance()->currentCar->GetTireThickness(0), 20);
  // The selected scheme itself goes here: the selection falls back to the default, while the car
  // keeps the look of "b".
  loaded.DeleteData(1);
  EXPECT_EQ(loaded.currentSelectID(), 0);
  EXPECT_EQ(OnShow().tireDisplayDatas[0].thickness, 20);
}

TEST_F(SchemesTest, AStaleSelectionIsTheDefaultScheme) {
  // 1 is the empty slot, 9 lies past the end and -3 before the start.
  for (const int stale : {1, 9, -3}) {
    schemes.SetCurrentSelectID(stale);
    const CarPaintingData loaded = AfterRestart();
    EXPECT_EQ(loaded.currentSelectID(), 0);
    EXPECT_EQ(loaded.runtimeData.ToJson(), FactoryBlueprint().ToJson());
  }
}

TEST_F(SchemesTest, WhatIsNotPaidForComesOffAndTheRestStays) {
  AddPriced(&Database::wrapDatas, "wrap");
  AddPriced(&Database::materialDatas, "finish");
  AddPriced(&Database::decalDatas, "unpaid");
  AddPriced(&Database::stickerDatas, "paid");
  BlueprintRuntimeData tried = OnShow();
  tried.GetRowData("Body")->materialDisplayData = {"finish", "wrap"};
  tried.GetRowData("Hood")->itemEntityId = DearPart("Hood").ID();
  tried.GetRowData("Tail")->itemEntityId = DearPart("Tail").ID();
  // The third id is in no table of the catalogue.
  tried.decalStoreData->rowDatas = {{.decalId = "unpaid"}, {.decalId = "paid"}, {.decalId = "gone"}};
  Store(tried);
  DecalManager::Instance()->Deserialize(tried.decalStoreData);
  CarPaintingDataManager::SetItemIsUnlock("paid", true);
  CarPaintingDataManager::SetItemIsUnlock(DearPart("Tail").ID(), true);

  // Despite its name, this takes off what is not unlocked and keeps the rest.
  schemes.RemoveUnlockItem();
  RunFor(0.2f);
  BlueprintRuntimeData expected = FactoryBlueprint();
  // The row was stored without colours and comes back with a single white one, while finish and
  // wrap fall back to the factory's.
  expected.GetRowData("Body")->materialDisplayData.colors = {kWhite};
  expected.GetRowData("Tail")->itemEntityId = DearPart("Tail").ID();
  // A decal the catalogue does not know has no price to be owed, so its row stays.
  expected.decalStoreData->rowDatas = {{.decalId = "paid"}, {.decalId = "gone"}};
  EXPECT_EQ(OnShow().ToJson(), expected.ToJson());
  EXPECT_EQ(Mounted(*PaintingManager::Instance()->currentCar, expected.GetRowData("Tail")->slotName),
            TemplateName(DearPart("Tail")));
}

TEST_F(SchemesTest, WhatWasTriedOnWhenTheGameStoppedIsOffTheNextRunsCarsAndTheRestStays) {
  AddPriced(&Database::wrapDatas, "wrap");
  AddPriced(&Database::materialDatas, "finish");
  AddPriced(&Database::decalDatas, "unpaid");
  AddPriced(&Database::stickerDatas, "paid");
  BlueprintRuntimeData tried = OnShow();
  constexpr Color kRed{1, 0, 0, 1};  // free, and so kept
  tried.GetRowData("Body")->materialDisplayData = {"finish", "wrap", {kRed}};
  tried.GetRowData("Hood")->itemEntityId = DearPart("Hood").ID();
  tried.GetRowData("Tail")->itemEntityId = DearPart("Tail").ID();
  tried.decalStoreData->rowDatas = {{.decalId = "unpaid"}, {.decalId = "paid"}};
  Store(tried);
  CarPaintingDataManager::SetItemIsUnlock("paid", true);
  CarPaintingDataManager::SetItemIsUnlock(DearPart("Tail").ID(), true);

  // Called for its effect on the car on show; the list it returns is not needed.
  AfterRestart();
  BlueprintRuntimeData expected = FactoryBlueprint();
  expected.GetRowData("Body")->materialDisplayData.colors = {kRed};
  expected.GetRowData("Tail")->itemEntityId = DearPart("Tail").ID();
  expected.decalStoreData->rowDatas = {{.decalId = "paid"}};
  EXPECT_EQ(OnShow().ToJson(), expected.ToJson());
}

}  // namespace
}  // namespace carbox
