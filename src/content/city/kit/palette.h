/*
 * Holds the colours that builders share, as compile-time constants that any file can include
 * without a second definition.
 */
#pragma once

#include "engine/math/color.h"

/// The colours that run through the whole city.
namespace carbox::content::palette {

// Builders derive shades from these by scaling, such as `kVermilion * 0.8f` for the foot of a
// hydrant, so a change here carries through to the shaded parts.
inline constexpr Color kChalk = Color::Hex(0xF1EEE6);
inline constexpr Color kConcrete = Color::Hex(0xC4C1BA);
inline constexpr Color kStone = Color::Hex(0xD9CFBD);
inline constexpr Color kSteel = Color::Hex(0x8E99A4);
inline constexpr Color kIron = Color::Hex(0x3C444D);
inline constexpr Color kSlate = Color::Hex(0x59636F);
inline constexpr Color kTimber = Color::Hex(0x8A5F3E);
inline constexpr Color kVermilion = Color::Hex(0xC4402F);
inline constexpr Color kGold = Color::Hex(0xE8B444);
inline constexpr Color kJade = Color::Hex(0x2F8573);
inline constexpr Color kSignBlue = Color::Hex(0x1F5FB0);
inline constexpr Color kSignGreen = Color::Hex(0x167A52);
inline constexpr Color kRoadWhite = Color::Hex(0xE6E6E1);
inline constexpr Color kRoadYellow = Color::Hex(0xEDBE45);
// Users give it an alpha of their own, which sets the strength of a halo or pool.
inline constexpr Color kLampLight = Color::Hex(0xFFD9A0);

}  // namespace carbox::content::palette
