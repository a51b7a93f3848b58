/*
 * Builds cars from blueprints and checks the parts, paint, tyres, layer and place they end up
 * with. Locally made blueprints reach a car either through Assemble, which hands one straight to
 * ItemCombineFactory, or through Store followed by BuildPlayerCar, which reads the saved record.
 * Receive plays the part of a peer and builds from JSON text. Mounted parts are compared by
 * template name and paint by the colour or texture on the target material. Building spreads over
 * several frames, so the tests on placing and layers step the world between their checks.
 */
#include "engine/driving/driving_settings.h"
#include "engine/driving/vehicle_controller.h"
#include "engine/render/texture.h"
#include "foundation/utility/layer_enum.h"
#include "painting/decals/paintable_texture.h"
#include "painting/decals/decal_manager.h"
#include "painting/schemes/car_painting_data.h"
#include "painting/schemes/painting_manager.h"
#include "support/garage_test.h"
#include "vehicle/assembly/wheel_parts.h"
#include "vehicle/player/player_controller.h"

namespace carbox {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

class AssemblyTest : public GarageTest {
 protected:
  // Reads the starter car's layout, so the number fits cars built from that layout.
  static int SlotOf(std::string_view row) { return StarterConfig().GetRowData(row)->slotName; }
  // Takes the first paintable texture as the body's, so it depends on the body coming first in
  // that list.
  static MaterialPtr BodyPaint(const BaseCar& car) {
    return car.materialController.paintableTextures.front()->TargetMaterial();
  }
  static MaterialPtr HoodPaint(const BaseCar& car) {
    return car.GetSlot(SlotOf("Hood"))->Object().GetInChildren<PaintableTexture>()->TargetMaterial();
  }
  static BaseCar& Assemble(const BlueprintRuntimeData& blueprint, Vec3 position) {
    const auto data = BlueprintCombineData().Init(blueprint);
    return *ItemCombineFactory::Instance()->Create(data, false, position, kIdentity, false)->Get<BaseCar>();
  }
  // The body prefab is the starter's whatever the JSON says, which is why broken text can still
  // give a complete starter car.
  static BaseCar& Receive(std::string_view json) {
    GameObject& body = *StarterConfig().GetRowData("Body")->itemEntity->GetPrefab();
    return *ItemCombineFactory::Instance()->CreateRemote(body, json).Get<BaseCar>();
  }
};

TEST_F(AssemblyTest, EveryCarComesToRestAsModelledOnFourOutwardFacingWheels) {
  for (const auto& data : content::CatalogueCars()) {
    SCOPED_TRACE(data->id);
    // Set down 0.2 above the ground at x = 10, so that a body modelled at the wrong height would
    // settle away from y = 0.
    const BaseCar& car =
        *PaintingCarCreater::Instance()->CreateCar(*data, false, {10, 0.2f, 0}, kIdentity)->Get<BaseCar>();
    RunFor(2.5f);
    EXPECT_THAT(car.Object().Position(), IsNear(Vec3(10, 0, 0), 0.05f));
    EXPECT_EQ(ActiveVehicle::Player(), car.controller.Get());
    EXPECT_EQ(car.controller->allWheelColliders.size(), 4u);
    EXPECT_EQ(car.Object().Layer(), LayerEnum::DrivenCar);
    for (const AxeData& axle : car.axeDatas) {
      EXPECT_GE(axle.wheelReferences.size(), 4u);
      // Positive when the model's right side points away from the car's middle. A left wheel at x
      // = 9.2 facing outward gives -1 * (9.2 - 10) = 0.8, while one turned inward gives -0.8 and
      // fails.
      for (const auto& part : axle.wheelReferences)
        EXPECT_GT(part->model->Right().x * (part->model->Position().x - 10), 0.5f);
    }
  }
}

// Cars wait at the origin, the first of them kinematic, and are then put in their places in turn.
// The second is destroyed while waiting, and the third is still at the origin after 1.5 s, so the
// gap in the queue is not closed up.
TEST_F(AssemblyTest, CarsLeaveTheOriginOneAtATimeAndADestroyedOneStillTakesItsTurn) {
  const auto isAt = [](const BaseCar& car, float x) { return std::abs(car.Object().Position().x - x) < 0.1f; };
  const BaseCar& first = Assemble(FactoryBlueprint(), {10, 0, 0});
  DestroyNow(Assemble(FactoryBlueprint(), {20, 0, 0}).Object());
  const BaseCar& third = Assemble(FactoryBlueprint(), {30, 0, 0});

  RunFor(0.15f);
  EXPECT_TRUE(isAt(first, 0) && first.rb->IsKinematic());
  RunFor(0.1f);
  EXPECT_TRUE(isAt(first, 10) && !first.rb->IsKinematic());
  RunFor(1.25f);
  EXPECT_TRUE(isAt(third, 0));
  // The wheels of a waiting car are switched off as well as its body being held.
  EXPECT_FALSE(third.controller->allWheelColliders.front()->Object().ActiveSelf());
  RunFor(0.2f);
  EXPECT_TRUE(isAt(third, 30));
}

// The working copy is taken before the edited blueprint is stored, so it still holds the factory
// hood. The first car therefore shows the old hood with the new colours, and recreating the car
// brings in the stored hood and tyre thickness.
TEST_F(AssemblyTest, PartsComeFromTheWorkingCopyAndPaintFromTheStoreUntilTheCarIsRecreated) {
  Starter().PaintingData();  // what is tried on in this run stays on until the cart
  BlueprintRuntimeData edited = FactoryBlueprint();
  edited.GetRowData("Hood")->itemEntityId = DearPart("Hood").ID();
  edited.GetRowData("Hood")->materialDisplayData.colors = {kBlue};
  edited.GetRowData("Body")->materialDisplayData.colors = {kRed};
  edited.tireDisplayDatas[1].thickness = 80;
  Store(edited);

  const Ref<BaseCar> before = BuildPlayerCar();
  EXPECT_NE(Mounted(*before, SlotOf("Hood")), TemplateName(DearPart("Hood")));
  EXPECT_EQ(BodyPaint(*before)->MainColor(), kRed);
  EXPECT_EQ(HoodPaint(*before)->MainColor(), kBlue);

  PaintingManager::Instance()->RequestRecreateCar();
  const BaseCar& after = *PaintingManager::Instance()->currentCar;
  // Recreating destroys the old car, which empties the Ref. A plain reference would dangle here.
  EXPECT_FALSE(before);
  EXPECT_EQ(Mounted(after, SlotOf("Hood")), TemplateName(DearPart("Hood")));
  EXPECT_EQ(after.GetTireThickness(1), 80);
  EXPECT_EQ(&PlayerController::Instance()->Object(), &after.Object());
}

TEST_F(AssemblyTest, RepaintingKeepsDecalsAndAPartKeepsTheWrap) {
  BaseCar& car = BuildPlayerCar();
  // Two separate textures of one pixel each: the checks compare which texture is set, not what it
  // shows.
  const TexturePtr decals = Texture::Create(Bitmap(1, 1)), wrap = Texture::Create(Bitmap(1, 1));
  HoodPaint(car)->SetTexture("_DecalTex", decals).SetTexture("_DiffuseTex", wrap);

  // Painting a single category changes its colour but leaves the wrap in place. Painting the whole
  // car, further down, drops the wrap and keeps the decals.
  car.materialController.SetItemMaterial(*Catalogue().GetItemCategory("Hood"), {.colors = {kBlue}});
  EXPECT_EQ(HoodPaint(car)->GetTexture("_DiffuseTex"), wrap);
  EXPECT_NE(BodyPaint(car)->MainColor(), kBlue);

  car.materialController.SetMaterial({.colors = {kRed}});
  EXPECT_EQ(HoodPaint(car)->MainColor(), kRed);
  EXPECT_EQ(HoodPaint(car)->GetTexture("_DecalTex"), decals);
  EXPECT_NE(HoodPaint(car)->GetTexture("_DiffuseTex"), wrap);
  // The material that a default record resolves to must not turn red, or painting one car would
  // colour others that use it.
  EXPECT_NE(MaterialDisplayData().MaterialData()->material->MainColor(), kRed);
}

TEST_F(AssemblyTest, APeersCarIsPaintedAsSentAndDoesNotBecomeThePlayers) {
  const BaseCar& own = BuildPlayerCar();
  BlueprintRuntimeData sent = FactoryBlueprint();
  sent.GetRowData("Body")->materialDisplayData.colors = {kBlue};
  sent.GetRowData("Tail")->itemEntityId = DearPart("Tail").ID();

  const BaseCar& peer = Receive(BlueprintCombineData().Init(sent).ToJson());
  EXPECT_EQ(BodyPaint(peer)->MainColor(), kBlue);
  EXPECT_EQ(Mounted(peer, SlotOf("Tail")), TemplateName(DearPart("Tail")));
  // The peer's car was built last, yet the player's own car remains the active one.
  EXPECT_EQ(ActiveVehicle::Player(), own.controller.Get());
}

// Each case spoils one thing in an otherwise good blueprint, or replaces the whole text. The
// outcome must be a starter car with its factory hood, a mounted tyre and the default body colour,
// without an exception reaching the test.
TEST_F(AssemblyTest, WhateverIsWrongWithAPeersBlueprintBecomesTheFactorys) {
  const auto spoiled = [](auto spoil) {
    auto data = BlueprintCombineData().Init(FactoryBlueprint());
    spoil(data);
    return data.ToJson();
  };
  const CarData& other = *content::CatalogueCars().back();
  const std::string cases[] = {
      "",
      "[1, 2]",
      R"({"itemBlueprintRowDatas": [{"id": 5}]})",
      "{}",
      spoiled([](auto& data) { data.GetRowData("Hood")->itemEntityId = "gone"; }),
      spoiled([](auto& data) { data.GetRowData("Hood")->itemEntityId = data.GetRowData("Body")->itemEntityId; }),
      spoiled([&](auto& data) { data.GetRowData("Hood")->itemEntityId = DearPart("Hood", other).ID(); }),
      spoiled([](auto& data) { data.GetRowData("Hood")->slotName = data.GetRowData("Tire_0")->slotName = 2147483647; }),
      spoiled([](auto& data) {
        data.GetRowData("Body")->materialDisplayData = {"gone", "gone", {}};
      }),
      spoiled([](auto& data) { data.tireDisplayDatas = std::vector<TireDisplayData>{{1e30f}}; }),
      spoiled(
          [&](auto& data) { data.blueprintConfigId = data.itemBlueprintCategoryId = content::BlueprintId(other.id); }),
      spoiled([](auto& data) { data.decalStoreData->rowDatas = {{.decalId = "gone"}}; }),
  };
  // The loop variable refers into the array, so subtracting the array's start gives the index of
  // the failing case.
  for (const std::string& json : cases) {
    SCOPED_TRACE(&json - cases);
    const BaseCar& car = Receive(json);
    Step();
    EXPECT_EQ(car.ConfigId, StarterConfig().ID());
    EXPECT_EQ(Mounted(car, SlotOf("Hood")), TemplateName(*StarterConfig().GetRowData("Hood")->itemEntity));
    EXPECT_NE(Mounted(car, SlotOf("Tire_0")), "");
    EXPECT_LE(car.GetTireThickness(0), 100);
    EXPECT_EQ(BodyPaint(car)->MainColor(), Starter().carDefaultColor);
    // Removed before the next case, so that the peers' cars do not pile up in one spot.
    DestroyNow(car.Object());
  }
}

// The lost body and hub are replaced while the chosen hood stays: one bad row does not throw away
// the rest of the save.
TEST_F(AssemblyTest, ASaveWithVanishedItemsStillBuildsItsOtherChoices) {
  BlueprintRuntimeData old = FactoryBlueprint("0");
  old.GetRowData("Body")->itemEntityId = old.GetRowData("WheelHub_1")->itemEntityId = "gone";
  old.GetRowData("Hood")->itemEntityId = DearPart("Hood").ID();
  Store(old);

  const BaseCar& car = BuildPlayerCar();
  EXPECT_NE(Mounted(car, SlotOf("WheelHub_1")), "");
  EXPECT_EQ(Mounted(car, SlotOf("Hood")), TemplateName(DearPart("Hood")));
  EXPECT_TRUE(log.Contains("row WheelHub_1 cannot have \"gone\""));
}

TEST_F(AssemblyTest, AStockCarDrivesAndItsCalipersStayStill) {
  // Turned 90 degrees, the car drives along x. It starts at 5 and has 12 * 0.2 = 2.4 s to pass 9.
  const BaseCar& car = *Instantiate(Starter().prefab(), {5, 0, 0}, Euler(0, 90, 0)).Get<BaseCar>();
  car.controller->externalController = true;
  car.controller->inputs.throttle = 1;
  for (int i = 0; i < 12; ++i) {
    RunFor(0.2f);
    // Calipers 0 and 1 sit in slots 2 and 12, and 7 and 17 lie five further on. One that spun with
    // its wheel would soon lean more than 10 degrees from the car's up axis.
    for (const int slot : {2, 7, 12, 17}) EXPECT_LT(Angle(car.GetSlot(slot)->Object().Up(), car.Object().Up()), 10);
  }
  EXPECT_GT(car.Object().Position().x, 9);
}

TEST_F(AssemblyTest, ACarJoinsTheDrivenLayerOnlyAfterThePainterAndTakesNoLayersFromTheCarBefore) {
  BlueprintRuntimeData stickered = FactoryBlueprint();
  stickered.decalStoreData->rowDatas = {{.decalId = Catalogue().stickerDatas.front()->ID(), .position = {0, 1, 0}}};
  Store(stickered);
  const Ref<BaseCar> first = BuildPlayerCar();
  // Checks, then steps, twice over. The car is thus outside the driven layer at the start and
  // after one frame, and inside it after the second.
  for (int frame = 0; frame < 2; ++frame, Step()) EXPECT_NE(first->Object().Layer(), LayerEnum::DrivenCar);
  EXPECT_EQ(first->Object().Layer(), LayerEnum::DrivenCar);
  EXPECT_EQ(DecalManager::Instance()->commandManager.commands.size(), 1u);

  Store(FactoryBlueprint());
  // The new car has no stickers, so a command left in the list could only have come from the car
  // before.
  PaintingManager::Instance()->RequestRecreateCar();
  EXPECT_FALSE(first);
  EXPECT_TRUE(DecalManager::Instance()->commandManager.commands.empty());
}

}  // namespace
}  // namespace carbox
