/*
 * Holds pictures in memory until Resolve is called, which allocates the GL texture if there is no
 * handle and uploads what is pending. An ordinary texture tracks that as one range of dirty rows,
 * a blank one as a queue of parts. A render texture shares the allocation but is filled through
 * Framebuffer, which marks it so that the next Resolve settles its samples and mipmaps. Rows count
 * from the top here and from the bottom in GL, so pictures are flipped on their way in and out.
 */
#include "engine/render/texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <map>

#include "engine/core/files.h"
#include "engine/render/gpu/context.h"
#include "engine/render/gpu/gpu.h"

namespace carbox {
namespace {

/// Pictures go to GL a strip at a time, flipped on the way, so that no second copy of a whole one is ever held.
constexpr int kStripRows = 64;

constexpr GLenum kMaxAnisotropy = 0x84FE;  // from EXT_texture_filter_anisotropic

GLenum MinFilter(const Sampling& sampling, bool software) {
  if (!sampling.mipmaps) return sampling.smooth ? GL_LINEAR : GL_NEAREST;
  if (!sampling.smooth) return GL_NEAREST_MIPMAP_NEAREST;
  return software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
}

// Attaches to whichever framebuffer is bound at the call. The caller must keep the handle for as
// long as that framebuffer is used.
gpu::Handle AttachRenderbuffer(GLenum attachment, GLenum format, int samples, int width, int height) {
  gpu::Handle buffer(gpu::Handle::Kind::Renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
  // Zero asks for plain storage, which matches a plain texture on the same framebuffer;
  // attachments with differing sample counts would make it incomplete.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
  return buffer;
}

}  // namespace

TexturePtr Texture::Create(Bitmap pixels, Sampling sampling) {
  // The size of 0 by 0 is a placeholder: SetPixels takes the real one from the picture and marks
  // its rows for upload.
  TexturePtr texture(new Texture(0, 0, sampling));
  texture->SetPixels(std::move(pixels));
  return texture;
}

TexturePtr Texture::Lazy(int width, int height, std::function<Bitmap()> make, Sampling sampling) {
  TexturePtr texture(new Texture(width, height, sampling));
  texture->make = std::move(make);
  return texture;
}

TexturePtr Texture::Made(Bitmap pixels, std::function<Bitmap()> remake, Sampling sampling) {
  const bool empty = pixels.Empty();
  // `remake` has to be set after this, because SetPixels, which Create calls, clears it.
  TexturePtr texture = Create(std::move(pixels), sampling);
  if (!empty) texture->remake = std::move(remake);  // an empty one stands in for a picture that could not be made
  return texture;
}

TexturePtr Texture::Load(const std::string& assetPath, Sampling sampling, int width, int height) {
  static std::map<std::string, std::weak_ptr<Texture>> loaded;
  // Size and sampling are part of the key, so one asset asked for in two ways gives two textures.
  // The map holds weak pointers: a texture goes with its last user, and the next Load fills the
  // same entry again.
  auto& known = loaded[fmt::format("{} {} {} {} {} {}", assetPath, width, height, static_cast<int>(sampling.wrap),
                                   sampling.smooth, sampling.mipmaps)];
  if (auto texture = known.lock()) return texture;

  const auto read = [file = Files::AssetPath(assetPath), width, height] {
    Bitmap bitmap = Bitmap::Load(file, width, height);
    bitmap.BleedColors();
    return bitmap;
  };
  // Without a size the picture must be read at once to learn its dimensions. Such a texture has no
  // `remake`, so its pixels stay in memory.
  TexturePtr texture = width > 0 && height > 0 ? Lazy(width, height, read, sampling) : Create(read(), sampling);
  texture->name = assetPath;
  known = texture;
  return texture;
}

TexturePtr Texture::Blank(int width, int height, Sampling sampling) {
  TexturePtr texture(new Texture(std::max(width, 1), std::max(height, 1), sampling));
  texture->blank = true;
  return texture;
}

const TexturePtr& Texture::White() {
  static const TexturePtr white = Create(Bitmap(1, 1, {1, 1, 1, 1}), {TextureWrap::Repeat, false, false});
  return white;
}

const TexturePtr& Texture::SoftDot() {
  static const TexturePtr dot = Create(Bitmap::Generate(64, 64,
                                                        [](Vec2 uv) {
                                                          // Falls from 1 at the centre to 0 at half the width,
                                                          // eased at both ends: a quarter of the width out,
                                                          // `inside` is 0.5 and the alpha 0.25 * 2 = 0.5.
                                                          const float inside =
                                                              std::max(0.f, 1 - 2 * glm::length(uv - 0.5f));
                                                          return Color{1, 1, 1, inside * inside * (3 - 2 * inside)};
                                                        }),
                                       Sampling::Sprite());
  return dot;
}

const Bitmap& Texture::Pixels() {
  if (make) {
    // The maker is taken out first and put back as `remake` last, since SetPixels clears both.
    // From then on Resolve may let the pixels go.
    auto maker = std::exchange(make, nullptr);
    SetPixels(maker());
    remake = std::move(maker);
  } else if (remake && pixels.Empty()) {
    pixels = remake();
  }
  return pixels;
}

void Texture::SetPixels(Bitmap newPixels) {
  make = remake = nullptr;
  blank = false;
  parts.clear();
  // An empty picture becomes a single pixel, as GL storage cannot have a side of zero.
  pixels = newPixels.Empty() ? Bitmap(1, 1) : std::move(newPixels);
  // Storage from glTexStorage2D cannot change its size, so another size drops the handle and
  // Resolve allocates anew. With the same size the GL texture stays and is written over.
  if (pixels.Width() != width || pixels.Height() != height) handle = {};
  width = pixels.Width();
  height = pixels.Height();
  dirtyTop = 0;
  dirtyBottom = height;
}

void Texture::Update(int x, int y, const Bitmap& part) {
  if (blank) {
    parts.push_back({x, y, part});
    return;
  }
  // The whole picture must be in memory before a part goes into it, and a lazy one may be unmade
  // or let go.
  Pixels();
  remake = nullptr;  // the pixels are no longer what it makes
  pixels.Paste(part, x, y);
  const int top = std::clamp(y, 0, height), bottom = std::clamp(y + part.Height(), 0, height);
  // One range covers all pending rows: 10 to 20 joined with 40 to 50 gives 10 to 50. A clean
  // texture starts a new range instead, or its resting value of 0 would pull in the rows from the
  // top.
  const bool clean = dirtyTop >= dirtyBottom;
  dirtyTop = clean ? top : std::min(dirtyTop, top);
  dirtyBottom = clean ? bottom : std::max(dirtyBottom, bottom);
}

void Texture::Allocate(unsigned format) {
  gpu::Context& context = gpu::Context::Get();
  handle = gpu::Handle(gpu::Handle::Kind::Texture);
  context.BindTexture(0, handle.Name());
  // Enough levels to come down to one pixel: a longest side of 300 needs 9 bits, and halves
  // through 150, 75, 37, 18, 9, 4 and 2 to 1.
  const int levels = sampling.mipmaps ? std::bit_width(static_cast<unsigned>(std::max(width, height))) : 1;
  glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
  const GLint wrap = sampling.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(sampling, context.IsSoftware()));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling.smooth ? GL_LINEAR : GL_NEAREST);
  if (sampling.mipmaps && sampling.smooth && !context.IsSoftware()) glTexParameteri(GL_TEXTURE_2D, kMaxAnisotropy, 8);
}

