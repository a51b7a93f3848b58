#include "stress/random_player.h"

#include <fmt/format.h>
#include <signal.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <ostream>
#include <random>
#include <thread>

#include "engine/core/json.h"
#include "support/pilot.h"

namespace carbox::stress {
namespace {

constexpr float kFrame = 1.f / 60;
constexpr int kMostButtonsTried = 40;

/// Keys that a player at a keyboard reaches for: driving, the on-screen controls, confirm, and a few others. The back
/// key, which quits, is pressed on purpose only.
constexpr const char* kKeys[] = {"W",      "A",     "S",          "D", "Up",        "Down",      "Left",
                                 "Right",  "Space", "Left Shift", "C", "B",         "Backspace", "Tab",
                                 "Return", "F",     "M",          "1", "Page Down", "F1"};
/// What lands in a text field: names, numbers, the empty text, long texts and characters that quoting must survive.
constexpr const char* kTexts[] = {"车神",
                                  "Player 1",
                                  "",
                                  "0",
                                  "-1",
                                  "99999999999",
                                  "'; DROP TABLE prefs; --",
                                  "\\\"\\",
                                  "😀🚗",
                                  "%s%n",
                                  "名字很长很长很长很长很长很长很长很长很长很长很长"};

/// The classes whose objects make a screen: panels, pop-ups and the online pages, which go by other names.
constexpr const char* kPanelClasses =
    "*Panel,*PopUp,*Popup,ReceiveAward,MatchingUI_Base,MatchingUI_ChangeName,MatchingUI_MainGroup";
/// The class of a level's root object, whose name tells the kind of level.
constexpr const char* kLevelClass = "LevelUnitController";

/// How often, in a thousand actions, the player presses the back key on a whim, knowing that it quits.
constexpr int kQuitsInAThousandActions = 2;
/// Of the button presses: how many in a hundred go where the player has been least, rather than anywhere.
constexpr int kCuriousInAHundred = 95;
/// Of the button presses: how many in a hundred are followed by typing, when the keyboard has come up.
constexpr int kTypeInAHundred = 80;
/// Presses of buttons on one screen after which the player no longer tries its other buttons.
constexpr int kBoredAfterPresses = 12;
/// Simulated seconds that the player gives a game scene, while its clock runs, before it heads elsewhere: long enough
/// to see a level end. Meanwhile it mostly drives.
constexpr float kPlayASceneForSeconds = 100;
/// The same for a scene, with its kind of level, that the player has played before.
constexpr float kPlayASceneAgainForSeconds = 40;
/// The panels that a game scene shows while it is being played: the controls, and the online chat beside them.
const std::set<std::string> kPlayingPanels = {"GamePanel", "Matching_GameChat"};
/// Of the actions away from the wheel, how many in a hundred press a button before any other choice: menus are for
/// pressing.
constexpr int kPressFirstInAHundred = 35;
/// A pause sets the time scale to 0.0001; a crash test's slow motion, to a tenth.
constexpr float kPausedTimeScale = 0.01f;
/// Of the actions on the car-test track while its clock runs, how many in a hundred hold the throttle and keep to the
/// course: a race ends at its finish line, up to 800 m down the track, which a car steered at random seldom reaches.
constexpr int kRaceInAHundred = 85;
/// Degrees off the way to the course's line ahead at which the player steers at full lock, and how far ahead it looks.
constexpr float kFullLockForDegrees = 20;
constexpr float kLookAheadMetres = 30;
/// Actions without a part of a screen that the player has not seen before, after which it quits and comes back in.
constexpr int kQuitWhenNothingNewFor = 60;

struct Button {
  std::string name, text;
  float x = 0, y = 0;  ///< the middle, in pixels from the top left

