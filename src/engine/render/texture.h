#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/gpu/draw_state.h"
#include "engine/render/gpu/handle.h"

namespace carbox {

enum class TextureWrap { Repeat, Clamp };

/// How a texture is read.
struct Sampling {
  TextureWrap wrap = TextureWrap::Repeat;
  bool smooth = true;   ///< bilinear; otherwise the nearest texel
  bool mipmaps = true;  ///< the nearest level: blending two doubles the cost without a GPU

  /// For icons and atlases that are shown at about their own size.
  static Sampling Sprite() { return {TextureWrap::Clamp, true, false}; }
  static Sampling Clamped() { return {TextureWrap::Clamp, true, true}; }
};

/// A picture that shaders read. It reaches the GPU when it is first drawn, so making one needs no graphics context.
/// A lazy texture lets go of its pixels once they are there, and makes them again should anybody look.
class Texture {
 public:
  static std::shared_ptr<Texture> Create(Bitmap pixels, Sampling sampling = {});
  /// A texture whose pixels are only made if somebody looks at them.
  static std::shared_ptr<Texture> Lazy(int width, int height, std::function<Bitmap()> make, Sampling sampling = {});
  /// A texture of pixels made beforehand, such as a large picture that is slow to make. Like a lazy one, it lets go of
  /// them once they are on the GPU, and `remake` makes them again should anybody look.
  static std::shared_ptr<Texture> Made(Bitmap pixels, std::function<Bitmap()> remake, Sampling sampling = {});
  /// A transparent texture that only `Update` writes, such as an atlas. It keeps no copy of its pixels: its parts go
  /// to the GPU as they come, and `Pixels` is empty.
  static std::shared_ptr<Texture> Blank(int width, int height, Sampling sampling = {});
  /// A PNG, JPEG or SVG under assets/, shared between its users. With a size, an SVG is drawn at it, and lazily.
  static std::shared_ptr<Texture> Load(const std::string& assetPath, Sampling sampling = {}, int width = 0,
                                       int height = 0);
  static const std::shared_ptr<Texture>& White();
  /// A white dot that fades out towards its rim, for particles and glows.
  static const std::shared_ptr<Texture>& SoftDot();

  virtual ~Texture() = default;

  int Width() const { return width; }
  int Height() const { return height; }
  /// The picture as it was given. For a render texture, see `ReadPixels`.
  const Bitmap& Pixels();
  void SetPixels(Bitmap newPixels);
  /// Replaces the part whose top left pixel is (x, y).
  void Update(int x, int y, const Bitmap& part);

  /// The GL name, with everything pending uploaded.
  virtual unsigned Resolve();
  /// Whether a blank texture's parts went with the graphics context that held them, so that they must be given again.
  bool Lost() const { return blank && uploaded && !handle; }

  std::string name;

 protected:
  Texture(int width, int height, Sampling sampling) : width(width), height(height), sampling(sampling) {}
  /// Makes the GL texture and leaves it bound.
  void Allocate(unsigned format);

  int width;
  int height;
  Sampling sampling;
  gpu::Handle handle;

 private:
  struct Part {
    int x, y;
    Bitmap pixels;
  };
  void UploadRows(Bitmap rows, int x, int top);
  void UploadParts();
  void UploadMipmaps();

  Bitmap pixels;
  std::function<Bitmap()> make;    ///< for pixels not yet made
  std::function<Bitmap()> remake;  ///< for pixels let go after their upload
  bool blank = false;
  bool uploaded = false;
  std::vector<Part> parts;  ///< of a blank texture, awaiting upload
  int dirtyTop = 0;         ///< rows from here to `dirtyBottom` await upload
  int dirtyBottom = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

enum class RenderFormat {
  Color,
  ColorAndDepth,
  Depth,      ///< read as a plain `sampler2D`
  ShadowMap,  ///< depth, read as a `sampler2DShadow`
};

struct RenderTextureDescriptor {
  int width = 256;
  int height = 256;
  RenderFormat format = RenderFormat::ColorAndDepth;
  Sampling sampling = Sampling::Sprite();
  int samples = 1;  ///< more than one smooths edges; for `ColorAndDepth`
};

/// A texture that is drawn into, by a camera or inside a `gpu::TargetScope`. It starts transparent, and what is blended
/// into it ends up with premultiplied alpha.
class RenderTexture : public Texture {
 public:
  explicit RenderTexture(const RenderTextureDescriptor& descriptor);
  static std::shared_ptr<RenderTexture> Create(const RenderTextureDescriptor& descriptor) {
    return std::make_shared<RenderTexture>(descriptor);
  }

  RenderTextureDescriptor Descriptor() const { return {width, height, format, sampling, samples}; }
  /// Stretches `source` over the whole texture, alpha included. With an `area`, only that part changes.
  void CopyFrom(Texture& source, std::optional<PixelRect> area = {});
  Bitmap ReadPixels();

  unsigned Resolve() override;
  /// The GL framebuffer, for drawing into; the mipmaps are made again when the texture is next read.
  unsigned Framebuffer();
  /// Counts the times that it was taken for drawing into, so that what is made from it knows when to follow.
  uint64_t Drawings() const { return drawings; }

 private:
  void CreateStorage();

  RenderFormat format;
  int samples;
  gpu::Handle framebuffer, depthBuffer;
  gpu::Handle sampledFramebuffer, sampledColor;  ///< what is drawn into when there are several samples
  bool drawnSinceRead = true;
  uint64_t drawings = 0;
};

/// A smooth (bilinear) render texture at half its size, each texel the mean of the four beneath it: one read of it is
/// about as soft as four of the source between its texels. It is made again when it is read after the source was
/// drawn into, so it is up to date in whatever draw reads it first.
class HalvedTexture : public RenderTexture {
 public:
  explicit HalvedTexture(std::shared_ptr<RenderTexture> source);

  unsigned Resolve() override;

 private:
  std::shared_ptr<RenderTexture> source;
  uint64_t halved = 0;  ///< the source's drawing that it holds
};

}  // namespace carbox
