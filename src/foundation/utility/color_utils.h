/*
 * Names fixed colours as compile-time constants, and measures a colour by the sum of its squared
 * channels: strawberryRed gives 1 + 0 + 0.25 = 1.25.
 */
#pragma once

#include "engine/math/color.h"

namespace carbox {

/// Colours by name.
namespace ColorUtils {
inline constexpr Color flatJaffa = Color::Hex(0xF0793F);
inline constexpr Color flatBlack = Color::Hex(0x313131);
inline constexpr Color flatBlue = Color::Hex(0xC6D2E2);
inline constexpr Color mediumYellow = Color::Hex(0xFFDB39);
inline constexpr Color orange = Color::Hex(0xFF9300);
inline constexpr Color earthyYellow = Color::Hex(0xFFC056);
inline constexpr Color lemonYellow = Color::Hex(0xFFFF0A);
inline constexpr Color silver = Color::Hex(0xE6E6E6);
// Channels as fractions of 1; this 0.5 lies between two 8-bit levels, since 0.5 * 255 = 127.5.
inline constexpr Color strawberryRed{1, 0, 0.5f};
inline constexpr Color verdancy{0.8f, 1, 0.4f};
}  // namespace ColorUtils

namespace ColorExtension {
/// Ignores alpha.
constexpr float lengthSquared(Color color) { return Square(color.r) + Square(color.g) + Square(color.b); }
}  // namespace ColorExtension

}  // namespace carbox
