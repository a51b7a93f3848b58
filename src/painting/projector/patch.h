#pragma once

#include <bitset>
#include <vector>

#include "engine/render/mesh.h"

namespace carbox {

/// A set of the squares into which a paint texture is cut, so that a change repaints only where it shows.
class TileSet {
 public:
  static constexpr int kAcross = 32;

  /// Adds the tiles that an area of UV space touches.
  void Include(const Rect& uvArea);
  void Include(const TileSet& other) { tiles |= other.tiles; }
  bool Intersects(const TileSet& other) const { return (tiles & other.tiles).any(); }

  struct Block;
  /// Rectangles that cover the set exactly once.
  std::vector<Block> Blocks() const;

 private:
  std::bitset<kAcross * kAcross> tiles;
};

struct TileSet::Block {
  Rect uvArea;
  TileSet tiles;
};

/// The few triangles that one projection can reach. Drawing only these, not the whole car, is what makes painting fast.
struct Patch {
  MeshData triangles;  ///< in the projector's space
  TileSet tiles;

  /// Adds what lies in the projector's window, `halfSize` to each side of its axis. Where the part's UV islands end it
  /// gets a skirt `padding` wide, so that filtering finds paint beyond a seam.
  void Add(const MeshPtr& mesh, int part, const Mat4& toProjector, float halfSize, bool twoSided, float padding);
};

}  // namespace carbox
