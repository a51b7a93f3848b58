#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace carbox {
namespace {

struct Output {
  Output() { console.set_pattern("%H:%M:%S.%e %^%L%$ %v"); }

  spdlog::logger console{"carbox", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
  std::function<void(Log::Level, std::string_view)> redirected;
};

/// Never freed: destructors log while the program exits.
Output& TheOutput() {
  static auto* output = new Output;
  return *output;
}

/// Text from outside must not be able to forge a line or drive the terminal.
std::string OnOneLine(std::string_view text) {
  std::string line(text);
  std::replace_if(
      line.begin(), line.end(), [](unsigned char c) { return c < ' '; }, ' ');
  return line;
}

}  // namespace

void Log::Redirect(std::function<void(Level, std::string_view)> sink) { TheOutput().redirected = std::move(sink); }

void Log::Write(Level level, std::string_view text) {
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  Output& output = TheOutput();
  if (output.redirected)
    output.redirected(level, text);
  else
    output.console.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(OnOneLine(text)));
}

}  // namespace carbox
