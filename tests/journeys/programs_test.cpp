/*
 * Runs the real programs with options, settings, commands and scripts that they must refuse. The
 * first and last tests start a program through Process and judge it by its output and exit code,
 * with its files in a TempFolder. The two between send the pilot one command at a time through
 * Player, read its JSON answers and end with Quit.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/files.h"
#include "support/pilot.h"

namespace carbox {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

TEST(Programs, AStartThatCannotWorkGivesOneSentenceAndFails) {
  TempFolder folder;
  Files::Write(folder.Path() + "/broken/settings.json", "{\n  \"a\": }");
  Files::Write(folder.Path() + "/many/settings.json", R"({"traffic": {"cars": "many"}})");
  Files::Write(folder.Path() + "/sky/settings.json", R"({"sky": {"hour": 1e300}})");
  Files::Write(folder.Path() + "/far/settings.json", R"({"online": {"port": 70000}})");
  Files::Write(folder.Path() + "/below/settings.json", R"({"online": {"port": -1}})");
  Files::Write(folder.Path() + "/closed/settings.json", R"({"server": {"connectionsPerAddress": 0}})");
  Files::Write(folder.Path() + "/roomless/settings.json", R"({"server": {"roomsPerAddress": -8}})");
  // The programs inherit this environment, so the "no display" case fails the same way on a
  // machine with a desktop.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const struct {
    const char* program;
    std::vector<std::string> arguments;
    const char* says;
  } cases[] = {
      {"carbox", {"--data-dir", folder.Path()}, "no display"},
      {"carbox", {"--fast"}, "--fast"},
      {"carbox", {"--size", "big"}, "--size"},
      {"carbox", {"--window"}, "--window goes with --operator"},
      {"carbox-pilot", {"--now", "noon"}, "--now"},
      {"carbox-pilot", {"--data-dir", "/proc/carbox"}, "cannot be written"},
      {"carbox-pilot", {"--data-dir", folder.Path() + "/broken"}, "settings.json: parse error at line 2"},
      {"carbox",
       {"--data-dir", folder.Path() + "/many"},
       "many/settings.json: traffic.cars: must be a whole number from 0 to 200, not \"many\"."},
      {"carbox-pilot",
       {"--data-dir", folder.Path() + "/sky"},
       "sky/settings.json: sky.hour: must be a number from 0 to 24"},
      {"carbox-pilot", {"--set", "traffic.cars=100000"}, "--set: traffic.cars: must be a whole number from 0 to 200"},
      {"carbox-server",
       {"--data-dir", folder.Path() + "/far"},
       "far/settings.json: online.port: must be a whole number"},
      {"carbox-server", {"--data-dir", folder.Path() + "/below"}, "below/settings.json: online.port: must be a whole"},
      {"carbox-server", {"--data-dir", folder.Path() + "/closed"},
       "closed/settings.json: server.connectionsPerAddress: must be a whole number from 1 to 65536, not 0."},
      {"carbox-server", {"--data-dir", folder.Path() + "/roomless"},
       "roomless/settings.json: server.roomsPerAddress: must be a whole number from 1 to 65536, not -8."},
  };
  for (const auto& each : cases) {
    Process process(each.program, each.arguments, folder.Path() + "/log");
    EXPECT_EQ(process.Finish(), 1) << each.says;
    const std::string log = process.Log();
    EXPECT_THAT(log, HasSubstr(each.says));
    // One newline means one finished sentence: a second message or a missing line end fails. The
    // log must hold this run alone, though every case uses the same path.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  }
}

TEST(Programs, ThePilotRefusesBadCommandsAndGoesOn) {
  Player player;
  player.StorePref("a key", "#1");
  // In turn: an unknown command, a missing number, a word for a number, an unknown key, an absent
  // control, a condition unmet in time and an open quote.
  for (const char* bad :
       {"fly", "step", "step soon", "key Banana down", "tap @Nothing", "until 'never' 0.1", "tap 'open"})
    EXPECT_FALSE(player.Try(bad)["ok"].As<bool>()) << bad;
  // The escaped space and the quotes join into the single name "a key", and the later # starts a
  // comment. A right answer also shows that the open quote before it swallowed nothing.
  EXPECT_EQ(player.Run("pref a\\ 'key'  # a comment")["value"].As<std::string>(), "#1");
  player.Quit();
}

TEST(Programs, ThePilotFindsSeveralClassesAtOnceAndClassesByTheEndOfTheirNames) {
  Player player;
  player.StorePref("HavePrivacty", 1);
  player.Step(1);
  player.UntilScene("MenuScene");
  player.Until("开始游戏");
  const auto names = [&](const std::string& classes) {
    std::set<std::string> found;
    for (const Json& each : player.Find(classes)) found.insert(each["name"].As<std::string>());
    return found;
  };
  EXPECT_EQ(names("*Panel"), (std::set<std::string>{"MainPanel", "TopPanel"}));
  EXPECT_EQ(names("MainPanel,MenuCanvas"), (std::set<std::string>{"MainPanel", "MenuCanvas"}));
  // A comma joins the matches, and a class that finds nothing does not spoil the rest.
  EXPECT_EQ(names("*anel,Nothing"), names("*Panel"));
  // Without a star the whole class name must match, so "Main" misses MainPanel; a star alone
  // matches nothing, not everything.
  for (const char* nothing : {"Panel", "*", "*Nothing", "Main"}) EXPECT_THAT(names(nothing), IsEmpty()) << nothing;
  player.Quit();
}

TEST(Programs, AScriptEndsAtItsFirstFailure) {
  TempFolder folder;
  Files::Write(folder.Path() + "/script", "# waits\nstep 0.1\n\ntap @Nothing\nstep 1\n");
  Process pilot("carbox-pilot", {"--data-dir", folder.Path(), folder.Path() + "/script"}, folder.Path() + "/log");
  EXPECT_EQ(pilot.ReadLine(), R"({"ok":true})");
  EXPECT_THAT(pilot.ReadLine().value_or(""), HasSubstr(R"("ok":false)"));
  // The comment and the blank line give no answer, so the first step and the failed tap account
  // for both lines read, and the last step is never answered.
  EXPECT_FALSE(pilot.ReadLine());
  EXPECT_EQ(pilot.Finish(), 1);
}

}  // namespace
}  // namespace carbox
