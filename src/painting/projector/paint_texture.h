#pragma once

#include <optional>

#include "painting/projector/command_container.h"
#include "painting/projector/patch.h"

namespace carbox {

/// A transparent texture that has a size but takes no memory.
class BlankTexture : public Texture {
 public:
  BlankTexture(int width, int height) : Texture(width, height, {}) {}
  unsigned Resolve() override { return texel->Resolve(); }

 private:
  TexturePtr texel = Create(Bitmap(1, 1), {.smooth = false, .mipmaps = false});
};

/// One projection, worked out and ready to be painted any number of times.
struct Stamp {
  /// A mesh as it stood when the projection was worked out.
  struct Surface {
    ObjectId renderer;
    uint32_t meshVersion;
    Mat4 toWorld;

    /// A car that rests on its springs never stands exactly still.
    bool operator==(const Surface& other) const;
  };

  CommandContainer request;
  std::vector<Surface> surfaces;
  MeshPtr mesh;
  TileSet tiles;
  std::shared_ptr<RenderTexture> depthMap;  ///< none for a two-sided projection
};
using StampPtr = std::shared_ptr<const Stamp>;

/// A texture that decals are painted into. It remembers its stamps, so that when it is wiped and painted again, as
/// happens all the time while a layer is dragged, only the tiles that come out differently are touched.
class PaintTexture : public RenderTexture {
 public:
  /// What to draw, in order, to bring one part of the texture up to date.
  struct Repaint {
    std::optional<PixelRect> area;  ///< when set, this goes back to the background first, and nothing else may change
    std::vector<StampPtr> stamps;
  };

  PaintTexture(const RenderTextureDescriptor& descriptor, TexturePtr background);

  /// Whether it could stand in for a new texture made with these arguments.
  bool Suits(const RenderTextureDescriptor& descriptor, const Texture& otherBackground) const;
  /// The stamp that this request left here before, if the surfaces have not moved since.
  StampPtr Recall(const CommandContainer& request, const std::vector<Stamp::Surface>& surfaces) const;

  void Wipe() { wanted.clear(); }
  void Add(StampPtr stamp) { wanted.push_back(std::move(stamp)); }
  /// What the wipes and additions since the last call require; the caller must draw it.
  std::vector<Repaint> TakeRepaints();
  void RestoreBackground(const PixelRect& area);

 private:
  TexturePtr background;  ///< none is transparent
  std::vector<StampPtr> painted, wanted;
};

}  // namespace carbox
