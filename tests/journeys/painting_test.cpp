#include <gmock/gmock.h>

#include <set>

#include "support/pilot.h"

namespace carbox {
namespace {

constexpr Vec2 kCentre{640, 360};
constexpr Vec2 kKnob = kCentre + Vec2(75, 75);
constexpr const char* kOnShow = "Blueprint_breeze_Current";

/// On the painting screen, past the first run's consent.
void OpenPainting(Player& player) {
  player.StorePref("HavePrivacty", 1);
  player.Tap("@PaintingButton", 30);
  player.Step(0.5f);
}

Json Layers(const Player& player) { return player.StoredObject(kOnShow)["decalStoreData"]["rowDatas"]; }

std::string BodyWrap(const Player& player) {
  for (const Json& row : player.StoredObject(kOnShow)["itemBlueprintRowDatas"].Items())
    if (row["id"].As<std::string>() == "Body") return row["materialDisplayData"]["wrapId"].As<std::string>();
  return "";
}

/// The middle of the `nth` visible control of that name, in pixels from the top left.
Vec2 CentreOf(Player& player, const std::string& name, size_t nth = 0) {
  const std::vector<Rect> found = player.ButtonsNamed(name);
  if (nth < found.size()) return found[nth].Center();
  ADD_FAILURE() << name << " is not on screen";
  return {};
}

/// The rectangle of the first visible control of that name: x, y from the top left, width, height, in pixels.
Json RectOf(Player& player, const std::string& name) {
  for (const Json& button : player.Run("buttons")["buttons"].Items())
    if (button["name"].As<std::string>() == name) return button["rect"];
  ADD_FAILURE() << name << " is not on screen";
  return Json::Parse("[0, 0, 0, 0]");
}

TEST(PaintingJourney, ALockedWrapShowsAtOnceIsRevertedWhenDeclinedAndPaidInCardsWhenAccepted) {
  Player player;
  OpenPainting(player);
  player.Tap("车身涂装");
  player.Tap("@WrapData_rally");
  EXPECT_EQ(BodyWrap(player), "WrapData_rally");

  player.Tap("@BackButton");
  player.Until("解锁外观");
  EXPECT_TRUE(player.Sees("x3"));
  player.Tap("@CancleButton");
  player.Step(0.5f);
  EXPECT_EQ(BodyWrap(player), "WrapData_none");
  EXPECT_TRUE(player.Sees("方案"));

  player.Tap("车身涂装");
  player.Tap("@WrapData_rally");
  player.Tap("@BackButton");
  player.Tap("全部解锁");
  player.Step(0.5f);
  EXPECT_EQ(BodyWrap(player), "WrapData_rally");
  EXPECT_EQ(player.Pref("PaintingCardDataSprayPaintcount").As<int>(), 10 - 3);
  EXPECT_EQ(player.Pref("WrapData_rallyIsUnlock").As<int>(), 1);

  // Paid for once, it is free from then on.
  player.Tap("车身涂装");
  player.Tap("@WrapData_none");
  player.Tap("@WrapData_rally");
  player.Tap("@BackButton");
  player.Step(0.5f);
  EXPECT_FALSE(player.Sees("解锁外观"));
  EXPECT_EQ(player.Pref("PaintingCardDataSprayPaintcount").As<int>(), 7);
}

TEST(PaintingJourney, TheCartKeepsOnlyTheLastWrapAndPaysNothingWhenTheCardsFallShort) {
  Player player;
  player.StorePref("PaintingCardDataSprayPaintcount", 4);
  OpenPainting(player);
  player.Tap("车身涂装");
  player.Tap("@WrapData_rally");
  player.Tap("@WrapData_checker");
  player.Tap("@WrapData_flames");

  // All wraps are one pick: only the flames (5) are asked for, not 3 + 3 + 5.
  player.Tap("@BackButton");
  player.Until("解锁外观");
  EXPECT_TRUE(player.Sees("x5"));
  EXPECT_FALSE(player.Sees("x11"));

  player.Tap("全部解锁");
  player.Until("不足");
  EXPECT_EQ(player.Pref("PaintingCardDataSprayPaintcount").As<int>(), 4);
  EXPECT_EQ(player.Pref("WrapData_flamesIsUnlock").Or(0), 0);
  player.Tap("@CloseButton");
  player.Step(0.5f);
  EXPECT_TRUE(player.Sees("解锁外观"));  // the cart waits for a choice

  player.Tap("@CancleButton");
  player.Step(0.5f);
  EXPECT_EQ(BodyWrap(player), "WrapData_none");
  EXPECT_EQ(player.Pref("PaintingCardDataSprayPaintcount").As<int>(), 4);
}

TEST(PaintingJourney, AStickerIsPlacedMovedSizedTurnedTintedMirroredCopiedReorderedAndKept) {
  Player player;
  OpenPainting(player);
  player.Tap("车身涂装");
  player.Tap("贴纸");
  player.Tap("@StickerData_circle");
  const Json placed = Layers(player)[0];

  player.Drag(kCentre, kCentre + Vec2(100, 0));
  player.Step(0.2f);
  player.Drag(kKnob, kCentre + Vec2(150, -150));
  player.Tap("@Swatch3");
  player.Tap("@MirrorButton");
  player.Step(0.2f);
  player.Tap("@DuplicateButton");
  player.Step(0.2f);
  player.Tap("@SaveButton");
  EXPECT_FALSE(player.CanTap("@MirrorButton"));

  Json rows = Layers(player);
  ASSERT_EQ(rows.Size(), 2u);
  const Vec3 moved = rows[0]["cameraTargetPosition"].As<Vec3>() - placed["cameraTargetPosition"].As<Vec3>();
  EXPECT_GT(std::abs(moved.z) + std::abs(moved.x), 0.3f);
  EXPECT_NEAR(rows[0]["decalSize"].As<float>(), 1.13f, 0.05f);
  EXPECT_NEAR(rows[0]["degree"].As<float>(), 90, 2);
  EXPECT_LT(rows[0]["color"]["g"].As<float>(), 0.5f);  // no longer white
  EXPECT_TRUE(rows[1]["mirror"].As<bool>());

  // A new layer, then dragged from the bottom of the list to the top.
  player.Tap("@StickerData_square");
  player.Tap("@SaveButton");
  ASSERT_EQ(Layers(player).Size(), 3u);
  player.Step(0.3f);
  const Vec2 last = CentreOf(player, "PaintingLayer", 2), first = CentreOf(player, "PaintingLayer", 0);
  player.Run(fmt::format("pointer down {} {}", last.x, last.y));
  player.Step(1);
  for (int i = 1; i <= 10; ++i) {
    const Vec2 at = Lerp(last, first - Vec2(0, 30), i / 10.f);
    player.Run(fmt::format("pointer move {} {}", at.x, at.y));
  }
  player.Run(fmt::format("pointer up {} {}", first.x, first.y - 30));
  player.Step(0.5f);
  rows = Layers(player);
  ASSERT_EQ(rows.Size(), 3u);
  EXPECT_EQ(rows[0]["decalId"].As<std::string>(), "StickerData_square");
  EXPECT_EQ(rows[1]["decalId"].As<std::string>(), "StickerData_circle");

  player.Tap("@BackButton");
  player.Step(1);
  const Json kept = Layers(player);
  player.Quit();
  EXPECT_EQ(Layers(player).Dump(), kept.Dump());
  player.Tap("@PaintingButton", 30);
  player.Tap("车身涂装");
  player.Tap("贴纸");
  player.Step(0.5f);
  EXPECT_EQ(player.Find("PaintingDecalEditUnit").size(), 3u);
  EXPECT_EQ(Layers(player).Dump(), kept.Dump());

  // The car of a level is built with the same layers.
  player.Tap("@BackButton");
  player.Tap("@BackButton");
  player.Tap("@StartButton");
  player.Tap("@FreeModeButton");
  player.UntilScene("CityScene", 30);
  player.Step(2);
  const std::string log = player.Log();
  const auto built = log.find("Deserialize = ", log.rfind("组装车身"));
  ASSERT_NE(built, std::string::npos);
  const std::string layers = log.substr(built, log.find('\n', built) - built);
  EXPECT_NE(layers.find("StickerData_square"), std::string::npos);
  EXPECT_NE(layers.find("StickerData_circle"), std::string::npos);
}

TEST(PaintingJourney, TheDecalToolAndTheSidePanesKeepClearOfTheItemList) {
  Player player;
  OpenPainting(player);
  player.Tap("车身涂装");
  player.Tap("贴纸");
  player.Tap("@StickerData_circle");
  player.Step(0.5f);
  // The ring and its handles lie above the list's sheet, which begins a little above its tabs.
  const Json tool = RectOf(player, "DecalTool"), tab = RectOf(player, "PaintingTab");
  EXPECT_LT(tool[1].As<float>() + tool[3].As<float>(), tab[1].As<float>() - 16);

  // The tall list has the screen to itself: the colour pane waits unseen, and comes back as it was.
  ASSERT_TRUE(player.CanTap("@Swatch3"));
  player.Tap("@ChangeSizeButton");
  player.Step(0.5f);
  EXPECT_FALSE(player.Sees("颜色"));
  EXPECT_FALSE(player.CanTap("@Swatch3"));
  player.Tap("@ChangeSizeButton");
  player.Step(0.5f);
  EXPECT_TRUE(player.CanTap("@Swatch3"));
}

/// On the graffiti page, with a layer of each decal, applied one after the other.
void PaintLayers(Player& player, std::initializer_list<const char*> decals) {
  OpenPainting(player);
  player.Tap("车身涂装");
  player.Tap("涂鸦");
  for (const char* decal : decals) {
    player.Tap(decal);
    player.Tap("@SaveButton");
    player.Step(0.2f);
  }
}

TEST(PaintingJourney, TheCartOwesExactlyTheLockedDecalsLeftOnTheCar) {
  {
    // A copy that stays keeps its decal owed.
    Player player;
    OpenPainting(player);
    player.Tap("车身涂装");
    player.Tap("涂鸦");
    player.Tap("@DecalData_number_23");
    player.Tap("@DuplicateButton");
    player.Step(0.2f);
    player.Tap("@DeleteButton");
    player.Tap("@BackButton");
    player.Until("解锁外观");
    player.Tap("@CancleButton");
    player.Step(0.5f);
    EXPECT_EQ(Layers(player).Size(), 0u);
  }
  struct Case {
    const char* what;
    std::vector<std::string> then;  ///< after the first layer is picked again
    const char* kept;               ///< the locked decal that is left, and paid for
    const char* gone;
  };
  const Case cases[] = {
      {"the first layer removed", {"@DeleteButton"}, "DecalData_number_88", "DecalData_number_23"},
      {"the first layer turned into a free decal of its category",
       {"@DecalData_number_7", "@SaveButton"},
       "DecalData_number_88",
       "DecalData_number_23"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Player player;
    PaintLayers(player, {"@DecalData_number_23", "@DecalData_number_88"});
    player.Tap("@PaintingLayer");
    for (const std::string& control : c.then) player.Tap(control);
    player.Tap("@BackButton");
    player.Tap("全部解锁");
    player.Step(0.5f);
    EXPECT_EQ(player.Pref("PaintingCardDataSprayPaintcount").As<int>(), 10 - 1);
    EXPECT_EQ(player.Pref(std::string(c.kept) + "IsUnlock").As<int>(), 1);
    EXPECT_TRUE(player.Pref(std::string(c.gone) + "IsUnlock").IsNull());
    bool shown = false;
    for (const Json& layer : Layers(player).Items()) shown |= layer["decalId"].As<std::string>() == c.kept;
    EXPECT_TRUE(shown);
  }
  // A decal swapped for one of another category is owed no more.
  Player player;
  PaintLayers(player, {});
  player.Tap("@DecalData_number_23");
  player.Tap("烈焰");
  player.Tap("@DecalData_flame");
  player.Tap("@BackButton");
  player.Tap("全部解锁");
  player.Step(0.5f);
  EXPECT_EQ(player.Pref("PaintingCardDataSprayPaintcount").As<int>(), 10 - 1);
  EXPECT_TRUE(player.Pref("DecalData_number_23IsUnlock").IsNull());
}

TEST(PaintingJourney, ThePartMarkersNeverCoverOneAnotherAndAllShowFromTheFirstView) {
  Player player;
  OpenPainting(player);
  /// The markers that can be picked, none of them covering another.
  const auto apart = [&] {
    std::vector<std::pair<std::string, Json>> markers;
    for (const Json& button : player.Run("buttons")["buttons"].Items())
      if (button["name"].As<std::string>() == "PartMarker")
        markers.emplace_back(button["text"].As<std::string>(), button["rect"]);
    for (size_t i = 0; i < markers.size(); ++i) {
      for (size_t j = i + 1; j < markers.size(); ++j) {
        const Json &a = markers[i].second, &b = markers[j].second;
        const bool overlap = a[0].As<float>() < b[0].As<float>() + b[2].As<float>() &&
                             b[0].As<float>() < a[0].As<float>() + a[2].As<float>() &&
                             a[1].As<float>() < b[1].As<float>() + b[3].As<float>() &&
                             b[1].As<float>() < a[1].As<float>() + a[3].As<float>();
        EXPECT_FALSE(overlap) << markers[i].first << " and " << markers[j].first;
      }
    }
    return markers.size();
  };
  player.Step(1.5f);
  {
    SCOPED_TRACE("from the side");
    // Every part that has a page of its own, the body colour's included, can be picked without turning the car.
    EXPECT_EQ(apart(), 9u);
  }
  /// A drag across the car, which turns it round.
  const auto turn = [&] {
    player.Run("pointer down 900 350");
    for (int x = 800; x >= 400; x -= 100) {
      player.Run("pointer move " + std::to_string(x) + " 350");
      player.Step(0.05f);
    }
    player.Run("pointer up 400 350");
    player.Step(2);
  };
  // Seen from the front, the parts along a side crowd together.
  turn();
  {
    SCOPED_TRACE("from the front");
    EXPECT_GE(apart(), 4u);
  }
  /// The markers on show, by name.
  const auto shown = [&] {
    std::set<std::string> names;
    for (const Json& button : player.Run("buttons")["buttons"].Items())
      if (button["name"].As<std::string>() == "PartMarker") names.insert(button["text"].As<std::string>());
    return names;
  };
  // The parts along the flanks are on both sides of the car, and so are their markers.
  turn();
  {
    SCOPED_TRACE("from the other side");
    const std::set<std::string> seen = shown();
    for (const char* part : {"车身涂装", "车门", "侧裙板", "前轮", "后轮"})
      EXPECT_TRUE(seen.contains(part)) << part;
    EXPECT_GE(apart(), 8u);
  }
  turn();
  turn();
  {
    SCOPED_TRACE("from behind");
    const std::set<std::string> seen = shown();
    for (const char* part : {"后盖", "后包围", "顶部", "后轮", "车身涂装"}) EXPECT_TRUE(seen.contains(part)) << part;
  }
}

TEST(PaintingJourney, ThePartMarkersAreGoneUnderTheTallListAndTheSaveQuestion) {
  Player player;
  OpenPainting(player);
  player.Step(1.5f);
  ASSERT_TRUE(player.Sees("前包围"));
  player.Tap("@ChangeSizeButton");
  player.Step(1);
  EXPECT_FALSE(player.Sees("前包围")) << "under the list";
  EXPECT_FALSE(player.Sees("侧裙板")) << "under the list";
  player.Tap("@ChangeSizeButton");

  player.Tap("车身涂装");
  player.Tap("@WrapData_twin_stripes");
  player.Tap("@BackButton");
  player.Step(0.1f);  // the markers would be fading in
  player.Tap("@BackButton");
  player.Until("是否保存为新方案");
  for (int frame = 0; frame < 20; ++frame) {
    player.Step(0.05f);
    ASSERT_FALSE(player.Sees("车门") || player.Sees("顶部")) << "over the question, after " << frame << " frames";
  }
}

TEST(PaintingJourney, SchemesAreSavedLoadedAndDeleted) {
  Player player;
  OpenPainting(player);
  player.Tap("车身涂装");
  player.Tap("@WrapData_twin_stripes");
  player.Tap("@BackButton");
  player.Tap("空");
  player.Tap("@SaveButton");
  player.Until("是否覆盖改方案");
  player.Tap("@SchemeName");
  player.Type("赛道");
  player.Tap("@OKButton");
  player.Step(0.3f);
  EXPECT_TRUE(player.Sees("赛道"));
  EXPECT_EQ(player.StoredObject("CarPaintingDatabreeze")[0]["showName"].As<std::string>(), "赛道");

  player.Tap("默认");
  player.Tap("@OKButton");
  player.Step(0.5f);
  EXPECT_EQ(BodyWrap(player), "WrapData_none");
  player.Tap("赛道");
  player.Until("是否加载该方案");
  player.Tap("@OKButton");
  player.Step(0.5f);
  EXPECT_EQ(BodyWrap(player), "WrapData_twin_stripes");

  player.Quit();
  player.Tap("@PaintingButton", 30);
  player.Tap("赛道");
  player.Tap("@CancelButton");
  player.Tap("@DeleteButton");
  player.Until("是否删除该方案");
  player.Tap("@OKButton");
  player.Step(0.3f);
  EXPECT_FALSE(player.Sees("赛道"));
  EXPECT_EQ(player.StoredObject("CarPaintingDatabreeze").Size(), 0u);
}

TEST(PaintingJourney, ASchemeNameShowsAsTypedAndItsFieldCountsUpToItsLimit) {
  Player player;
  OpenPainting(player);
  player.Tap("空");
  player.Tap("@SaveButton");
  player.Until("是否覆盖改方案");
  player.Tap("@SchemeName");
  player.Type("<b>赛道</b>之王");
  EXPECT_TRUE(player.Sees("11/12"));
  player.Type("一二三");
  EXPECT_TRUE(player.Sees("12/12"));
  player.Tap("@OKButton");
  player.Step(0.3f);
  const std::string typed = "<b>赛道</b>之王一";
  EXPECT_EQ(player.StoredObject("CarPaintingDatabreeze")[0]["showName"].As<std::string>(), typed);
  EXPECT_TRUE(player.Sees(typed));
}

TEST(PaintingJourney, ASchemeNameOfBlanksAloneSavesAsUnnamedAndANameLosesTheBlanksAroundIt) {
  Player player;
  OpenPainting(player);
  const auto saveInto = [&player](const std::string& slot, const std::string& typed) {
    player.Tap(slot);
    player.Tap("@SaveButton");
    player.Until("是否覆盖改方案");
    player.Tap("@SchemeName");
    player.Type(typed);
    player.Tap("@OKButton");
    player.Step(0.3f);
  };
  saveInto("空", " \u3000 ");  // the full-width space is the one that Chinese input types
  EXPECT_EQ(player.StoredObject("CarPaintingDatabreeze")[0]["showName"].As<std::string>(), "未命名");
  EXPECT_TRUE(player.Sees("未命名"));
  player.Tap("@AddButton");
  saveInto("空", "\u3000赛道 ");
  EXPECT_EQ(player.StoredObject("CarPaintingDatabreeze")[1]["showName"].As<std::string>(), "赛道");
  if (const char* shots = std::getenv("CARBOX_JOURNEY_SHOTS")) player.Shot(std::string(shots) + "/scheme_names.png");
}

TEST(PaintingJourney, LeavingWithAnUnsavedChangeOffersToSaveItAsANewScheme) {
  Player player;
  OpenPainting(player);
  player.Tap("车身涂装");
  player.Tap("@WrapData_twin_stripes");
  player.Tap("@BackButton");
  player.Tap("@BackButton");
  player.Until("是否保存为新方案");
  player.Tap("@OKButton");
  player.Step(0.5f);
  EXPECT_TRUE(player.CanTap("@StartButton"));
  EXPECT_EQ(player.StoredObject("CarPaintingDatabreeze")[0]["showName"].As<std::string>(), "未命名");

  // Back on the screen the new scheme is the chosen one; its save and delete leave the car's part markers free.
  player.Tap("@PaintingButton");
  player.Step(2);  // the camera settles
  EXPECT_TRUE(player.CanTap("@SaveButton"));
  EXPECT_TRUE(player.CanTap("顶部"));
  // The card box fills the title row with card counts; the two give way meanwhile.
  player.Tap("@CardBoxButton");
  EXPECT_FALSE(player.Sees("保存"));
  player.Tap("@CloseButton");
  player.Tap("顶部");
  EXPECT_TRUE(player.Sees("行李架"));
}

TEST(CardJourney, ABoxPaysExactlyItsCardsAlsoWhenTheGameIsKilledDuringTheReveal) {
  const std::vector<std::string> kinds{"SprayPaint", "Wheel", "Item", "Door", "Material", "Car"};
  const auto total = [&](Player& player) {
    int sum = 0;
    for (const auto& kind : kinds) sum += player.Pref("PaintingCardData" + kind + "count").As<int>();
    return sum;
  };
  Player player;
  player.StorePref("HavePrivacty", 1);
  player.StorePref("PlayerMoney", 5000);
  for (const char* box : {"CardBox_basic", "CardBox_advanced", "CardBox_premium"})
    player.StorePref(std::string("PaintingCardBoxData") + box + "NextFreeTime", std::string("99999999999"));
  for (const auto& kind : kinds) player.StorePref("PaintingCardData" + kind + "count", 1);
  player.Tap("@PaintingButton", 30);
  player.Tap("@CardBoxButton");
  player.Tap("@BuyBoxButton");
  player.Try("tap @BuyBoxButton");  // a second press while the boxes fade
  player.Step(0.1f);
  EXPECT_EQ(player.Pref("PlayerMoney").As<int>(), 3000);
  EXPECT_EQ(total(player), 6 + 6);

  player.Kill();
  EXPECT_EQ(total(player), 12);
  EXPECT_EQ(player.Pref("PlayerMoney").As<int>(), 3000);

  player.Tap("@PaintingButton", 30);
  player.Tap("@CardBoxButton");
  player.Tap("@BuyBoxButton");
  player.Step(2.5f);
  player.Tap("@FastButton");
  player.Tap("@OKButton");
  EXPECT_EQ(total(player), 18);
  EXPECT_EQ(player.Pref("PlayerMoney").As<int>(), 1000);
  player.Tap("@BuyBoxButton");
  player.Until("抱歉，您的金币不足");
  EXPECT_EQ(total(player), 18);
}

}  // namespace
}  // namespace carbox