  /// What a player knows a button by: its name and what it says, but for the figures, which come and go.
  std::string Known() const {
    std::string words = text;
    std::erase_if(words, [](char c) { return c >= '0' && c <= '9'; });
    return name + " " + words;
  }
};

}  // namespace

std::string Screen::Name() const {
  std::string name = scene;
  if (!level.empty()) name += " " + level;
  if (!panels.empty()) name += fmt::format(": {}", fmt::join(panels, " "));
  return name;
}

std::string LevelKind(const std::string& levelObject) {
  const size_t end = levelObject.find_last_not_of("0123456789");
  if (end == std::string::npos) return "";
  return levelObject.substr(0, levelObject[end] == '_' ? end : end + 1);
}

bool Place::Holds(const Screen& screen) const {
  return screen.scene == scene && (!*level || screen.level == level) && (!*panel || screen.panels.contains(panel));
}

const std::vector<Place>& Places() {
  static const std::vector<Place> places = {
      {"the boot", "LoadingScene", "", ""},
      {"the privacy consent", "MenuScene", "", "PrivacyPopUp"},
      {"the main menu", "MenuScene", "", "MainPanel"},
      {"the car shop", "MenuScene", "", "CarSelecPanel"},
      {"the drivers", "MenuScene", "", "DriverSelectPanel"},
      {"the painting workshop", "MenuScene", "", "PaintingSystemPanel"},
      {"the refit workshop", "MenuScene", "", "CarRefitPanel"},
      {"the refit's engine", "MenuScene", "", "CarEnginePanel"},
      {"the refit's gearbox", "MenuScene", "", "CarGearboxPanel"},
      {"the refit's suspension", "MenuScene", "", "CarSuspensionPanel"},
      {"the refit's centre of gravity", "MenuScene", "", "CarCogPanel"},
      {"the settings", "MenuScene", "", "SettingPanel"},
      {"the gift ladder", "MenuScene", "", "ReceiveAward"},
      {"the key shop", "MenuScene", "", "KeyShopPopUp"},
      {"the energy shop", "MenuScene", "", "BuyEnergyPopUp"},
      {"the coin shop", "MenuScene", "", "CoinShopPopUp"},
      {"the card boxes", "MenuScene", "", "PaintingCardPopUp"},
      {"the modes", "MenuScene", "", "SelectModePanel"},
      {"the level grid", "MenuScene", "", "SelectLevelPanel"},
      {"the test menu", "MenuScene", "", "CarTestPanel"},
      {"the online entry", "MenuScene", "", "ChangeNamePanel"},
      {"the online modes", "MenuScene", "", "MatchingUI_MainGroup"},
      {"the online lobby", "MenuScene", "", "MatchingUI_LobbyGroup"},
      {"the transition", "TransitionScene", "", ""},
      {"a parking level", "CityScene", "Park", ""},
      {"a timed level", "CityScene", "Time", ""},
      {"the drift level", "CityScene", "Drift", ""},
      {"free roam", "CityScene", "Free", ""},
      {"a level's pause", "CityScene", "", "PausePanel"},
      {"a level's revive offer", "CityScene", "", "RelivePanel"},
      {"a level's result", "CityScene", "", "OverPanel"},
      {"the big map", "CityScene", "", "MiniMapFullPanel"},
      {"the crash room", "CrashRoomScene", "", ""},
      {"a crash test's result", "CrashRoomScene", "", "CrashOverPanel"},
      {"the car-test track", "CarTestScene", "", ""},
      {"a race's result", "CarTestScene", "", "PKOverPanel"},
      // These two need a server of rooms. A started room, of either mode, plays the free-roam level too; no button
      // starts the bump scene.
      {"a room's page", "MenuScene", "", "MatchingUI_RoomGroup"},
      {"the online free-roam room", "CityScene", "FreeOnline", ""},
  };
  return places;
}

std::vector<std::string> WanderReport::NeverReached() const {
  std::vector<std::string> never;
  for (const Place& place : Places())
    if (std::ranges::none_of(screens, [&](const auto& seen) { return place.Holds(seen.first); }))
      never.push_back(place.what);
  return never;
}

namespace {

/// A room server on a free port of loopback with a data folder of its own, and beside it the windowless operator that
/// opens the free-roam room, as `make serve` runs them. Both are killed with this object. Given `stalledMs`, they are
/// stopped for that long in every 100 ms once the room is open, as on a machine too busy to run them.
class RoomServer {
 public:
  explicit RoomServer(int stalledMs) {
    while (port.empty()) {
      const std::optional<std::string> line = server.ReadLine();
      if (!line) throw std::runtime_error("carbox-server did not start: " + server.Log());
      if (line->starts_with("Listening on ")) port = line->substr(line->rfind(':') + 1);
    }
    operatorGame = std::make_unique<Process>(
        "carbox", std::vector<std::string>{"--operator", "--data-dir", folder.Path(), "--set", "online.port=" + port},
        folder.Path() + "/operator.log");
    // A player who comes online before the operator has opened the room is told that it is full, and may try again;
    // waiting here keeps that to the odd slow start.
    for (int tenths = 0; tenths < kOperatorStartTenths && operatorGame->Log().find(kRoomOpened) == std::string::npos;
         ++tenths)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (stalledMs > 0)
      staller = std::jthread([this, stalledMs](const std::stop_token& stop) { Stall(stop, stalledMs); });
  }

