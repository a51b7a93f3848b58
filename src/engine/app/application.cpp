/*
 * Starts the program and drives its main loop in one of three ways: in a window, as an operator
 * without one, or by commands from a script or standard input. RunGame and RunPilot both go
 * through Run, which parses the options, checks the settings and calls the chosen play function.
 * Each play function creates a World, has Boot ready it, and then steps it or hands it to a Pilot.
 */
#include "engine/app/application.h"

#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <random>
#include <thread>

#include "engine/app/pilot.h"
#include "engine/app/window.h"
#include "engine/audio/mixer.h"
#include "engine/core/files.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/settings.h"
#include "engine/core/text.h"
#include "engine/core/world.h"
#include "engine/http/links.h"
#include "engine/math/random.h"
#include "engine/render/graphics.h"
#include "engine/store/save_file.h"

namespace carbox {
namespace {

// Used by both CheckSettings and Boot, so that the settings checked are gathered in the same way
// as those played with.
void LoadSettings(const Options& options) {
  if (!options.dataFolder.empty()) Files::SetDataFolder(options.dataFolder);
  Settings::LoadUserFile();
  for (const auto& [key, value] : options.settings) Settings::Override(key, value);
}

/// Reads the settings as Boot does, in a world of their own, so that one that cannot be used stops the program before
/// its window opens, and not when play first needs it.
void CheckSettings(const GameInfo& game, const Options& options) {
  if (!game.settingRules) return;
  World settingsOnly;
  LoadSettings(options);
  Settings::Check(game.settingRules());
}

/// Readies the current world, so that its first frame loads the game's first scene.
void Boot(const GameInfo& game, const Options& options) {
  LoadSettings(options);
  // Dev mode and the operator overrides are set only here, so CheckSettings runs without them.
  Settings::SetDevMode(options.dev);
  if (options.operatorClient) Settings::Override("operator", "true");
  // Without a window nobody could press its start button.
  if (options.operatorClient && !options.window) Settings::Override("operatorAutoStart", "true");
  Shared<SaveFile>().Open(Files::DataFolder());
  // A given seed makes the global random numbers repeatable from run to run.
  Random::Global() = Random(options.seed ? *options.seed : std::random_device()());
  Graphics::Install();
  game.registerContent();

  const std::string first = options.operatorClient ? game.operatorScene : game.firstScene;
  // Only dev mode lets the "scene" setting replace the first scene. An unknown name throws, which
  // Run turns into a message and exit code 1.
  const std::string scene = options.dev ? Settings::Text("scene", first) : first;
  if (!Scenes::Exists(scene))
    throw std::runtime_error(fmt::format("There is no scene \"{}\"; the debug scenes are {}.", scene,
                                         fmt::join(Scenes::DevSceneNames(), ", ")));
  Scenes::Load(scene);
}

int PlayInWindow(const GameInfo& game, const Options& options) {
  // Declared before the world, so that it is destroyed after it.
  Window window(game.title, options.width, options.height);
  if (!game.icon.empty()) window.SetIcon(Files::AssetPath(game.icon));
  World world;
  Boot(game, options);
  Shared<Mixer>().OpenDevice();
  http::SetLinkOpener(http::LaunchBrowser);

  auto lastFrame = std::chrono::steady_clock::now();
  while (!World::QuitRequested()) {
    window.PumpEvents();
    const auto now = std::chrono::steady_clock::now();
    const std::chrono::duration<float> elapsed = now - std::exchange(lastFrame, now);
    world.SetInBackground(window.IsMinimised());
    // While minimised, the loop sleeps until an event and steps nothing. `lastFrame` was taken
    // before the wait, so the time asleep counts in the next elapsed time.
    if (window.IsMinimised()) {
      window.WaitForEvent();
      continue;
    }
    world.Step(elapsed.count(), true);
    window.Present();
  }
  return 0;
}

// Written by the signal handler and read by the loop; the language allows a handler to write this
// type.
volatile std::sig_atomic_t stopRequested = 0;

/// The operator without a window: the world at 60 frames a second of the wall clock, until it is stopped.
int PlayHeadless(const GameInfo& game, const Options& options) {
  using Clock = std::chrono::steady_clock;
  constexpr std::chrono::microseconds kFrame{16667};
  World world;
  Boot(game, options);
  // The handler only sets a flag, so the current step finishes and the world is destroyed in the
  // normal way.
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopRequested = 1; });
  auto lastFrame = Clock::now();
  while (!World::QuitRequested() && !stopRequested) {
    const auto now = Clock::now();
    const std::chrono::duration<float> elapsed = now - std::exchange(lastFrame, now);
    world.Step(elapsed.count(), false);
    // Counts from the start of the frame, so a step of 5 ms leaves about 11.7 ms of sleep. A frame
    // that overruns does not sleep, and later ones are not shortened to catch up.
    std::this_thread::sleep_until(now + kFrame);
  }
  return 0;
}

int PlayByCommands(const GameInfo& game, const Options& options) {
  std::ifstream script(options.script);
  // An empty script name means standard input, so a failed open matters only when a name was
  // given.
  if (!options.script.empty() && !script) throw std::runtime_error("The script " + options.script + " cannot be read.");

  World world;
  // A given time wins even in real time. Without either option, the simulated clock starts at the
  // present local time. This comes before Boot, so that the first scene is loaded under the chosen
  // clock.
  if (options.now)
    Clock::Simulate(*options.now);
  else if (!options.realtime)
    Clock::Simulate(Clock::Local(), Clock::UtcOffset());
  Boot(game, options);

  Pilot pilot(world, options.realtime);
  std::istream& commands = options.script.empty() ? std::cin : script;
  for (std::string line; std::getline(commands, line);) {
    // Blank lines and # comments get no answer line.
    if (Trim(line).empty() || Trim(line).starts_with('#')) continue;
    const Json answer = pilot.Run(line);
    // The flush lets a program at the other end of a pipe read each answer before it sends the
    // next command.
    std::cout << answer.Dump() << std::endl;
    // A script stops at its first failed command, after printing the answer; commands from
    // standard input go on after a failure.
    if (!options.script.empty() && !answer["ok"].As<bool>()) return 1;
  }
  return 0;
}

int Run(Options::Program program, int (*play)(const GameInfo&, const Options&), const GameInfo& game, int argc,
        const char* const* argv) {
  std::signal(SIGPIPE, SIG_IGN);  // a closed connection is an error to handle, not the end
  try {
    const std::optional<Options> options = Options::Parse(program, argc, argv);
    // Parsing may end the program without an error, and the exit code is then 0.
    if (!options) return 0;
    Screen::SetSize(options->width, options->height);
    CheckSettings(game, *options);
    return play(game, *options);
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

}  // namespace

int RunGame(const GameInfo& game, int argc, const char* const* argv) {
  const auto play = [](const GameInfo& info, const Options& options) {
    // Play goes without a window only for an operator; with the window option off alone, the game
    // still opens one.
    return options.operatorClient && !options.window ? PlayHeadless(info, options) : PlayInWindow(info, options);
  };
  return Run(Options::Program::Game, play, game, argc, argv);
}

int RunPilot(const GameInfo& game, int argc, const char* const* argv) {
  return Run(Options::Program::Pilot, PlayByCommands, game, argc, argv);
}

}  // namespace carbox