/// `rows` go with their top at `top`, counted from the picture's top; GL counts rows from the bottom.
void Texture::UploadRows(Bitmap rows, int x, int top) {
  rows.FlipVertically();
  gpu::Context::Get().BindTexture(0, handle.Name());
  // In a picture of 100 rows, the 36 rows from `top` 64 go to GL row 100 - 64 - 36 = 0, its
  // bottom.
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, height - top - rows.Height(), rows.Width(), rows.Height(), GL_RGBA,
                  GL_UNSIGNED_BYTE, rows.Pixels().data());
}

// Made here rather than by GL: a software rasteriser makes each level by drawing, which first waits for all that the
// frame has drawn so far, and compiles its drawing afresh for each new kind of texture.
void Texture::UploadMipmaps() {
  if (width == 1 && height == 1) return;
  gpu::Context::Get().BindTexture(0, handle.Name());
  Bitmap level = pixels.Halved();
  for (int index = 1; !level.Empty(); ++index) {
    // Halved before the flip below, so that each level comes from an upright one. After the level
    // of one pixel this is empty, which ends the loop.
    Bitmap next = level.Width() > 1 || level.Height() > 1 ? level.Halved() : Bitmap();
    level.FlipVertically();
    glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level.Width(), level.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    level.Pixels().data());
    level = std::move(next);
  }
}