  const std::string& Port() const { return port; }

  /// A sanitizer's report in the log of either, or either gone.
  std::vector<std::string> Troubles() const {
    std::vector<std::string> troubles;
    for (const auto& [what, process] : {std::pair{"the room server", &server}, {"the operator", operatorGame.get()}}) {
      const std::string log = process->Log();
      for (const char* report : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"})
        if (const size_t at = log.find(report); at != std::string::npos)
          troubles.push_back(fmt::format("{}: {}", what, log.substr(log.rfind('\n', at) + 1, 2000)));
      if (Gone(process->Id())) troubles.push_back(fmt::format("{} ended: {}", what, Tail(log)));
    }
    return troubles;
  }

 private:
  static constexpr int kOperatorStartTenths = 600;
  static constexpr const char* kRoomOpened = "自由模式房间已开放";
  static constexpr int kStallPeriodMs = 100;

  void Stall(const std::stop_token& stop, int stalledMs) {
    const auto each = [&](int signal) {
      for (const Process* process : {&server, operatorGame.get()}) ::kill(process->Id(), signal);
    };
    while (!stop.stop_requested()) {
      each(SIGSTOP);
      std::this_thread::sleep_for(std::chrono::milliseconds(stalledMs));
      each(SIGCONT);
      std::this_thread::sleep_for(std::chrono::milliseconds(kStallPeriodMs - stalledMs));
    }
  }

  /// Whether the process has ended, and is a zombie until it is waited for, or is not there at all.
  static bool Gone(int processId) {
    std::ifstream stat(fmt::format("/proc/{}/stat", processId));
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    const size_t name = text.rfind(')');
    return name == std::string::npos || name + 2 >= text.size() || text[name + 2] == 'Z' || text[name + 2] == 'X';
  }
  static std::string Tail(const std::string& log) {
    return log.substr(log.size() - std::min<size_t>(log.size(), 2000));
  }

  TempFolder folder;
  Process server{"carbox-server", {"--port", "0", "--data-dir", folder.Path()}, folder.Path() + "/server.log"};
  std::unique_ptr<Process> operatorGame;
  std::string port;
  std::jthread staller;  // last, so that it lets them go on before they are killed
};

/// One run of the game with the bookkeeping of what it has been seen to do.
class Wanderer {
 public:
  Wanderer(const WanderSettings& wanderSettings, std::ostream* progressOut)
      : settings(wanderSettings),
        progress(progressOut),
        random(wanderSettings.seed),
        rooms(settings.roomServer ? std::make_unique<RoomServer>(settings.roomServerStalledMs) : nullptr),
        player(PilotOptions()) {
    report.seed = settings.seed;
    report.width = settings.width;
    report.height = settings.height;
  }

