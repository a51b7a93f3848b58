#pragma once

#include "engine/math/color.h"

/// The look of the interface. Lengths are canvas units.
namespace carbox::ui::theme {

// ---- Colours

inline constexpr Color kAccent = Color::Hex(0xFFA526);
inline constexpr Color kOnAccent = Color::Hex(0x2B1700);  ///< text and icons on an accent fill
inline constexpr Color kText = Color::Hex(0xF4F7FB);
inline constexpr Color kMuted = Color::Hex(0xA3AEC0);
inline constexpr Color kGood = Color::Hex(0x4CD980);
inline constexpr Color kBad = Color::Hex(0xFF5A52);
inline constexpr Color kInfo = Color::Hex(0x4DB8FF);
inline constexpr Color kGold = Color::Hex(0xFFD24A);
inline constexpr Color kSilver = Color::Hex(0xD3DBE6);
inline constexpr Color kBronze = Color::Hex(0xDB8F55);

inline constexpr Color kPanel = Color::Hex(0x1A2130, 0.92f);
inline constexpr Color kCard = Color::Hex(0x2A3449, 0.92f);     ///< a cell or tile
inline constexpr Color kControl = Color::Hex(0x3A465F, 0.94f);  ///< a secondary button
inline constexpr Color kWell = Color::Hex(0x070A11, 0.62f);     ///< a sunken track or field
inline constexpr Color kGlass = Color::Hex(0x0E131D, 0.55f);    ///< behind what floats over the scene
inline constexpr Color kScrim = Color::Hex(0x04060B, 0.66f);    ///< behind a dialog
inline constexpr Color kLine = Color::Hex(0xFFFFFF, 0.11f);

// ---- Type scale

inline constexpr float kDisplaySize = 96;
inline constexpr float kTitleSize = 54;
inline constexpr float kHeadingSize = 39;
inline constexpr float kBodySize = 33;
inline constexpr float kCaptionSize = 27;

// ---- Metrics

inline constexpr float kMargin = 48;  ///< from the edge of the screen
inline constexpr float kPadding = 36;
inline constexpr float kGap = 20;
inline constexpr float kPanelRadius = 28;
inline constexpr float kRadius = 18;
inline constexpr float kBorderWidth = 2;
inline constexpr float kShadowWidth = 36;
inline constexpr float kControlHeight = 84;
inline constexpr float kHeaderHeight = 144;  ///< a page's title row; its right half is left free for the wallet

// ---- States

inline constexpr float kHoverLift = 0.12f;
inline constexpr float kPressedShade = 0.16f;
inline constexpr float kPressedSqueeze = 0.04f;
inline constexpr float kDisabledAlpha = 0.5f;
inline constexpr float kStateFadeSeconds = 0.08f;

}  // namespace carbox::ui::theme
