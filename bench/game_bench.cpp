#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>

#include "support/chauffeur.h"
#include "support/journey_steps.h"
#include "support/pilot.h"

// The whole game as a player meets it, through the pilot at 1280 × 720 with every frame drawn to its last pixel by
// whatever GL the machine has (Mesa's software rasteriser here). Frame times are those that the game itself measures
// around a frame; the pilot's own talk is not in them.
namespace carbox {
namespace {

constexpr int kFramesPerSecond = 60;

/// Frame times in milliseconds, and what a table shows of them.
class Frames {
 public:
  void Add(double milliseconds) { times.push_back(milliseconds); }
  size_t Count() const { return times.size(); }
  double At(size_t frame) const { return times[frame]; }
  double Sum() const {
    double sum = 0;
    for (const double time : times) sum += time;
    return sum;
  }
  double Percentile(double share) const {
    if (times.empty()) return 0;
    std::vector<double> sorted = times;
    std::ranges::sort(sorted);
    return sorted[std::min(sorted.size() - 1, static_cast<size_t>(share * static_cast<double>(sorted.size())))];
  }
  double Worst() const { return times.empty() ? 0 : *std::ranges::max_element(times); }

 private:
  std::vector<double> times;
};

const std::vector<std::string> kWindow{"--size", "1280x720"};

/// Draws `seconds` of the game frame by frame, adding the frames' times.
void DrawFrames(Player& player, float seconds, Frames& frames, Frames* simulation = nullptr) {
  for (int frame = static_cast<int>(std::lround(seconds * kFramesPerSecond)); frame > 0; --frame) {
    const Json answer = player.Run("profile 0.0167");
    frames.Add(answer["frameMs"].As<double>());
    if (simulation) simulation->Add(answer["simMs"].As<double>());
  }
}

/// Free roam entered from the menu, as a player does; the city is drawn from its first frame, which is the one that
/// brings it in and goes to `firstDrawn`.
void EnterFreeRoam(Player& player, Frames& loading, Frames& firstDrawn) {
  EnterMenu(player);
  player.Tap("@StartButton");
  player.Tap("@FreeModeButton");
  for (;;) {
    Frames frame;
    DrawFrames(player, 1.f / kFramesPerSecond, frame);
    const bool in = player.State()["scene"].As<std::string>() == "CityScene";
    (in ? firstDrawn : loading).Add(frame.Worst());
    if (in) return;
  }
}

/// Up the avenue from the start, right along the other avenue through the business district, left up its street, left
/// again along the lake road, and then, at speed, off the road toward the front of a block, until the car's next knock,
/// whatever it meets.
const std::vector<Vec2> kStreets{{5.7f, -180}, {5.7f, -5.7f}, {131.9f, -5.7f}, {131.9f, 131.9f}, {40, 131.9f}};
const std::vector<Vec2> kIntoABlock{{40, 131.9f}, {10, 131.9f}, {-12, 140}, {-30, 175}};

/// A drive through busy streets in free roam, with the traffic and people that the city runs, ending in a crash and
/// the seconds after it (first dents, glass, sparks and sounds). Targets: median frame at most 16.7 ms, 99th percentile
/// at most 25 ms, no frame over 50 ms from the moment the car may drive on, the crash included (`worst_ms`; free roam
/// has no start lights), none over 100 ms while the city first draws (`first_draw_worst_ms`: its first frame and the
/// seconds before the drive), the simulation at most 1.5 ms a frame. `crash_worst_ms` is that of the seconds after the
/// first knock, `loading_worst_ms` the loading screen's. Run with MESA_SHADER_CACHE_DISABLE=true in the environment,
/// Mesa keeps none of the programs that it compiles from one run to the next, as on a player's first run after the game
/// or its shaders changed: what the scene did not compile while it loaded then shows in its first frames and the drive.
void CityDrive(benchmark::State& state) {
  for (auto _ : state) {
    Player player(kWindow);
    player.StorePref("HavePrivacty", 1);
    Frames loading, firstDrawn, driving, crash, simulation;
    EnterFreeRoam(player, loading, firstDrawn);
    DrawFrames(player, 3, firstDrawn);  // the traffic about the start wakes

    Chauffeur chauffeur(player);
    chauffeur.SetStepping([&](float seconds) { DrawFrames(player, seconds, driving, &simulation); });
    size_t knocksBefore = 0;
    float secondsBefore = 0;
    try {
      // It waits in the queues at red lights as long as the lights take.
      chauffeur.Drive(Chauffeur::Rounded(kStreets, 12), {.cruiseKmh = 50, .patience = 50}, 300);
      knocksBefore = chauffeur.Knocks().size();
      secondsBefore = chauffeur.SecondsDriven();
      chauffeur.Drive(kIntoABlock, {.cruiseKmh = 70, .cornerGrip = 8}, 30,
                      [&] { return chauffeur.Knocks().size() > knocksBefore; });
    } catch (const std::exception& problem) {
      state.SkipWithError(problem.what());
      return;
    }
    const bool crashed = chauffeur.Knocks().size() > knocksBefore;
    DrawFrames(player, 3, crash, &simulation);
    for (size_t frame = 0; frame < crash.Count(); ++frame) driving.Add(crash.At(frame));

    state.SetIterationTime(driving.Percentile(0.5) / 1000);
    state.counters["median_ms"] = driving.Percentile(0.5);
    state.counters["p99_ms"] = driving.Percentile(0.99);
    state.counters["worst_ms"] = driving.Worst();
    state.counters["sim_ms"] = simulation.Percentile(0.5);
    state.counters["sim_p99_ms"] = simulation.Percentile(0.99);
    state.counters["frames"] = static_cast<double>(driving.Count());
    state.counters["crashed"] = crashed;
    state.counters["crash_s"] = chauffeur.SecondsDriven() - secondsBefore;
    state.counters["crash_worst_ms"] = crash.Worst();
    state.counters["first_draw_worst_ms"] = firstDrawn.Worst();
    state.counters["loading_worst_ms"] = loading.Worst();
    state.counters["rss_mb"] = player.PeakMegabytes();
    player.Quit();
  }
}
BENCHMARK(CityDrive)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);


using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// A change of screen or scene that the player asks for, and when it counts as done.
struct Transition {
  const char* name;
  std::function<void(Player&)> before;  ///< from the start of the game to where the player asks for it
  std::function<void(Player&)> ask;     ///< the taps
  std::function<bool(Player&)> done;
  float delay;  ///< s that the game waits on purpose before it loads anything
};

bool InScene(Player& player, const char* scene) { return player.State()["scene"].As<std::string>() == scene; }

void ToLevelGrid(Player& player) {
  EnterMenu(player);
  player.Tap("@StartButton");
  player.Tap("@LevelButton");
  player.Tap("@ParkingLevelButton");
}

const Transition kTransitions[] = {
    {"MenuToGarage", EnterMenu,
     [](Player& player) {
       player.Tap("@CarShopButton");
       player.Tap("@TypeYunDong");
     },
     [](Player& player) { return player.Sees("驾驶中"); }, 0},
    // The cost mark floats for 2 s before a level loads.
    {"GarageToLevel", ToLevelGrid, [](Player& player) { player.Tap("01"); },
     [](Player& player) { return InScene(player, "CityScene"); }, 2},
    {"LevelToMenu",
     [](Player& player) {
       ToLevelGrid(player);
       player.Tap("01");
       player.UntilScene("CityScene");
       player.Tap("@PauseButton", 15);
     },
     [](Player& player) { player.Tap("@MenuButton"); }, [](Player& player) { return InScene(player, "MenuScene"); },
     0},
    // So does free roam's.
    {"MenuToCity", EnterMenu,
     [](Player& player) {
       player.Tap("@StartButton");
       player.Tap("@FreeModeButton");
     },
     [](Player& player) { return InScene(player, "CityScene"); }, 2},
};

/// From the tap to the next screen drawn whole, every frame drawn. `beyond_s` leaves out the frames of the game's
/// intended wait, each of which is a sixtieth of a second of its clock. Target: `beyond_s` at most 1 s.
void SceneLoad(benchmark::State& state, const Transition& transition) {
  for (auto _ : state) {
    Player player(kWindow);
    player.StorePref("HavePrivacty", 1);
    transition.before(player);
    Frames warmUp;
    DrawFrames(player, 1, warmUp);  // what is on screen has been drawn before the tap, as in the game

    const auto start = Clock::now();
    transition.ask(player);
    Frames frames;
    std::vector<double> wall{SecondsSince(start)};  // the taps, then each frame with its look at the screen
    for (bool done = false; !done;) {
      if (SecondsSince(start) > 120) {
        state.SkipWithError("the next screen did not come");
        return;
      }
      const auto frameStart = Clock::now();
      DrawFrames(player, 1.f / kFramesPerSecond, frames);
      done = transition.done(player);
      wall.push_back(SecondsSince(frameStart));
    }
    DrawFrames(player, 1.f / kFramesPerSecond, frames);  // its first frame
    double total = SecondsSince(start), waiting = 0;
    const auto waitFrames = static_cast<size_t>(std::lround(transition.delay * kFramesPerSecond));
    for (size_t frame = 1; frame <= waitFrames && frame < wall.size(); ++frame) waiting += wall[frame];
    state.SetIterationTime(total - waiting);
    state.counters["beyond_s"] = total - waiting;
    state.counters["delay_s"] = transition.delay;
    state.counters["total_s"] = total;
    state.counters["worst_ms"] = frames.Worst();
    state.counters["rss_mb"] = player.PeakMegabytes();
    player.Quit();
  }
}

const bool registered = [] {
  for (const Transition& transition : kTransitions)
    benchmark::RegisterBenchmark((std::string("SceneLoad/") + transition.name).c_str(), SceneLoad, transition)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  return true;
}();

/// The peak memory of one run of the game through every offline scene: the menu, the garage, the painting screen and
/// the refit workshop, a level, back to the menu, and a drive in free roam with its traffic, every frame drawn. The
/// online room's is `FullRoomDrawn`'s `peak_mb`. Target: at most 300 MB.
void PeakMemory(benchmark::State& state) {
  for (auto _ : state) {
    Player player(kWindow);
    player.StorePref("HavePrivacty", 1);
    Frames frames;
    EnterMenu(player);
    for (const char* screen : {"@CarShopButton", "@PaintingButton", "@onShowRefiPanel"}) {
      player.Tap(screen);
      if (screen == std::string("@CarShopButton")) player.Tap("@TypeYunDong");
      DrawFrames(player, 2, frames);
      // Back through its pages, as a player would, by their back buttons.
      for (int page = 0; page < 4 && !player.CanTap("@StartButton"); ++page) {
        if (player.CanTap("@BackButton")) player.Tap("@BackButton");
        DrawFrames(player, 1, frames);
      }
      if (!player.CanTap("@StartButton")) {
        state.SkipWithError((std::string("there was no way back to the menu from ") + screen).c_str());
        return;
      }
    }
    ToLevelGrid(player);
    player.Tap("01");
    player.UntilScene("CityScene");
    DrawFrames(player, 6, frames);
    player.Tap("@PauseButton", 15);
    player.Tap("@MenuButton");
    player.UntilScene("MenuScene");
    DrawFrames(player, 2, frames);
    player.Tap("@StartButton");
    player.Tap("@FreeModeButton");
    player.UntilScene("CityScene");
    DrawFrames(player, 3, frames);
    Chauffeur chauffeur(player);
    chauffeur.SetStepping([&](float seconds) { DrawFrames(player, seconds, frames); });
    chauffeur.Drive(Chauffeur::Rounded({kStreets.begin(), kStreets.begin() + 3}, 12), {.cruiseKmh = 50, .patience = 50},
                    300);
    state.SetIterationTime(frames.Sum() / 1000);
    state.counters["peak_mb"] = player.PeakMegabytes();
    player.Quit();
  }
}
BENCHMARK(PeakMemory)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace carbox