void Texture::UploadParts() {
  if (!handle) {
    Allocate(GL_RGBA8);
    // New storage has undefined contents, so it is first filled with transparent strips. A height
    // of 100 takes one of 64 rows and one cropped to 36.
    const Bitmap strip(width, std::min(kStripRows, height), Color{0, 0, 0, 0});
    for (int top = 0; top < height; top += strip.Height())
      UploadRows(top + strip.Height() <= height ? strip : strip.Cropped(0, 0, width, height - top), 0, top);
    uploaded = true;
  }
  for (const Part& part : parts) {
    // GL refuses an upload that reaches outside the texture, so each part is clipped. One 10 wide
    // at x = -2 loses its first two columns, and the other 8 go to column 0.
    const int left = std::max(part.x, 0), top = std::max(part.y, 0);
    const int right = std::min(part.x + part.pixels.Width(), width),
              bottom = std::min(part.y + part.pixels.Height(), height);
    if (left < right && top < bottom)
      UploadRows(part.pixels.Cropped(left - part.x, top - part.y, right - left, bottom - top), left, top);
  }
  parts.clear();
}

unsigned Texture::Resolve() {
  if (blank) {
    if (!handle || !parts.empty()) {
      UploadParts();
      if (sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    }
    return handle.Name();
  }
  // Comes before the look at the handle, because the picture made may differ from the declared
  // size, which drops the handle and changes what Allocate needs.
  if (make) Pixels();
  if (!handle) {
    Allocate(GL_RGBA8);
    // Fresh storage holds nothing, so all rows go up, even those that an earlier GL texture
    // already had.
    dirtyTop = 0;
    dirtyBottom = height;
  }
  if (dirtyTop < dirtyBottom) {
    Pixels();  // made again if they were let go
    for (int top = dirtyTop; top < dirtyBottom; top += kStripRows)
      UploadRows(pixels.Cropped(0, top, width, std::min(kStripRows, dirtyBottom - top)), 0, top);
    // Needs the whole picture, so it must run before the pixels are let go below.
    if (sampling.mipmaps) UploadMipmaps();
    dirtyTop = dirtyBottom = 0;
    if (remake) pixels = Bitmap();  // GL has its own copy
  }
  return handle.Name();
}

RenderTexture::RenderTexture(const RenderTextureDescriptor& descriptor)
    : Texture(std::max(descriptor.width, 1), std::max(descriptor.height, 1), descriptor.sampling),
      format(descriptor.format),
      samples(descriptor.samples) {
  if (format == RenderFormat::Depth) sampling.smooth = false;  // ES cannot filter plain depth
}

void RenderTexture::CreateStorage() {
  gpu::Context& context = gpu::Context::Get();
  const bool depthOnly = format == RenderFormat::Depth || format == RenderFormat::ShadowMap;
  Allocate(depthOnly ? GL_DEPTH_COMPONENT32F : GL_RGBA8);
  if (format == RenderFormat::ShadowMap) {
    // A `sampler2DShadow` gives defined results only with comparison switched on.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  }
  framebuffer = gpu::Handle(gpu::Handle::Kind::Framebuffer);
  context.BindFramebuffer(framebuffer.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, depthOnly ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                         handle.Name(), 0);
  // With several samples, drawing goes to this second framebuffer. The first, over the texture,
  // then receives the blit in Resolve.
  if (samples > 1) {
    sampledFramebuffer = gpu::Handle(gpu::Handle::Kind::Framebuffer);
    context.BindFramebuffer(sampledFramebuffer.Name());
    sampledColor = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, width, height);
  }
  // Goes to the framebuffer bound last, which is the multisampled one if there is one, and so the
  // one that is drawn into.
  if (format == RenderFormat::ColorAndDepth) {
    depthBuffer = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, width, height);
  }
  // New storage is undefined until cleared. The handle is set by now, so asking for the
  // framebuffer does not lead back in here.
  const gpu::TargetScope scope(this);
  gpu::Clear(Color{0, 0, 0, 0}, true);
}

