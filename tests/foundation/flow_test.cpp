/*
 * Steps simulated time through boots and scene switches, then reads the active scene name, the
 * time scale and the log, which are state shared by the whole process. The boot test spawns a
 * LoadingMenu with or without an InterfaceManager beside it, while the switch tests call
 * GameSceneManager directly. Without a LoadingManager a switch lands after one step; with one it
 * passes through TransitionScene first. The last test drives a TransitionController by hand, with
 * no load behind it.
 */
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/flow/game_scene_manager.h"
#include "foundation/flow/loading_manager.h"
#include "foundation/flow/loading_menu.h"
#include "services/record/interface_manager.h"
#include "support/ui_test.h"

namespace carbox {
namespace {

/// Empty scenes under the game's names, so that a switch can be seen.
class SceneFlow : public UiTest {
 protected:
  SceneFlow() {
    for (const char* name : {"LoadingScene", "MenuScene", "TransitionScene", "CityScene", "CrashRoomScene",
                             "CarTestScene", "DuiDuiScene"})
      Scenes::Register(name, [](SceneBuilder&) {});
  }
  static const std::string& Active() { return Scenes::ActiveName(); }
};

TEST_F(SceneFlow, TheBootWaitsLongerForAReviewRecordAndEntersTheMenuOnce) {
  for (const auto& [record, seconds] : {std::pair{R"({"market_reviwed_status":1})", 3.5f}, {"", 4.5f}}) {
    SCOPED_TRACE(record);
    Scenes::Load("LoadingScene");
    Step();
    Spawn<InterfaceManager>().defaultConfigAndroid = record;  // announced half a second after its start
    Spawn<LoadingMenu>();
    // Brackets the moment of entry: for 3.5 s the scene must still be loading at 3.3 s and be gone
    // at 3.7 s.
    RunFor(seconds - 0.2f);
    EXPECT_EQ(Active(), "LoadingScene");
    RunFor(0.4f);
    EXPECT_EQ(Active(), "MenuScene");
  }
  // Without a record, after half a minute.
  Scenes::Load("LoadingScene");
  Step();
  Spawn<LoadingMenu>();
  RunFor(29.5f);
  EXPECT_EQ(Active(), "LoadingScene");
  RunFor(1);
  EXPECT_EQ(Active(), "MenuScene");
  int entered = 0;
  // Counts log entries over all three boots above, two with a record and one without, so a boot
  // that entered the menu twice would give 4 or more.
  for (size_t at = log.text.find("EnterMenuScene"); at != std::string::npos; at = log.text.find("EnterMenuScene", at + 1))
    ++entered;
  EXPECT_EQ(entered, 3) << "once a boot";
}

TEST_F(SceneFlow, GameScenesAreChosenByTypeAndTheWorkshopGoesBeforeTheMenu) {
  GameSceneManager::EnterGameScene(SceneType::DuiDui, 2);
  Step();
  EXPECT_EQ(Active(), "CityScene") << "the bump arena is reached only online";
  GameSceneManager::EnterGameScene(SceneType::CarTest, 2);
  Step();
  EXPECT_EQ(Active(), "CarTestScene");
  // An online request for the crash room leaves the active scene as it was.
  GameSceneManager::EnterOnlineGameScene(SceneType::CrashRoom);
  Step();
  EXPECT_EQ(Active(), "CarTestScene");

  // The Ref reads false once its object is destroyed. It is checked before any Step, so
  // EnterMenuScene has to destroy the object within the call.
  const Ref<GameObject> workshop(GameObject::Create("PaintingSystem"));
  Time::SetScale(0.0001f);
  GameSceneManager::EnterMenuScene();
  EXPECT_FALSE(workshop) << "at once, before the switch";
  EXPECT_EQ(Time::Scale(), 1);
  Step();
  EXPECT_EQ(Active(), "MenuScene");
}

TEST_F(SceneFlow, TheTransitionScreenWaitsItsDelayInRealTimeAndEasesAfterTheLoad) {
  GameObject& loader = GameObject::Create("Loader");
  // The manager needs a step to start up before the switch is asked for.
  loader.Add<LoadingManager>();
  Step();
  Time::SetScale(0.0001f);
  GameSceneManager::EnterGameScene(SceneType::City, 2);
  EXPECT_TRUE(GameSceneManager::IsSwitching());
  // The 2 passed to EnterGameScene is the delay in seconds. 1.9 s stops just short of it, and the
  // next wait allows up to 0.5 s more.
  RunFor(1.9f);
  EXPECT_NE(Active(), "TransitionScene") << "the delay is real time, and the switch set the scale to 1";
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(RunUntil([] { return Active() == "TransitionScene"; }, 0.5f));
  EXPECT_TRUE(RunUntil([] { return Active() == "CityScene"; }, 2));
  Step(2);
  EXPECT_FALSE(GameSceneManager::IsSwitching());
  EXPECT_TRUE(loader.ActiveSelf()) << "it outlives the scenes it replaces";
}

TEST_F(SceneFlow, TheShownProgressClimbsSteadilyTowardsTheLoadsAndTheTruckFollows) {
  GameObject& screen = canvas.AddChild("Transition");
  auto& transition = screen.Add<TransitionController>();
  transition.canvasRect = &screen.GetOrAdd<ui::RectTransform>();
  // A width of 1000 makes the truck's place easy to read: progress 0.9 puts it at x = 900.
  transition.canvasRect->SetSizeDelta({1000, 100});
  transition.progressText = &screen.AddChild("Text").Add<ui::Text>();
  transition.bar = &screen.AddChild("Bar").Add<ui::Image>();
  transition.truckRect = &screen.AddChild("Truck").GetOrAdd<ui::RectTransform>();
  Step();
  transition.UpdateProgress(0.9f);
  float last = 0;
  for (int i = 0; i < 6; ++i) {
    RunFor(0.25f);
    EXPECT_GT(transition.bar->fillAmount, last);
    last = transition.bar->fillAmount;
  }
  // The shown value closes in on its target at a rate of 5 a second. After 6 × 0.25 = 1.5 s it is
  // 0.9 × (1 − e^−7.5), about 0.8995, so it is near the target but has not jumped there.
  EXPECT_NEAR(last, 0.9f * (1 - std::exp(-5 * 1.5f)), 0.01f);
  RunFor(2);
  EXPECT_EQ(transition.progressText->GetText(), "加载中 90.0%（不消耗流量）");
  EXPECT_NEAR(transition.truckRect->AnchoredPosition().x, 900, 1);
}

}  // namespace
}  // namespace carbox
