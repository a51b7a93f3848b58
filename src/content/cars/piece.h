#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/geometry/mesh_data.h"

namespace carbox::content {

/// The materials of a car. `Matte`, `Gloss` and `Metal` take their colour from the vertices; `Chrome` and the black
/// `Piano` mirror their surroundings in every pixel.
enum class Surface {
  Paint,
  Accent,
  Matte,
  Gloss,
  Metal,
  Chrome,
  Piano,
  Grille,
  Rubber,
  Print,
  Glow,
  Glass,
  HeadLamp,
  BrakeLamp,
  ReverseLamp,
  LeftIndicator,
  RightIndicator,
  Count
};
inline constexpr size_t kSurfaceCount = static_cast<size_t>(Surface::Count);

constexpr bool IsLamp(Surface surface) { return surface >= Surface::HeadLamp; }

/// What something on a car is made of.
struct Finish {
  Surface surface = Surface::Matte;
  Color color{1, 1, 1, 1};
};

namespace finish {
constexpr Finish Grey(Surface surface, float level) { return {surface, {level, level, level * 1.05f, 1}}; }

inline constexpr Finish kPaint{Surface::Paint}, kAccent{Surface::Accent}, kPrint{Surface::Print},
    kGlass{Surface::Glass};
inline constexpr Finish kShadow = Grey(Surface::Matte, 0.025f);
inline constexpr Finish kBlack = Grey(Surface::Matte, 0.125f);
inline constexpr Finish kPlastic = Grey(Surface::Matte, 0.24f);
inline constexpr Finish kLining = Grey(Surface::Matte, 0.5f);
inline constexpr Finish kPiano{Surface::Piano};
inline constexpr Finish kCarbon = Grey(Surface::Gloss, 0.07f);
inline constexpr Finish kWhite = Grey(Surface::Gloss, 0.93f);
inline constexpr Finish kChrome = Grey(Surface::Chrome, 0.9f);
inline constexpr Finish kSteel = Grey(Surface::Metal, 0.62f);
inline constexpr Finish kGunmetal = Grey(Surface::Metal, 0.26f);
inline constexpr Finish kLit{Surface::Glow, {0.9f, 0.96f, 1, 1}};
inline constexpr Finish kRed{Surface::Gloss, {0.75f, 0.06f, 0.05f, 1}};
inline constexpr Finish kAmber{Surface::Gloss, {1, 0.62f, 0.08f, 1}};
inline constexpr Finish kTinted{Surface::Gloss, {0.07f, 0.1f, 0.13f, 1}};  ///< glass with nothing behind it
}  // namespace finish

/// The finish that a description calls `name`. Throws for an unknown one.
Finish FinishNamed(std::string_view name);

/// Geometry that moves as one, sorted by material.
struct Piece {
  std::array<MeshData, kSurfaceCount> meshes;
  std::vector<MeshData> panes;  ///< glass, each of which breaks alone

  void Add(Finish finish, MeshData mesh);
  void Add(const Piece& other);
  MeshData& operator[](Surface surface) { return meshes[static_cast<size_t>(surface)]; }
  const MeshData& operator[](Surface surface) const { return meshes[static_cast<size_t>(surface)]; }
  /// All of it in one mesh.
  MeshData Merged() const;
};

Piece Moved(Piece piece, Vec3 offset);
Piece Rotated(Piece piece, Vec3 eulerAngles);
/// The left-hand twin of a piece, with its own place in the paint atlas.
Piece Mirrored(const Piece& right);
/// A piece of the right half together with its twin. Panes that meet in the middle become one.
Piece BothHalves(const Piece& right);

}  // namespace carbox::content