  WanderReport Play() {
    const float seconds = settings.minutes * 60;
    float reported = 0;
    while (report.simulatedSeconds < seconds) {
      Look();
      Act();
      ++report.actions;
      if (progress && report.simulatedSeconds - reported >= 60) {
        reported = report.simulatedSeconds;
        *progress << fmt::format("seed {}: {:.0f} s, {} actions, {} screens, in {}\n", settings.seed, reported,
                                 report.actions, report.screens.size(), here.Name())
                  << std::flush;
      }
    }
    EndGame();
    if (rooms)
      for (const std::string& trouble : rooms->Troubles()) Find(trouble);
    return std::move(report);
  }

 private:
  std::vector<std::string> PilotOptions() const {
    std::vector<std::string> options = settings.pilotOptions;
    options.insert(options.end(), {"--seed", std::to_string(settings.seed), "--now", "2026-03-06T10:00:00", "--size",
                                   fmt::format("{}x{}", settings.width, settings.height)});
    if (rooms)
      options.insert(options.end(), {"--set", "online.address=127.0.0.1", "--set", "online.port=" + rooms->Port()});
    return options;
  }

  // ---- Talking to the game

  /// Sends one command and counts the time it runs. A game that ends on its own is started again on the same save;
  /// one that dies is a finding.
  Json Send(const std::string& command, float frames = 1) {
    report.simulatedSeconds += frames * kFrame;
    try {
      Json answer = player.Try(command);
      if (answer["quit"].Or(false)) {
        player.Quit();  // the back key, say; the next command starts the game again
        ++report.restarts;
      }
      return answer;
    } catch (const std::exception& error) {
      Find(fmt::format("after {} actions, \"{}\" in {}: {}", report.actions, command, scene, error.what()));
      player.Kill();
      ++report.restarts;
      return Json();
    }
  }

  void Step(float seconds) { Send(fmt::format("step {}", seconds), seconds / kFrame); }

  void Find(const std::string& finding) {
    report.findings.push_back(finding);
    if (progress) *progress << fmt::format("seed {}: FINDING {}\n", settings.seed, finding) << std::flush;
    if (settings.keepLogsIn.empty()) return;
    std::filesystem::create_directories(settings.keepLogsIn);
    std::ofstream(fmt::format("{}/seed-{}-finding-{}.log", settings.keepLogsIn, settings.seed, report.findings.size()))
        << finding << "\n---- the whole log\n"
        << player.Log();
  }

  void EndGame() {
    try {
      player.Quit();
    } catch (const std::exception& error) {
      Find(fmt::format("closing the game: {}", error.what()));
    }
  }

  std::vector<Button> Buttons() {
    std::vector<Button> buttons;
    for (const Json& each : Send("buttons", 0)["buttons"].Items()) {
      const Json rect = each["rect"];
      buttons.push_back({each["name"].As<std::string>(), each["text"].As<std::string>(),
                         rect[0].As<float>() + rect[2].As<float>() / 2, rect[1].As<float>() + rect[3].As<float>() / 2});
    }
    return buttons;
  }

  /// The screen as a player would name it.
  Screen Where() {
    Screen where;
    const Json state = Send("state", 0);
    where.scene = scene = state["scene"].Or(std::string("?"));
    running = state["timeScale"].Or(1.f) > kPausedTimeScale;
    carYaw = state["car"].IsObject() ? std::optional(state["car"]["yaw"].As<float>()) : std::nullopt;
    if (carYaw) carAt = {state["car"]["position"][0].As<float>(), state["car"]["position"][2].As<float>()};
    reversing = state["car"]["gear"].Or(0) < 0;
    for (const Json& panel : Send(fmt::format("find {}", kPanelClasses), 0)["objects"].Items())
      where.panels.insert(panel["name"].As<std::string>());
    for (const Json& level : Send(fmt::format("find {}", kLevelClass), 0)["objects"].Items())
      where.level = LevelKind(level["name"].As<std::string>());
    return where;
  }