unsigned RenderTexture::Framebuffer() {
  if (!handle) CreateStorage();
  // Asking for the name counts as drawing, whether or not anything is then drawn.
  drawnSinceRead = true;
  ++drawings;
  return samples > 1 ? sampledFramebuffer.Name() : framebuffer.Name();
}

unsigned RenderTexture::Resolve() {
  if (!handle) CreateStorage();
  if (!drawnSinceRead) return handle.Name();
  gpu::Context& context = gpu::Context::Get();
  if (samples > 1) {
    const gpu::TargetScope scope(this);
    context.Prepare({});  // a scissor would clip the blit
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.Name());
    // Averages the samples into the texture. ES demands equal rectangles on both sides when it
    // reads several samples.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    context.ForgetBindings();
  }
  if (sampling.mipmaps) {
    context.BindTexture(0, handle.Name());
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  // Cleared last, since a call of Framebuffer on the way would set it again.
  drawnSinceRead = false;
  return handle.Name();
}

void RenderTexture::CopyFrom(Texture& source, std::optional<PixelRect> area) {
  static gpu::Program copy = gpu::Program::Load("copy", {"uSource"});
  const gpu::TargetScope scope(this);
  Texture* textures[] = {&source};
  gpu::DrawFullView(copy, {.blend = BlendMode::Opaque, .scissor = area}, textures);
}

// The base is built first, while the parameter still holds the source; just after that is it moved
// into the member. A source of 300 by 200 gives 150 by 100, and a side that halves to 0 is raised
// to 1 by RenderTexture.
HalvedTexture::HalvedTexture(std::shared_ptr<RenderTexture> source)
    : RenderTexture({.width = source->Width() / 2,
                     .height = source->Height() / 2,
                     .format = RenderFormat::Color,
                     .sampling = {TextureWrap::Clamp, true, false}}),
      source(std::move(source)) {}

unsigned HalvedTexture::Resolve() {
  // Between four texels of a smooth source, one read of the copy takes their mean.
  if (source->Drawings() != halved) {
    CopyFrom(*source);
    // Read after the copy, because resolving the source may itself take its framebuffer and raise
    // the count. The earlier number would then ask for a copy at the next read too.
    halved = source->Drawings();
  }
  return RenderTexture::Resolve();
}

Bitmap RenderTexture::ReadPixels() {
  // Brings the samples into the plain framebuffer, as glReadPixels cannot read from a multisampled
  // one.
  Resolve();
  gpu::Context::Get().BindFramebuffer(framebuffer.Name());
  Bitmap bitmap(width, height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
  bitmap.FlipVertically();
  return bitmap;
}

}  // namespace carbox
