/*
 * Drives the radio and the game sounds through a small scene, with a loopback server in place of a
 * web station. OpenScene stores the station list, builds and loads the scene, then looks up the
 * controllers that the tests press and read. The stream tests set the server's reply first, choose
 * station 0, and run frames until the status text changes. The last two tests read the built-in
 * music directly and play clips by name.
 */
#include <chrono>
#include <thread>

#include "content/sounds/music.h"
#include "content/sounds/radio_pane.h"
#include "content/sounds/sounds.h"
#include "engine/core/scenes.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/store/prefs.h"
#include "engine/ui/ui.h"
#include "support/loopback_server.h"
#include "support/world_test.h"
#include "world/environment/game_sound_manager.h"
#include "world/environment/radio_controller.h"

namespace carbox {
namespace {

/// Frames of MPEG-1 layer III at 128 kbit/s and 44.1 kHz that hold silence; each lasts 26 ms.
std::string Mp3Frames(int count) {
  std::string frame("\xFF\xFB\x90\xC0", 4), frames;
  // An unpadded frame takes 144 * 128000 / 44100 = 417.96 bytes, rounded down to 417. The bytes
  // added here are zero.
  frame.resize(417);
  for (int i = 0; i < count; ++i) frames += frame;
  return frames;
}

class RadioTest : public WorldTest {
 protected:
  /// The web station's name sorts before the built-in ones.
  void OpenScene(const std::string& url) {
    // The setting has to be in place before the scene loads, since the station list is built from
    // it.
    Settings::Override("radio.streams",
                       fmt::format(R"([{{"name": "A web", "url": "{}"}}, {{"name": "no address"}}])", url));
    Scenes::Register("Drive", [](SceneBuilder& scene) {
      GameObject& canvas = scene.Add("Canvas");
      ui::AddCanvas(canvas);
      content::RadioPane().Build(canvas);
      content::AddGameSounds(scene);
    });
    Scenes::Load("Drive");
    Step(3);
    radio = GameObject::FindFirst<RadioController>();
    list = radio->radioListController->Get<RadioListController>();
  }

  std::string Status() const { return radio->stateTitle->GetText(); }

  /// The network runs on the wall clock, so frames have to leave it some.
  bool ReachesStatus(const std::string& wanted) {
    return RunUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return Status() == wanted;
        },
        120);
  }

  LoopbackServer server;
  Ref<RadioController> radio;
  Ref<RadioListController> list;
};

TEST_F(RadioTest, PlaysAWebStreamAndChangesToABuiltInStation) {
  server.Serve("/live", {.body = Mp3Frames(40), .endless = true});
  OpenScene(server.Url("/live"));
  EXPECT_EQ(list->rootList->ChildCount(), 5);

  // The status is read before another frame runs, so it shows the state that PlayRadio itself
  // sets.
  list->PlayRadio(0);
  EXPECT_EQ(Status(), "正在接收");
  ASSERT_TRUE(ReachesStatus("播放中"));
  radio->volumeSlider->SetValue(0.2f);
  // This reference stays with the web station's player, so the test can still ask it after
  // currentPlayer() has moved on to another station.
  const RadioPlayer& web = *list->currentPlayer();
  EXPECT_EQ(web.volume, 0.2f);

  list->PlayRadio(1);
  Step(2);
  EXPECT_FALSE(web.IsPlayback());
  EXPECT_EQ(Status(), "播放中");
  EXPECT_EQ(radio->volumeSlider->Value(), 0.6f) << "each station has its own volume";
  radio->ToggleRadio();
  EXPECT_EQ(Status(), "电台");
}

TEST_F(RadioTest, ADeadStreamShowsAsSuchAndSwitchesOff) {
  OpenScene(server.Url("/live"));
  // An error status, 9000 bytes that hold no frame, and a good stream that ends after 20 frames,
  // about 0.52 s, must all lead to the same status.
  const LoopbackServer::Reply kFaults[] = {
      {.body = "gone", .status = 404}, {.body = std::string(9000, 'x'), .endless = true}, {.body = Mp3Frames(20)}};
  for (const auto& reply : kFaults) {
    server.Serve("/live", reply);
    list->PlayRadio(0);
    EXPECT_TRUE(ReachesStatus("无信号"));
    // Switching off between the cases makes the next PlayRadio start from a silent radio.
    radio->ToggleRadio();
    EXPECT_FALSE(list->isPlayback());
    EXPECT_EQ(radio->stateImg->sprite, radio->stateSP[0]);
  }
}

TEST_F(RadioTest, TheFirstPressPlaysSomeStationWithTheListClosed) {
  OpenScene(server.Url("/live"));
  radio->ToggleRadio();
  EXPECT_TRUE(list->isPlayback());
  EXPECT_FALSE(radio->radioListController->ActiveSelf());
  EXPECT_EQ(radio->stateImg->sprite, radio->stateSP[1]);
}

TEST_F(RadioTest, AnOpenListClosesWhenTheGamePauses) {
  OpenScene(server.Url("/live"));
  radio->ToggleChannel();
  Step();
  EXPECT_TRUE(radio->radioListController->ActiveSelf());
  // Frames still run while the game is paused, which is how the controller gets to notice the
  // pause and close the list.
  Time::SetScale(Time::kPausedScale);
  Step();
  EXPECT_FALSE(radio->radioListController->ActiveSelf());
  // The time scale is static, so it is put back rather than left paused.
  Time::SetScale(1);
}

TEST_F(RadioTest, EveryBuiltInStationIsAudibleAndLeavesHeadroom) {
  for (const auto& style : Json::LoadAsset("sounds/stations.json").As<std::vector<content::MusicStyle>>()) {
    const auto music = content::PlayMusic(style, 1);
    std::vector<int16_t> samples(8 * music->SampleRate());
    ASSERT_EQ(music->Read(samples), samples.size());
    // The peak of a 16-bit sample is 32767, so a limit of 28000 leaves about 1.4 dB, and a peak
    // above 8000 keeps the station from being too faint.
    EXPECT_THAT(std::ranges::max(samples), testing::AllOf(testing::Gt(8000), testing::Lt(28000))) << style.name;
  }
}

TEST_F(RadioTest, GameSoundsPlayByNameAndAMissingClipStops) {
  content::RegisterSounds();
  GameSoundManager::PlayClip("倒计时");  // no manager yet
  OpenScene("");
  const AudioSource& source = *GameSoundManager::Instance()->audioSource;
  GameSoundManager::PlayClip("倒计时");
  EXPECT_TRUE(source.IsPlaying());
  GameSoundManager::PlayClip("nothing");
  EXPECT_FALSE(source.IsPlaying());

  // A stored 2 must count as open just as a missing value does; closing stores 0, which the
  // default of -1 tells apart from nothing stored.
  Prefs::SetInt("VehicleSoundOpen", 2);
  GameSoundManager::SetNavigationSoundOpen(false);
  EXPECT_TRUE(GameSoundManager::EnvironmentSoundOpen() && GameSoundManager::VehicleSoundOpen());
  EXPECT_EQ(Prefs::GetInt("NavigationSoundOpen", -1), 0);
}

}  // namespace
}  // namespace carbox