  /// The scene and the names of what can be pressed: what tells whether a player has moved at all.
  std::string Controls(const std::vector<Button>& buttons) const {
    std::vector<std::string> names;
    for (const Button& button : buttons) names.push_back(button.name);
    std::ranges::sort(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return fmt::format("{} [{}]", scene, fmt::join(names, " "));
  }

  // ---- Playing

  float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
  int Below(int top) { return std::uniform_int_distribution<int>(0, top - 1)(random); }
  template <class T, size_t N>
  const T& Pick(const T (&list)[N]) {
    return list[Below(N)];
  }
  template <class T>
  static int Count(const std::vector<T>& list) {
    return static_cast<int>(list.size());
  }

  float Width() const { return static_cast<float>(settings.width); }
  float Height() const { return static_cast<float>(settings.height); }

  void Press(float x, float y) {
    Send(fmt::format("pointer down {} {}", x, y));
    Send(fmt::format("pointer up {} {}", x, y));
  }

  void Act() {
    // Nothing new for long: the player quits, as it knows the back key does, and comes back in at the main menu, unless
    // it is there already.
    const bool home = here == Screen{"MenuScene", "", {"MainPanel", "TopPanel"}};
    const bool whim = Below(1000) < kQuitsInAThousandActions;
    if ((++actionsSinceSomewhereNew > kQuitWhenNothingNewFor && !Playing() && !home) || whim) return QuitAndComeBack();
    if (Racing() && Below(100) < kRaceInAHundred) return Race();
    if (!Playing() && Below(100) < kPressFirstInAHundred) return PressAButton();
    const int roll = Below(100);
    if (roll < 55 && Playing() && Below(3) > 0) return Drive();
    if (roll < 55) return PressAButton();
    if (roll < 61) return Press(Uniform(0, Width()), Uniform(0, Height()));
    if (roll < 67) return Drag();
    if (roll < 77) {
      const std::string key = fmt::format("\"{}\"", Pick(kKeys));
      Send("key " + key + " down");
      Step(Uniform(0, 2));
      return void(Send("key " + key + " up"));
    }
    if (roll < 83) {
      static constexpr const char* kAxes[] = {"steer", "throttle", "brake"};
      const std::string axis = Pick(kAxes);
      const float value = Below(4) == 0 ? 0 : axis == "steer" ? Uniform(-1, 1) : Uniform(0, 1);
      Send(fmt::format("axis {} {}", axis, value), 0);
      return Step(Uniform(0.1f, 2));
    }
    if (roll < 87) return void(Type());
    if (roll < 90) return void(Send(Pick(kReports), 0));
    Step(Below(6) == 0 ? Uniform(5, 30) : Uniform(0.5f, 4));  // a pause to look, or to put the phone down
  }

  static constexpr const char* kReports[] = {"texts", "state", "find BaseCar", "pref PlayerMoney", "shot /dev/null"};

  /// Mostly where the player has been least, now and then anywhere.
  void PressAButton() {
    if (buttons.empty()) return Step(0.2f);
    const Button& button = Below(100) < kCuriousInAHundred ? Curious() : buttons[Below(Count(buttons))];
    report.buttonsPressed.insert(scene + "/" + button.name);
    pressing = {here.Name(), button.Known()};
    ++presses[here.Name()];
    if (!button.text.empty() && Below(3) == 0)
      Send(fmt::format("tap \"{}\"", Escaped(button.text)), 3);
    else
      Press(button.x, button.y);
    Step(Uniform(0.05f, 0.8f));
    // A press that brings up the keyboard mostly gets something typed, and now and then the Return key after it. The
    // game refuses text when no field has the keyboard, which is how the player sees whether it came up.
    if (Below(100) < kTypeInAHundred && Type() && Below(2) == 0) {
      Send("key Return down");
      Send("key Return up");
    }
  }

  /// Whether a field took the text.
  bool Type() { return Send(fmt::format("type \"{}\"", Escaped(Pick(kTexts))))["ok"].Or(false); }

  /// Where the player has been least: the first button on the shortest known way to a button that it has not tried,
  /// or else to the screen with a new part that came least often. A button is tried once one of its name and words has
  /// been pressed in the scene, and a screen's untried buttons count only for its first presses, so that a screen of
  /// many buttons, such as the painting workshop, does not keep the player from the rest of the game.
  const Button& Curious() {
    std::vector<const Button*> pick;
    if (const std::optional<std::string> first = FirstStepToLeastSeen(here.Name()))
      for (const Button& button : buttons)
        if (button.Known() == *first) pick.push_back(&button);
    if (pick.empty()) return buttons[Below(Count(buttons))];
    return *pick[Below(Count(pick))];
  }

  /// A breadth-first search of the ways that the player knows, from `start`, for the least seen: an untried button
  /// first, then a screen whose new part came least often; of those equally seen, the nearest.
  std::optional<std::string> FirstStepToLeastSeen(const std::string& start) {
    std::map<std::string, std::string> firstStep{{start, ""}};
    std::vector<std::string> reached{start};
    std::vector<std::string> best;
    int fewest = std::numeric_limits<int>::max();
    const auto consider = [&](int seen, const std::string& step) {
      if (seen < fewest) fewest = seen, best.clear();
      if (seen == fewest && std::ranges::find(best, step) == best.end()) best.push_back(step);
    };
    std::set<std::string> names;
    for (const Button& button : buttons) names.insert(button.Known());
    for (size_t next = 0; next < reached.size() && fewest > 0; ++next) {
      const std::string node = reached[next];
      const std::map<std::string, std::string>&known = ways[node], &guessed = ways[SceneAndLevel(node)];
      const bool curious = presses[node] < kBoredAfterPresses;
      for (const std::string& button : node == start ? names : offered[node]) {
        const std::string& step = node == start ? button : firstStep[node];
        auto led = known.find(button);
        if (led == known.end() && (led = guessed.find(button)) == guessed.end()) {
          if (curious) consider(LooksLikeAWayBack(button) ? 1 : 0, step);
          continue;
        }
        const std::string& to = led->second;
        if (Playing() && sceneOf[to] != sceneOf[start]) continue;
        if (!firstStep.emplace(to, step).second) continue;
        reached.push_back(to);
        consider(Arrivals(to), step);
      }
    }
    if (best.empty()) return std::nullopt;
    return best[Below(Count(best))];
  }

  /// A button that by its name or its words closes, cancels or goes back, which a player leaves until the others on
  /// its screen have been tried, as the way back is always there.
  static bool LooksLikeAWayBack(const std::string& known) {
    return std::ranges::any_of(kWaysBack, [&](const char* word) { return known.find(word) != std::string::npos; });
  }
  static constexpr const char* kWaysBack[] = {"Back", "Return", "Close", "Cancel", "取消", "返回", "关闭", "离开"};

  /// What one does in a level: the gamepad's throttle and steering for a moment.
  void Drive() {
    Send(fmt::format("axis throttle {}", Below(5) == 0 ? 0 : Uniform(0.3f, 1)), 0);
    Send(fmt::format("axis steer {}", Uniform(-1, 1)), 0);
    Step(Uniform(0.5f, 3));
  }

  /// On the car-test track, while its clock runs: the test's course runs straight ahead from where the car stood, and
  /// the way it faced, when the player came.
  bool Racing() const { return here.scene == "CarTestScene" && Playing() && carYaw && trackYaw; }

  /// Full throttle for a few seconds, steering back towards the course's heading as a driver would, who also shifts
  /// out of reverse on seeing it on the dial.
  void Race() {
    if (reversing)
      for (const Button& button : buttons)
        if (button.name == "GearButton") return Press(button.x, button.y);
    // A point of the course's line a little ahead of the car, from where the car stood; yaw 90 faces +X.
    constexpr float kDegrees = 180 / std::numbers::pi_v<float>;
    const float alongX = std::sin(*trackYaw / kDegrees), alongZ = std::cos(*trackYaw / kDegrees);
    const float ahead = (carAt[0] - trackFrom[0]) * alongX + (carAt[1] - trackFrom[1]) * alongZ + kLookAheadMetres;
    const float toX = trackFrom[0] + alongX * ahead - carAt[0], toZ = trackFrom[1] + alongZ * ahead - carAt[1];
    const float off = std::remainder(std::atan2(toX, toZ) * kDegrees - *carYaw, 360.f);  // degrees to the right
    Send("axis throttle 1", 0);
    Send(fmt::format("axis steer {}", std::clamp(off / kFullLockForDegrees, -1.f, 1.f)), 0);
    Step(Uniform(0.5f, 2));
  }

  /// The back key quits the game at once, as a phone's does. The player starts it again on the same save.
  void QuitAndComeBack() {
    const int restartsBefore = report.restarts;
    Send("key Escape down");
    Send("key Escape up");
    if (report.restarts > restartsBefore) ++report.quits;
    actionsSinceSomewhereNew = 0;
    Step(1);
  }

  void Drag() {
    const float x = Uniform(0, Width()), y = Uniform(0, Height());
    const float toX = Uniform(0, Width()), toY = Uniform(0, Height());
    const int moves = 2 + Below(12);
    Send(fmt::format("pointer down {} {}", x, y));
    for (int move = 1; move <= moves; ++move) {
      const float along = static_cast<float>(move) / moves;
      Send(fmt::format("pointer move {} {}", x + (toX - x) * along, y + (toY - y) * along));
    }
    Send(fmt::format("pointer up {} {}", toX, toY));
  }

  static std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
      if (c == '"' || c == '\\') escaped += '\\';
      escaped += c;
    }
    return escaped;
  }

