/*
 * Converts colours to and from hue, saturation and value, and to and from hex text.
 */
#include "engine/math/color.h"

#include <fmt/format.h>

#include <charconv>

namespace carbox {

Color Color::FromHsv(float hue, float saturation, float value, float alpha) {
  // For hue 0 the sectors are 5, 3 and 1, so red keeps the full value while green and blue lose
  // the saturated part.
  const auto channel = [&](float offset) {
    const float sector = Repeat(offset + hue * 6, 6);
    return value * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
  };
  return {channel(5), channel(3), channel(1), alpha};
}

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return {};
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so "12G456" is refused.
  if (std::from_chars(text.data(), end, bits, 16).ptr != end) return {};
  return text.size() == 6 ? Hex(bits) : Hex(bits >> 8, (bits & 255) / 255.f);
}

Color::Hsv Color::ToHsv() const {
  const float high = std::max({r, g, b}), range = high - std::min({r, g, b});
  // A grey has no hue, and its range of 0 must not become a divisor.
  if (range <= 0) return {0, 0, high};
  const float sector = high == r ? (g - b) / range : high == g ? 2 + (b - r) / range : 4 + (r - g) / range;
  // Magenta gives sector -1, which wraps to a hue of 5/6.
  return {Repeat(sector / 6, 1), range / high, high};
}

std::string Color::ToHex() const { return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b)); }

}  // namespace carbox
