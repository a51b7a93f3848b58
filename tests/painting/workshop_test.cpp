/*
 * Covers the drawing of cards on bare data, and then the workshop and painting screens of the menu
 * as a player would use them. The fixtures load the menu, open the refit hub and, for the painting
 * tests, go on to the painting screen. Tests call the handlers of buttons and sliders directly,
 * let time run where a result takes frames, and compare the panels with what is stored: equipped
 * parts, blueprints, keys and preferences. Panels, car and wallet are reached through singletons
 * and static calls, so the order of steps within a test matters.
 */
#include <gmock/gmock.h>

#include "content/content.h"
#include "engine/core/scenes.h"
#include "engine/driving/wheel_collider.h"
#include "engine/math/random.h"
#include "engine/render/material.h"
#include "engine/store/prefs.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/wallet/player_data_manager.h"
#include "modes/menus/main_panel.h"
#include "painting/cards/painting_card_manager.h"
#include "painting/decals/decal_manager.h"
#include "painting/refit/car_engine_panel.h"
#include "painting/refit/car_refit_panel.h"
#include "painting/refit/car_tuning_panels.h"
#include "painting/refit/truck_factory_color_pane.h"
#include "painting/schemes/painting_manager.h"
#include "painting/screen/painting_panes.h"
#include "support/world_test.h"
#include "vehicle/assembly/base_car.h"
#include "vehicle/catalogue/car_data.h"
#include "vehicle/catalogue/database.h"
#include "vehicle/showroom/car_show_create.h"
#include "vehicle/tuning/modification_controller.h"

namespace carbox {
namespace {

// ---- Cards, without a scene

TEST(PaintingCards, DrawsFollowTheWeightsOfTheBoxAndNeverGiveACardOfAnotherBox) {
  const auto box = std::make_shared<PaintingCardBoxData>();
  const auto other = std::make_shared<PaintingCardBoxData>();
  std::vector<std::shared_ptr<PaintingCardData>> cards;
  // Within the box the weights add up to 4, so the cards should come up in 1/4, 1/4 and 1/2 of the
  // draws. The weight of 5 belongs to the other box and must not enter the sum.
  for (const auto& [boxData, weight] : {std::pair{box, 1.f}, {box, 1.f}, {box, 2.f}, {other, 5.f}}) {
    auto& card = *cards.emplace_back(std::make_shared<PaintingCardData>());
    card.boxProbabilitieList.push_back({boxData, weight});
  }
  // A fixed seed gives the same draws on each run, so the margins below cannot fail by chance.
  Random random(7);
  std::map<PaintingCardData*, int> drawn;
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) ++drawn[PaintingCardManager::GetRandomCardData(cards, *box, random).get()];
  EXPECT_NEAR(drawn[cards[2].get()], kDraws / 2.0, kDraws / 20.0);
  EXPECT_NEAR(drawn[cards[0].get()], kDraws / 4.0, kDraws / 20.0);
  // count looks without inserting, where the index operator would add an entry for the card.
  EXPECT_EQ(drawn.count(cards[3].get()), 0u);

  // No card names this box, so there is nothing to draw from and the result is null.
  const PaintingCardBoxData empty;
  EXPECT_EQ(PaintingCardManager::GetRandomCardData(cards, empty, random), nullptr);
}

TEST(PaintingCards, AStoredFreeTimeThatIsNoWholeNumberReadsAsZero) {
  // The whole text must be a number: "12:00" does not pass as 12. A negative one is kept, and one
  // too long for 64 bits gives 0, not the largest value.
  const std::pair<const char*, int64_t> kCases[] = {
      {"1767225600", 1767225600}, {"0", 0}, {"", 0}, {"soon", 0}, {"12:00", 0}, {"-5", -5},
      {"99999999999999999999", 0}};
  for (const auto& [text, value] : kCases) EXPECT_EQ(ParseStoredTime(text), value) << '"' << text << '"';
}

// ---- The workshop in the menu

class Workshop : public WorldTest {
 protected:
  Workshop() {
    Prefs::SetInt("HavePrivacty", 1);
    content::RegisterContent();
    Scenes::Load("MenuScene");
    RunFor(1.5f);
    MenuCanvas::Instance()->mainPanel->onShowRefiPanel();
    RunFor(0.2f);
  }

