#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/files.h"
#include "support/pilot.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace carbox {
namespace {

using namespace std::chrono_literals;

constexpr const char* kXvfb = "/usr/bin/Xvfb";
constexpr const char* kXdotool = "/usr/bin/xdotool";
constexpr const char* kSize = "1280x720";

/// The centre of a visible control with that @name, or whose text begins with `label`, waiting for it as a player
/// would.
Vec2 CentreOf(Player& guide, const std::string& label, float seconds = 15) {
  for (; seconds > 0; seconds -= 0.1f) {
    for (const Json& button : guide.Run("buttons")["buttons"].Items()) {
      const bool named = label == "@" + button["name"].As<std::string>();
      if (!named && !button["text"].As<std::string>().starts_with(label)) continue;
      const Json& rect = button["rect"];
      return {rect[0].As<float>() + rect[2].As<float>() / 2, rect[1].As<float>() + rect[3].As<float>() / 2};
    }
    guide.Step(0.1f);
  }
  ADD_FAILURE() << label << " never showed";
  return {};
}

bool WaitForLog(const Process& game, const std::string& line, std::chrono::seconds patience) {
  for (auto end = std::chrono::steady_clock::now() + patience; std::chrono::steady_clock::now() < end;) {
    if (game.Log().find(line) != std::string::npos) return true;
    std::this_thread::sleep_for(100ms);
  }
  return false;
}

/// A program with DISPLAY set for it alone: the guide must stay offscreen.
std::unique_ptr<Process> OnDisplay(const std::string& display, const std::string& program,
                                   const std::vector<std::string>& arguments, const std::string& logFile) {
  setenv("DISPLAY", display.c_str(), 1);
  auto process = std::make_unique<Process>(program, arguments, logFile);
  unsetenv("DISPLAY");
  return process;
}

/// Alive, and not a zombie waiting to be reaped.
bool IsRunning(int pid) {
  const std::string stat = Files::Read(fmt::format("/proc/{}/stat", pid)).value_or("");
  const size_t end = stat.rfind(')');
  return end != std::string::npos && end + 2 < stat.size() && stat[end + 2] != 'Z';
}

void Click(const std::string& display, Vec2 at) {
  const auto xdotool = OnDisplay(
      display, kXdotool,
      {"mousemove", std::to_string(static_cast<int>(at.x)), std::to_string(static_cast<int>(at.y)), "click", "1"},
      "/dev/null");
  EXPECT_EQ(xdotool->Finish(), 0) << "xdotool could not click at " << at.x << ", " << at.y;
}

// The real program, in a real X window, started from nothing and clicked into its first level with the mouse.
TEST(RealWindow, TheGameIsClickedFromItsFirstScreenIntoALevel) {
  if (!std::filesystem::exists(kXvfb) || !std::filesystem::exists(kXdotool))
    GTEST_SKIP() << "Xvfb and xdotool are needed (scripts/setup.sh installs them)";

  TempFolder scratch;
  Process server(kXvfb, {"-displayfd", "1", "-screen", "0", std::string(kSize) + "x24", "-nolisten", "tcp"},
                 scratch.Path() + "/xvfb.log");
  const std::string display = ":" + server.ReadLine().value_or("");
  ASSERT_NE(display, ":") << "Xvfb did not start: " << server.Log();

  const auto game = OnDisplay(display, "carbox", {"--data-dir", scratch.Path() + "/data", "--size", kSize},
                              scratch.Path() + "/game.log");
  ASSERT_TRUE(WaitForLog(*game, "EnterMenuScene", 60s)) << game->Log();

  Player guide({"--size", kSize});
  guide.UntilScene("MenuScene");
  const std::vector<std::string> route = {"同意", "@StartButton", "@LevelButton", "@ParkingLevelButton", "01"};
  for (const std::string& label : route) {
    const Vec2 at = CentreOf(guide, label);
    std::this_thread::sleep_for(2s);  // the window runs at the wall clock's pace: let its screen settle too
    Click(display, at);
    guide.Tap(label);
    guide.Step(label == "同意" ? 6 : 0.5f);
    if (label == "同意") std::this_thread::sleep_for(4s);
  }
  EXPECT_TRUE(WaitForLog(*game, "level Park_01 started", 30s)) << game->Log().substr(0, 20000);

  std::this_thread::sleep_for(3s);  // it goes on running in the level
  EXPECT_TRUE(IsRunning(game->Id())) << "the game ended in the level: " << game->Log().substr(0, 20000);
}

}  // namespace
}  // namespace carbox