  // ---- Looking for a way out

  /// Where the player is, what it can press, and whether it has been stuck there for long.
  void Look() {
    here = Where();
    buttons = Buttons();
    ++report.screens[here];
    report.scenes.insert(scene);
    const std::string node = here.Name();
    if (SceneAndLevel(here) != sceneOf[lastNode]) {
      if (playedFor > 0) playedBefore.insert(sceneOf[lastNode]);
      playedFor = 0;
      trackYaw.reset();
    }
    if (!trackYaw && carYaw) trackYaw = carYaw, trackFrom = carAt;
    if (running) playedFor += report.simulatedSeconds - lastLookAt;
    lastLookAt = report.simulatedSeconds;
    lastNode = node;
    std::set<std::string> parts = Parts(here);
    for (const std::string& part : parts)
      if (!lastParts.contains(part) && ++arrivals[part] == 1) actionsSinceSomewhereNew = 0;
    lastParts = std::move(parts);
    partsOf.emplace(node, lastParts);
    for (const Button& button : buttons) offered[node].insert(button.Known());
    sceneOf.emplace(node, SceneAndLevel(here));
    if (pressing) {
      const auto [from, button] = *std::exchange(pressing, std::nullopt);
      ways[from][button] = ways[sceneOf[from]][button] = node;
    }
    const std::string now = Controls(buttons);
    if (now != controls) {
      controls = now;
      stillFor = 0;
      return;
    }
    if (++stillFor >= settings.stillActions) {
      stillFor = 0;
      ++report.waysOutLookedFor;
      if (!FindWayOut(now)) {
        std::string shown;
        for (const Json& text : Send("texts", 0)["texts"].Items()) shown += text["text"].As<std::string>() + " | ";
        Find(fmt::format("no way out of {} (on screen: {})", now, shown));
        player.Kill();  // start afresh on the same save, and play on
        ++report.restarts;
      }
    }
  }

