#include "stress/random_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>

#include "engine/core/json.h"
#include "support/pilot.h"

namespace carbox::stress {
namespace {

constexpr float kFrame = 1.f / 60;
constexpr int kMostButtonsTried = 40;

/// Keys that a player at a keyboard reaches for: driving, the on-screen controls, back, confirm, and a few others.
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

struct Button {
  std::string name, text;
  float x = 0, y = 0;  ///< the middle, in pixels from the top left
};

/// One run of the game with the bookkeeping of what it has been seen to do.
class Wanderer {
 public:
  Wanderer(const WanderSettings& wanderSettings, std::ostream* progressOut)
      : settings(wanderSettings), progress(progressOut), random(wanderSettings.seed), player(PilotOptions()) {
    report.seed = settings.seed;
    report.width = settings.width;
    report.height = settings.height;
  }

  WanderReport Play() {
    const float seconds = settings.minutes * 60;
    float reported = 0;
    while (report.simulatedSeconds < seconds) {
      Act();
      ++report.actions;
      Look();
      if (progress && report.simulatedSeconds - reported >= 60) {
        reported = report.simulatedSeconds;
        *progress << fmt::format("seed {}: {:.0f} s, {} actions, in {}\n", settings.seed, reported, report.actions,
                                 scene)
                  << std::flush;
      }
    }
    EndGame();
    return std::move(report);
  }

 private:
  std::vector<std::string> PilotOptions() const {
    std::vector<std::string> options = settings.pilotOptions;
    options.insert(options.end(), {"--seed", std::to_string(settings.seed), "--now", "2026-03-06T10:00:00", "--size",
                                   fmt::format("{}x{}", settings.width, settings.height)});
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
        player.Quit();  // the back key on the main menu, say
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

  /// The scene and the names of what can be pressed: what tells one screen from another.
  std::string Screen() {
    scene = Send("state", 0)["scene"].Or(std::string("?"));
    std::vector<std::string> names;
    for (const Button& button : Buttons()) names.push_back(button.name);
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

  float Width() const { return static_cast<float>(settings.width); }
  float Height() const { return static_cast<float>(settings.height); }

  void Press(float x, float y) {
    Send(fmt::format("pointer down {} {}", x, y));
    Send(fmt::format("pointer up {} {}", x, y));
  }

  void Act() {
    const int roll = Below(100);
    if (roll < 45) {
      const std::vector<Button> buttons = Buttons();
      if (buttons.empty()) return Step(0.2f);
      const Button& button = buttons[Below(static_cast<int>(buttons.size()))];
      report.buttonsPressed.insert(scene + "/" + button.name);
      if (!button.text.empty() && Below(3) == 0)
        Send(fmt::format("tap \"{}\"", Escaped(button.text)), 3);
      else
        Press(button.x, button.y);
      return Step(Uniform(0.05f, 0.8f));
    }
    if (roll < 53) return Press(Uniform(0, Width()), Uniform(0, Height()));
    if (roll < 61) return Drag();
    if (roll < 73) {
      const std::string key = fmt::format("\"{}\"", Pick(kKeys));
      Send("key " + key + " down");
      Step(Uniform(0, 2));
      return void(Send("key " + key + " up"));
    }
    if (roll < 80) {
      static constexpr const char* kAxes[] = {"steer", "throttle", "brake"};
      const std::string axis = Pick(kAxes);
      const float value = Below(4) == 0 ? 0 : axis == "steer" ? Uniform(-1, 1) : Uniform(0, 1);
      Send(fmt::format("axis {} {}", axis, value), 0);
      return Step(Uniform(0.1f, 2));
    }
    if (roll < 84) return void(Send(fmt::format("type \"{}\"", Escaped(Pick(kTexts)))));
    if (roll < 87) {
      Send("key Escape down");
      return void(Send("key Escape up"));
    }
    if (roll < 91) return void(Send(Pick(kReports), 0));
    Step(Below(6) == 0 ? Uniform(5, 30) : Uniform(0.5f, 4));  // a pause to look, or to put the phone down
  }

  static constexpr const char* kReports[] = {"texts", "state", "find BaseCar", "pref PlayerMoney", "shot /dev/null"};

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

  void Look() {
    const std::string now = Screen();
    report.scenes.insert(scene);
    if (now != lastScreen) {
      lastScreen = now;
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

  /// As a stuck player would: the back key, a wait, then every button in turn.
  bool FindWayOut(const std::string& stuck) {
    Send("axis throttle 0", 0);
    Send("key Escape down");
    Send("key Escape up");
    Step(1);
    if (Screen() != stuck) return true;
    Step(10);
    if (Screen() != stuck) return true;
    const std::vector<Button> buttons = Buttons();
    for (size_t i = 0; i < buttons.size() && i < kMostButtonsTried; ++i) {
      Press(buttons[i].x, buttons[i].y);
      Step(2);
      if (Screen() != stuck) return true;
    }
    return false;
  }

  const WanderSettings& settings;
  std::ostream* progress;
  std::mt19937_64 random;
  Player player;
  WanderReport report;
  std::string scene, lastScreen;
  int stillFor = 0;
};

}  // namespace

WanderReport Wander(const WanderSettings& settings, std::ostream* progress) {
  return Wanderer(settings, progress).Play();
}

}  // namespace carbox::stress
