#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"

namespace carbox {

/// The command line of the game or the pilot.
struct Options {
  enum class Program { Game, Pilot };

  std::string dataFolder;  ///< empty for the default
  int width = 1280, height = 720;
  std::vector<std::pair<std::string, std::string>> settings;
  bool dev = false;
  /// The game's own: runs the operator client, without a window unless `window` is set.
  bool operatorClient = false, window = false;

  // The pilot's own.
  std::optional<uint64_t> seed;
  std::optional<DateTime> now;
  bool realtime = false;
  std::string script;  ///< empty for standard input

  /// None when `--help` or `--version` has been answered. Throws std::runtime_error on a bad option.
  static std::optional<Options> Parse(Program program, int argc, const char* const* argv);
};

}  // namespace carbox