  /// As a stuck player would who knows that the back key quits: a wait, then every button in turn.
  bool FindWayOut(const std::string& stuck) {
    Send("axis throttle 0", 0);
    Step(10);
    if (Moved(stuck)) return true;
    const std::vector<Button> all = Buttons();
    for (size_t i = 0; i < all.size() && i < kMostButtonsTried; ++i) {
      Press(all[i].x, all[i].y);
      Step(2);
      if (Moved(stuck)) return true;
    }
    return false;
  }

  /// What a screen is made of: each of its panels in its scene, or the scene alone. A pop-up over any page is one
  /// part, so that the player does not take it over each page for somewhere new.
  static std::set<std::string> Parts(const Screen& screen) {
    const std::string place = screen.level.empty() ? screen.scene : screen.scene + " " + screen.level;
    if (screen.panels.empty()) return {place};
    std::set<std::string> parts;
    for (const std::string& panel : screen.panels) parts.insert(fmt::format("{} {}", place, panel));
    return parts;
  }

  /// Whether the player is still giving the game scene that it came to a while, as one does a level, before it
  /// thinks of leaving; less for a scene and kind of level that it has played before. It is not while the game's clock
  /// is stopped or a panel other than the game's own controls is open: a pause, a result or a shop wants a press, not
  /// the wheel.
  bool Playing() const {
    return here.scene != "MenuScene" && here.scene != "LoadingScene" && running &&
           std::ranges::all_of(here.panels, [](const std::string& panel) { return kPlayingPanels.contains(panel); }) &&
           playedFor <
               (playedBefore.contains(SceneAndLevel(here)) ? kPlayASceneAgainForSeconds : kPlayASceneForSeconds);
  }