  static CarRefitPanel& Hub() { return *CarRefitPanel::OfMenu(); }
  static ModificationController& Tuning() { return *CarShowCreate::Instance()->curCarDataConfig(); }
  static BaseCar& Car() { return *PaintingManager::Instance()->currentCar; }
  static std::string CarId() { return CarShowCreate::Instance()->CurrentCarData()->id; }
  static const Assets<CarRefitData>& Parts() { return CarEningConfig::Instance()->carEningList; }
  static std::shared_ptr<CarRefitData> Part(std::string_view id) {
    // The id must be in the list, since the result of the search is dereferenced as it is. The
    // pointer leads to the list's own part, so equipping it is seen by the panels.
    return *std::ranges::find(Parts(), id, &CarRefitData::id);
  }
};

TEST_F(Workshop, APreviewReplacesTheEquippedPartOfItsTypeAndNeverOverrunsItsSlots) {
  // More equipped parts than there are slots: the selected part still has one.
  Assets<CarRefitData> many;
  for (int i = 0; i < 30; ++i) {
    // Copies with ids of their own, so that equipping them leaves the catalogue's turbines alone.
    auto& turbine = *many.emplace_back(std::make_shared<CarRefitData>(*Part("Turbine1")));
    turbine.id = fmt::format("Turbine{}", 100 + i);
    turbine.SetAddEquip(CarId(), true);
  }
  // The selected part comes last, behind thirty equipped ones, where it would be the first to miss
  // out on a slot.
  many.push_back(Part("Engine2"));
  const auto preview = CarEnginePanel::Preview(many, CarId(), Tuning(), Part("Engine2").get());
  // The last entry of the preview must be the selected part's own upgrade.
  EXPECT_EQ(preview.back().torque, Part("Engine2")->getUpGradeData(Tuning()).torque);

  Hub().onShowEngPanel();
  CarEnginePanel& parts = *Hub().engPanel;
  // The first engine is equipped and the second only selected. As both are of one type, the
  // preview must count the second in place of the first, not on top of it.
  Part("Engine1")->SetAddEquip(CarId(), true);
  parts.onSelectBtn(0);
  parts.onSelectItem(Part("Engine2"), *parts.itemList[1]);
  const float withSecond = Tuning().upgradedData.torque;
  // If the first engine had still been counted, taking it off would change the torque.
  Part("Engine1")->SetAddEquip(CarId(), false);
  parts.onRefresh();
  EXPECT_FLOAT_EQ(Tuning().upgradedData.torque, withSecond);  // the same as without the first engine

  // Refreshed again and again, the figures stay put.
  for (int i = 0; i < 3; ++i) parts.onRefresh();
  EXPECT_FLOAT_EQ(Tuning().upgradedData.torque, withSecond);
}

TEST_F(Workshop, ResetUnequipsOnlyItsTabAndClearsTheMarks) {
  Part("Engine1")->SetAddEquip(CarId(), true);
  Part("Turbine1")->SetAddEquip(CarId(), true);
  Hub().onShowEngPanel();
  CarEnginePanel& parts = *Hub().engPanel;
  parts.onSelectBtn(0);
  ASSERT_TRUE(parts.itemList[0]->equipState->ActiveSelf());
  // Only the tab opened above, the engines, is reset; the turbine belongs to another and stays
  // equipped.
  parts.onChongZhi();
  EXPECT_FALSE(parts.itemList[0]->equipState->ActiveSelf());
  EXPECT_FALSE(Part("Engine1")->GetAddEquip(CarId()));
  EXPECT_TRUE(Part("Turbine1")->GetAddEquip(CarId()));
}

TEST_F(Workshop, CamberTiltsTheWheelsOfTheCarOnShowAsTheSliderMoves) {
  Hub().onShowSuspPanel();
  RunFor(0.1f);
  CarSuspensionPanel& suspension = *Hub().suspPanel;
  const auto wheels = Car().Object().GetAllInChildren<WheelCollider>();
  ASSERT_FALSE(wheels.empty());
  // The wheel's own up direction in the world, so the angle between two readings is the change of
  // camber.
  const auto tilt = [&] { return wheels.front()->WorldPose().rotation * kUp; };
  // Starting from 0 makes the tilt measured below the full 10 degrees, whatever the slider showed
  // before. Time has to run after each change for the wheels to follow.
  suspension.sld[4]->SetValue(0);
  RunFor(0.2f);
  const Vec3 upright = tilt();
  suspension.sld[4]->SetValue(10);
  RunFor(0.2f);
  // Rounding can push the dot product slightly past 1, where acos would give no number, hence the
  // clamp.
  EXPECT_NEAR(glm::degrees(std::acos(std::clamp(glm::dot(upright, tilt()), -1.f, 1.f))), 10, 1.5f);
  // The numbering differs: slider 4 belongs to section 3.
  EXPECT_TRUE(suspension.groups[3]->ActiveSelf());
  EXPECT_FALSE(suspension.groups[1]->ActiveSelf());  // only the camber's section while it moves
}

TEST_F(Workshop, TheCentreOfMassReturnsToItsSavedPlaceWhenTheViewClosesUnsaved) {
  Hub().onShowCogPanel();
  CarCogPanel& balance = *Hub().cogPanel;
  const float start = Tuning().data.comZ;
  // The first value goes to comZ at once, as a preview that is not saved yet.
  balance.onChangeValue(0.8f, 0.3f);
  EXPECT_FLOAT_EQ(Tuning().data.comZ, 0.8f);
  balance.onChangeValue(0.1f, 0.5f);  // the very edge changes nothing
  EXPECT_FLOAT_EQ(Tuning().data.comZ, 0.8f);
  // Closing without saving brings back the value from before the first change.
  balance.onClose();
  EXPECT_FLOAT_EQ(Tuning().data.comZ, start);
}

TEST_F(Workshop, WithoutATrimToColourTheColourPaneChargesNothing) {
  PlayerDataManager::SetKey(3);
  Hub().onShowColor();
  TruckFactoryColorPane& colours = *Hub().colorPane;
  // A copy, so that the catalogue's car keeps its material. The id is the same, so both halves of
  // the test look at the same preference.
  auto bare = std::make_shared<CarData>(*colours.truckData);
  bare->colorMaterial = nullptr;
  colours.truckData = bare;
  colours.ColorChange(Color{1, 0, 0});
  colours.BuyButton();
  EXPECT_EQ(PlayerDataManager::Key(), 3);
  EXPECT_FALSE(Prefs::Has("carColor" + bare->id));

  // Opening the pane again brings back the car's own data in place of the bare copy, and the same
  // steps now cost one key and store the colour.
  Hub().onShowColor();
  colours.ColorChange(Color{1, 0, 0});
  colours.BuyButton();
  EXPECT_EQ(PlayerDataManager::Key(), 2);
  EXPECT_TRUE(Prefs::Has("carColor" + bare->id));
}

TEST_F(Workshop, ShortOfKeysThePaneStaysOpenWithItsPreviewAndTheMenuStaysHidden) {
  constexpr Color kPreview{0.9f, 0.2f, 0.1f};
  PlayerDataManager::SetKey(0);
  Hub().onShowColor();
  TruckFactoryColorPane& colours = *Hub().colorPane;
  // Taken before the change, because the preview goes to the material alone and must leave this
  // value as it is.
  const Color stored = colours.truckData->carColor();
  colours.ColorChange(kPreview);
  colours.BuyButton();
  RunFor(0.2f);
  EXPECT_TRUE(colours.Object().ActiveInHierarchy());
  EXPECT_FALSE(MenuCanvas::Instance()->mainPanel->mainGo->ActiveSelf());
  EXPECT_EQ(colours.truckData->GetColorMaterial()->MainColor(), kPreview);
  EXPECT_EQ(colours.truckData->carColor(), stored);

  // Giving up the preview puts the stored colour back on the material.
  colours.onClose();
  EXPECT_EQ(colours.truckData->GetColorMaterial()->MainColor(), stored);
}

class PaintingScreen : public Workshop {
 protected:
  // The base class has already opened the refit hub by now, so painting is entered from there, and
  // the screen gets half a second to appear.
  PaintingScreen() {
    MenuCanvas::Instance()->mainPanel->PaintingButton();
    RunFor(0.5f);
  }
  static PaintingSystemPanel& Screen() { return *PaintingSystemPanel::Instance(); }
  static BlueprintRuntimeData Stored() { return Car().BlueprintRuntimeData(); }
};

TEST_F(PaintingScreen, SavingEveryColourBeforeAnyPickKeepsTheColourOnShow) {
  constexpr Color kRed{0.8f, 0.1f, 0.1f};
  // Only the body's row turns red, so finding red in the other rows later shows that it was copied
  // to them.
  StoreCarOnShow(
      [&](BlueprintRuntimeData& blueprint) { blueprint.GetRowData("Body")->materialDisplayData.colors[0] = kRed; });
  Screen().SelectPart(FocusPartType::BodyColor);
  // No colour has been picked, so the pane must take the one the body shows and not a default of
  // its own.
  Screen().downPane->colorPane->SaveToAllBody();
  for (const BlueprintRuntimeRowData& row : Stored().itemBlueprintRowDatas)
    EXPECT_EQ(row.materialDisplayData.colors[0], kRed) << row.id;
}

TEST_F(PaintingScreen, AnEmptyListAndADecalOfNoSizeAreHarmless) {
  // Set directly, because SelectPart would choose a page by itself. The item page is thus opened
  // for a part that has nothing to list.
  Screen().partType = FocusPartType::LightFront;  // no part of the car that can be changed
  Screen().SetPage(PaintPageType::ItemEntity);
  PaintingItemListPane& list = *Screen().downPane->itemListPane;
  EXPECT_TRUE(list.unitList.empty());
  // Neither the first index of an empty list nor an unknown category may select anything.
  list.SelectItem(0);
  list.SetListCategory("Nothing");
  EXPECT_EQ(list.currentItem.Get(), nullptr);

  Screen().SetPage(PaintPageType::Sticker);
  RunFor(0.2f);
  DecalManager& decals = *DecalManager::Instance();
  decals.AddDecal(Catalogue().stickerDatas.front());
  // Frames run with this size before and after Apply, so the painting meets a decal of no extent
  // both while it is edited and once it is laid down. Its row must survive with size 0.
  decals.currentSize = 0;
  RunFor(0.3f);
  decals.Apply();
  RunFor(0.1f);
  ASSERT_EQ(Stored().decalStoreData->rowDatas.size(), 1u);
  EXPECT_EQ(Stored().decalStoreData->rowDatas[0].decalSize, 0);
}

TEST_F(PaintingScreen, TheTabsAndPagesFollowThePickedPart) {
  const auto tabs = [&] {
    std::vector<std::string> names;
    for (const auto& tab : Screen().downPane->typeTipPane->tipList)
      if (tab->Object().ActiveSelf()) names.push_back(tab->selectText->GetText());
    return names;
  };
  EXPECT_EQ(Screen().pageType, PaintPageType::ExteriorSelect);
  EXPECT_THAT(tabs(), testing::ElementsAre("方案"));
  Screen().SelectPart(FocusPartType::Trunk);
  EXPECT_EQ(Screen().pageType, PaintPageType::ItemEntity);
  EXPECT_THAT(tabs(), testing::ElementsAre("尾翼"));
  Screen().SelectPart(FocusPartType::Door);
  EXPECT_THAT(tabs(), testing::ElementsAre("车门打开方式"));
  Screen().SelectPart(FocusPartType::GlassFB);
  EXPECT_EQ(Screen().pageType, PaintPageType::ItemEntity);  // no page of its own
  Screen().SelectPart(FocusPartType::WheelBack);
  // ElementsAre compares the order too, so both the choice of tabs and their sequence are fixed
  // here.
  EXPECT_THAT(tabs(), testing::ElementsAre("外胎", "轮毂", "卡钳"));
  Screen().SelectPart(FocusPartType::Body);
  EXPECT_THAT(tabs(), testing::ElementsAre("彩绘", "涂鸦", "贴纸"));
}

}  // namespace
}  // namespace carbox
