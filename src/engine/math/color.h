#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/scalar.h"

namespace carbox {

/// An sRGB colour with straight alpha, each channel in 0..1. White by default.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// `Color::Hex(0xFF8800)`
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  static constexpr Color Gray(float level, float alpha = 1) { return {level, level, level, alpha}; }
  /// Hue, saturation and value are each in 0..1.
  static Color FromHsv(float hue, float saturation, float value, float alpha = 1);
  /// Reads "#RRGGBB" or "#RRGGBBAA"; the "#" is optional.
  static std::optional<Color> Parse(std::string_view text);

  struct Hsv {
    float hue, saturation, value;
  };
  Hsv ToHsv() const;
  /// "RRGGBB"
  std::string ToHex() const;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  /// Brightens or darkens; alpha stays.
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// A channel in 0..1 as 0..255.
constexpr uint8_t ToByte(float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); }

}  // namespace carbox