  static std::string SceneAndLevel(const Screen& screen) { return screen.scene + " " + screen.level; }
  std::string SceneAndLevel(const std::string& node) { return sceneOf[node]; }

  /// How often the least common part of a screen that is not on this one came; none when it holds nothing more.
  int Arrivals(const std::string& node) {
    int fewest = std::numeric_limits<int>::max();
    for (const std::string& part : partsOf[node])
      if (!lastParts.contains(part)) fewest = std::min(fewest, arrivals[part]);
    return fewest;
  }

  bool Moved(const std::string& from) {
    Where();
    return Controls(Buttons()) != from;
  }

  const WanderSettings& settings;
  std::ostream* progress;
  std::mt19937_64 random;
  std::unique_ptr<RoomServer> rooms;
  Player player;
  WanderReport report;
  std::string scene;
  Screen here;
  std::vector<Button> buttons;  ///< on `here`
  std::string controls;         ///< of `here`, as `Controls` names them
  int stillFor = 0;             ///< actions since the controls last changed
  /// What the player has learnt of the game: how often each part of a screen came, the parts and the buttons of each
  /// screen, and where each button last led from each screen and, under the scene's own name, from anywhere in the
  /// scene. That a button not yet pressed on a screen does what another of its name did is a guess, as a person's
  /// would be.
  std::map<std::string, int> arrivals;
  std::map<std::string, std::set<std::string>> partsOf, offered;
  std::map<std::string, std::string> sceneOf;
  std::set<std::string> lastParts;
  std::map<std::string, std::map<std::string, std::string>> ways;
  std::optional<std::pair<std::string, std::string>> pressing;  ///< the screen and the button just pressed
  std::map<std::string, int> presses;                           ///< of buttons, on each screen
  std::string lastNode;
  bool running = true;                 ///< the game's clock, which a pause all but stops
  std::optional<float> carYaw;         ///< the player's car's heading, in degrees, when there is one
  std::array<float, 2> carAt{};        ///< and where it is, across and along the world (x and z)
  bool reversing = false;              ///< in its gear
  std::optional<float> trackYaw;       ///< the car's heading when the player came to the scene
  std::array<float, 2> trackFrom{};    ///< and where it stood
  float playedFor = 0;                 ///< simulated seconds in the scene while its clock ran
  std::set<std::string> playedBefore;  ///< scenes, with the kind of level in them, that the player has played and left
  float lastLookAt = 0;
  int actionsSinceSomewhereNew = 0;
};

}  // namespace

WanderReport Wander(const WanderSettings& settings, std::ostream* progress) {
  return Wanderer(settings, progress).Play();
}

}  // namespace carbox::stress
