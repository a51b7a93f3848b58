/*
 * Carries out the pilot's commands, one line of text to one JSON answer. Run parses the line,
 * Dispatch finds the verb and checks the number of arguments, and the handler then feeds the
 * shared InputDevices or reads the game. Handlers that change input run a frame afterwards so that
 * the game sees it, except for the pad axes, which wait for the next command that runs one. Each
 * frame advances the game by a sixtieth of a second, however long it takes to compute.
 */
#include "engine/app/pilot.h"

#include <fmt/format.h>
#include <unistd.h>

#include <thread>

#include "engine/app/pilot_reports.h"
#include "engine/app/window.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/net/room_client.h"
#include "engine/render/graphics.h"

namespace carbox {
namespace {

using WallClock = std::chrono::steady_clock;

constexpr int kFramesPerSecond = 60;
constexpr float kLongestWait = 86400, kDefaultWait = 30, kFarthestPixel = 1e5f;

// Rounds to the nearest frame: 0.5 s is 30 frames, and 0.005 s is none. The longest wait gives
// 5,184,000, which fits an int.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds * kFramesPerSecond)); }

float MillisecondsSince(WallClock::time_point start) {
  return std::chrono::duration<float, std::milli>(WallClock::now() - start).count();
}

// Sorts its own copy and picks the nearest rank without interpolating: of 60 samples, a share of
// 0.99 gives index 58, the second largest. There must be at least one sample, since the size less
// one would wrap around.
template <class T>
T Percentile(std::vector<T> samples, float share) {
  std::sort(samples.begin(), samples.end());
  return samples[std::lround(share * static_cast<float>(samples.size() - 1))];
}

// The second field of statm counts resident pages, so 25600 pages of 4096 bytes make 100. An
// unreadable file gives 0.
float ResidentMegabytes() {
  const std::vector<std::string> pages = Split(Files::Read("/proc/self/statm").value_or("0 0"), ' ');
  return static_cast<float>(ParseInt64(pages.at(1)).value_or(0) * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

Pilot::Pilot(World& pilotedWorld, bool atWallClockPace) : world(pilotedWorld), realtime(atWallClockPace) {
  // Frames that run ahead of the clock would otherwise see a server's answers sooner or later by the computer's speed.
  net::Rooms().awaitAnswers = !realtime;
  // Comes after awaitAnswers is set, so that the first frame already follows it. nextFrame is
  // still the clock's epoch, so this frame does not sleep.
  RunFrame();
}

Json Pilot::Run(std::string_view line) {
  Json answer = Json::Object().Set("ok", true);
  try {
    Dispatch(PilotCommand(line), answer);
  } catch (const CommandError& error) {
    // Starts the answer afresh, which drops whatever a handler had set before it failed. Other
    // exceptions pass through to the caller.
    answer = Json::Object().Set("ok", false).Set("error", error.what());
  }
  if (World::QuitRequested()) answer.Set("quit", true);
  return answer;
}

void Pilot::Dispatch(const PilotCommand& command, Json& answer) {
  using Handler = std::function<void(Pilot&, const PilotCommand&, Json&)>;
  // Wraps a report without arguments so that its result is filed under the command's own name, as
  // in "texts": [...].
  const auto report = [](Json (*make)()) -> Handler {
    return [make](Pilot&, const PilotCommand& asked, Json& out) { out.Set(asked.Name(), make()); };
  };
  struct Verb {
    std::string_view usage;
    size_t fewest, most;
    Handler handler;
  };
  // Built once and shared by every Pilot, so the handlers hold no pilot of their own and are given
  // one at each call.
  static const std::map<std::string, Verb> verbs = {
      {"step", {"SECONDS", 1, 1, &Pilot::Step}},
      {"until", {"TEXT [SECONDS]", 1, 2, &Pilot::Until}},
      {"tap", {"TEXT|@NAME", 1, 1, &Pilot::Tap}},
      {"pointer", {"down|move|up X Y", 3, 3, &Pilot::Point}},
      {"key", {"NAME down|up", 2, 2, &Pilot::PressKey}},
      {"axis", {"steer|throttle|brake VALUE", 2, 2, &Pilot::MoveAxis}},
      {"type", {"TEXT", 1, 1, &Pilot::Type}},
      {"shot", {"FILE", 1, 1, &Pilot::Shot}},
      {"profile", {"SECONDS", 1, 1, &Pilot::Profile}},
      {"texts", {"", 0, 0, report(ReportTexts)}},
      {"buttons", {"", 0, 0, report(ReportButtons)}},
      {"state", {"", 0, 0, [](auto&, auto&, Json& out) { ReportState(out); }}},
      {"find",
       {"CLASS", 1, 1, [](auto&, auto& asked, Json& out) { out.Set("objects", ReportObjects(asked.Text(0))); }}},
      {"pref", {"KEY", 1, 1, [](auto&, auto& asked, Json& out) { out.Set("value", ReportPref(asked.Text(0))); }}},
  };

  const auto found = verbs.find(command.Name());
  if (found == verbs.end()) throw CommandError(fmt::format("there is no command \"{}\"", command.Name()));
  const Verb& verb = found->second;
  // Handlers rely on this check: they read their required arguments without counting them, and
  // only Until has an optional one.
  if (command.ArgumentCount() < verb.fewest || command.ArgumentCount() > verb.most)
    throw CommandError(fmt::format("usage: {} {}", command.Name(), verb.usage));
  verb.handler(*this, command, answer);
}

void Pilot::RunFrame() {
  if (World::QuitRequested()) return;
  // Deadlines lie a sixtieth of a second apart. After a long pause the deadline is at most 100 ms
  // in the past, so about six frames run without sleep before the pace is normal again.
  if (realtime) {
    std::this_thread::sleep_until(nextFrame);
    // A slow frame is made up for, but not the time spent waiting for a command.
    nextFrame = std::max(nextFrame, WallClock::now() - std::chrono::milliseconds(100)) +
                std::chrono::microseconds(1'000'000 / kFramesPerSecond);
  }
  world.Step(1.f / kFramesPerSecond);
}

void Pilot::Step(const PilotCommand& command, Json&) {
  for (int frames = FramesIn(command.Number(0, 0, kLongestWait)); frames > 0; --frames) RunFrame();
}

void Pilot::Until(const PilotCommand& command, Json&) {
  const float seconds = command.ArgumentCount() > 1 ? command.Number(1, 0, kLongestWait) : kDefaultWait;
  // The text is looked for before each frame and once more after the last, so a wait of 0 s tests
  // the present screen without running a frame.
  for (int frames = FramesIn(seconds); !IsTextVisible(command.Text(0)); --frames) {
    if (frames == 0) throw CommandError(fmt::format("\"{}\" did not appear in {} s", command.Text(0), seconds));
    RunFrame();
  }
}

void Pilot::Tap(const PilotCommand& command, Json&) {
  InputDevices& devices = Shared<InputDevices>();
  // A control that is still springing into place would slip away between the press and the release.
  constexpr float kStillPixels = 2;
  Vec2 place = PlaceToTap(command.Text(0));
  // Waits up to 60 frames for the control to move less than 2 pixels in one frame, then taps even
  // if it still moves. The place is looked up anew each time, so a control that vanishes or gets
  // covered meanwhile fails the command.
  for (int frame = 0; frame < kFramesPerSecond; ++frame) {
    RunFrame();
    const Vec2 before = std::exchange(place, PlaceToTap(command.Text(0)));
    if (Distance(before, place) < kStillPixels) break;
  }
  devices.MovePointer(place);
  // Press and release each get a frame of their own; set within one frame, the press would be gone
  // before the game stepped.
  for (const bool down : {true, false}) {
    devices.SetPointerDown(down);
    RunFrame();
  }
}

void Pilot::Point(const PilotCommand& command, Json&) {
  enum Act : size_t { kDown, kMove, kUp };
  const size_t act = command.Choice(0, {"down", "move", "up"});
  InputDevices& devices = Shared<InputDevices>();
  devices.MovePointer(
      FlipY({command.Number(1, -kFarthestPixel, kFarthestPixel), command.Number(2, -kFarthestPixel, kFarthestPixel)}));
  // A move leaves the button as it is, so down, move and up in turn make a drag.
  if (act != kMove) devices.SetPointerDown(act == kDown);
  RunFrame();
}

void Pilot::PressKey(const PilotCommand& command, Json&) {
  const std::optional<Key> key = KeyNamed(command.Text(0));
  if (!key) throw CommandError(fmt::format("there is no key \"{}\"", command.Text(0)));
  // The key stays down over later commands until it is released with "up".
  Shared<InputDevices>().SetKey(*key, command.Choice(1, {"down", "up"}) == 0);
  RunFrame();
}

void Pilot::MoveAxis(const PilotCommand& command, Json&) {
  // The position of the word is cast to PadAxis, so the words must keep the order of its
  // enumerators.
  const auto axis = static_cast<PadAxis>(command.Choice(0, {"steer", "throttle", "brake"}));
  Shared<InputDevices>().SetPadAxis(axis, command.Number(1, axis == PadAxis::Steer ? -1 : 0, 1));
}

void Pilot::Type(const PilotCommand& command, Json&) {
  if (!Input::IsEnteringText()) throw CommandError("no input field has the keyboard");
  Shared<InputDevices>().Type(command.Text(0));
  RunFrame();
}

void Pilot::Shot(const PilotCommand& command, Json&) {
  // Commands that pass time only step the world, so the present state has to be drawn before it
  // can be saved.
  world.Draw();
  if (!Graphics::Screenshot().SavePng(command.Text(0))) throw CommandError(command.Text(0) + " cannot be written");
}

void Pilot::Profile(const PilotCommand& command, Json& answer) {
  std::vector<float> simMs, frameMs;
  std::vector<int> triangles, drawCalls;
  // At least one frame is measured, even for 0 s, because Percentile needs a sample. World::Step
  // is called directly rather than through RunFrame, which keeps the sleep of the wall clock's
  // pace out of the figures.
  for (int frames = std::max(1, FramesIn(command.Number(0, 0, kLongestWait))); frames > 0; --frames) {
    const auto start = WallClock::now();
    world.Step(1.f / kFramesPerSecond);
    simMs.push_back(MillisecondsSince(start));
    world.Draw();
    // Has the drawing finished before the clock is read, so that frameMs covers it as well as the
    // simulation.
    Graphics::Finish();
    frameMs.push_back(MillisecondsSince(start));
    triangles.push_back(Graphics::Stats().triangles);
    drawCalls.push_back(Graphics::Stats().drawCalls);
  }
  answer.Set("simMs", Percentile(simMs, 0.5f))
      .Set("frameMs", Percentile(frameMs, 0.5f))
      .Set("frameMsP99", Percentile(frameMs, 0.99f))
      .Set("triangles", Percentile(triangles, 0.5f))
      .Set("drawCalls", Percentile(drawCalls, 0.5f))
      .Set("rssMb", ResidentMegabytes());
}

}  // namespace carbox
