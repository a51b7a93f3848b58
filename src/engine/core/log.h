#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

#include "engine/math/rotation.h"

/// Vectors and rotations format as "(1.0, 2.0, 3.0)".
template <int N>
struct fmt::formatter<glm::vec<N, float>> : fmt::formatter<std::string_view> {
  auto format(const glm::vec<N, float>& v, format_context& context) const {
    return fmt::format_to(context.out(), "({:.1f})", fmt::join(&v.x, &v.x + N, ", "));
  }
};
template <>
struct fmt::formatter<glm::quat> : fmt::formatter<glm::vec4> {
  auto format(const glm::quat& q, format_context& context) const {
    return fmt::formatter<glm::vec4>::format({q.x, q.y, q.z, q.w}, context);
  }
};

namespace carbox {

/// The log, on standard error: `Log::Info("{} keys", count)`. Booleans are written as True and False.
class Log {
 public:
  enum class Level { Info, Warning, Error };

  static void Info(std::string_view format, const auto&... args) { Write(Level::Info, format, Shown(args)...); }
  static void Warning(std::string_view format, const auto&... args) { Write(Level::Warning, format, Shown(args)...); }
  static void Error(std::string_view format, const auto&... args) { Write(Level::Error, format, Shown(args)...); }

  /// Sends every line to `sink` instead; an empty one restores standard error.
  static void Redirect(std::function<void(Level, std::string_view)> sink);

 private:
  static const char* Shown(bool value) { return value ? "True" : "False"; }
  static const auto& Shown(const auto& value) { return value; }

  /// Without arguments the text is taken as it stands, braces and all.
  static void Write(Level level, std::string_view text);
  static void Write(Level level, std::string_view format, const auto& first, const auto&... rest) {
    Write(level, fmt::vformat(format, fmt::make_format_args(first, rest...)));
  }
};

}  // namespace carbox
