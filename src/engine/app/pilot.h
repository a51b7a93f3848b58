#pragma once

#include <chrono>

#include "engine/app/pilot_command.h"
#include "engine/core/json.h"
#include "engine/core/world.h"

namespace carbox {

/// Plays the game by commands, as a person would: it changes nothing except through input. See docs/pilot.md.
class Pilot {
 public:
  /// Runs the frame that loads the first scene.
  Pilot(World& world, bool realtime);

  /// Carries out one line and gives its answer, in which "ok" says whether it worked.
  Json Run(std::string_view line);

 private:
  void Dispatch(const PilotCommand& command, Json& answer);
  void RunFrame();

  void Step(const PilotCommand& command, Json& answer);
  void Until(const PilotCommand& command, Json& answer);
  void Tap(const PilotCommand& command, Json& answer);
  void Point(const PilotCommand& command, Json& answer);
  void PressKey(const PilotCommand& command, Json& answer);
  void MoveAxis(const PilotCommand& command, Json& answer);
  void Type(const PilotCommand& command, Json& answer);
  void Shot(const PilotCommand& command, Json& answer);
  void Profile(const PilotCommand& command, Json& answer);

  World& world;
  bool realtime;
  std::chrono::steady_clock::time_point nextFrame;
};

}  // namespace carbox
