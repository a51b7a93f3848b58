/*
 * Turns the command line into one checked Options value. CLI11 fills the plain fields in place,
 * while size, time and settings are gathered as text and converted after the parse, so that each
 * can fail with its own sentence. Options that belong to the other program are not registered, so
 * using one is an error.
 */
#include "engine/app/options.h"

#include <CLI/CLI.hpp>

#include "engine/core/text.h"

namespace carbox {
namespace {

constexpr int kSmallestSide = 64, kLargestSide = 8192;

// A side that is no number becomes 0 and fails the range check. The count of sides matters too:
// "1280" alone splits into one part, which is both front and back and would otherwise pass as
// 1280x1280.
void ReadSize(const std::string& text, Options& options) {
  const std::vector<std::string> sides = Split(text, 'x');
  options.width = ParseInt(sides.front()).value_or(0);
  options.height = ParseInt(sides.back()).value_or(0);
  const auto [shorter, longer] = std::minmax(options.width, options.height);
  if (sides.size() != 2 || shorter < kSmallestSide || longer > kLargestSide)
    throw std::runtime_error("--size takes a width and a height such as 1280x720, not \"" + text + "\".");
}

// Splits at the first equals sign, so "a=b=c" gives the key "a" and the value "b=c". The value may
// be empty, the key may not.
std::pair<std::string, std::string> ReadSetting(const std::string& text) {
  const size_t equals = text.find('=');
  if (equals == 0 || equals == text.npos) throw std::runtime_error("--set takes key=value.");
  return {text.substr(0, equals), text.substr(equals + 1)};
}

}  // namespace

std::optional<Options> Options::Parse(Program program, int argc, const char* const* argv) {
  const bool pilot = program == Program::Pilot;
  CLI::App parser(
      pilot ? "Plays Carbox without a window: one command a line in, one line of JSON out." : "Carbox, a car sandbox.",
      pilot ? "carbox-pilot" : "carbox");
  Options options;
  std::string size, now;
  std::vector<std::string> settings;
  parser.set_version_flag("--version", parser.get_name() + " " CARBOX_VERSION);
  parser.add_option("--data-dir", options.dataFolder, "Where the save lives (default: $XDG_DATA_HOME/carbox)")
      ->type_name("DIR");
  parser.add_option("--size", size, "Size of the picture (default: 1280x720)")->type_name("WxH");
  // Each --set takes one value; a vector option would otherwise go on to take the words after it,
  // such as the script's name.
  parser.add_option("--set", settings, "Overrides a setting")->type_name("KEY=VALUE")->allow_extra_args(false);
  parser.add_flag("--dev", options.dev, "Turns on debug shortcuts, and debug scenes for --set scene=NAME");
  if (!pilot) {
    parser.add_flag("--operator", options.operatorClient,
                    "Runs the operator client, which opens the free-roam room and runs its air drops");
    parser.add_flag("--window", options.window, "With --operator, shows its panels in a window");
  }
  if (pilot) {
    // The optional must hold a value before that value can be bound as the option's target.
    options.seed = 0;
    parser.add_option("--seed", *options.seed, "Seed of the random numbers (default: 0)");
    parser.add_option("--now", now, "Local time at the start, such as 2026-03-06T20:30:00");
    parser.add_flag("--realtime", options.realtime, "Runs at the wall clock's pace");
    parser.add_option("SCRIPT", options.script, "File of commands (default: standard input)");
  }

  // Success derives from ParseError, so it has to be caught first.
  try {
    parser.parse(argc, argv);
  } catch (const CLI::Success& request) {
    parser.exit(request);
    return {};
  } catch (const CLI::ParseError& error) {
    throw std::runtime_error(std::string(error.what()) + " (see --help).");
  }

  if (options.window && !options.operatorClient) throw std::runtime_error("--window goes with --operator.");
  if (!size.empty()) ReadSize(size, options);
  for (const std::string& setting : settings) options.settings.push_back(ReadSetting(setting));
  if (!now.empty() && !(options.now = DateTime::Parse(now)))
    throw std::runtime_error("--now takes a time such as 2026-03-06T20:30:00, not \"" + now + "\".");
  return options;
}

}  // namespace carbox
