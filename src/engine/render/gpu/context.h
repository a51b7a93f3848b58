#pragma once

// Private to engine/render: the GL context and what it remembers between draws.

#include <GLES3/gl3.h>

#include <memory>
#include <optional>

#include "engine/render/gpu/draw_state.h"
#include "engine/render/graphics.h"

namespace carbox {
class RenderTexture;
}

namespace carbox::gpu {

/// The one OpenGL ES context of the process.
class Context {
 public:
  /// The current context; an offscreen one is made when there is none.
  static Context& Get();
  static void Open(SDL_Window* window);
  static void Close();
  /// Tells contexts apart; 0 while there is none.
  static int Generation();

  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  ~Context();

  /// Brings GL in line with `target` and `viewport`, and with `state`.
  void Prepare(const DrawState& state);
  PixelRect Viewport() const;
  void BindFramebuffer(GLuint name);
  void UseProgram(GLuint name);
  void BindTexture(int unit, GLuint name);
  /// Called when a GL object is deleted, since its name may be handed out again.
  void ForgetBindings();
  /// The window's framebuffer, or what stands for it offscreen.
  GLuint ScreenFramebuffer();

  SDL_Window* Window() const { return offscreen ? nullptr : window; }
  bool IsSoftware() const { return software; }

  /// With a software rasteriser, sends what has been drawn so far to its threads once there is enough of it, so that
  /// they fill pixels while this thread goes on with the next triangles instead of waiting for all of them.
  void CountTriangles(int count);

  RenderTexture* target = nullptr;  ///< null is the screen
  std::optional<PixelRect> viewport;
  DrawStats stats;

 private:
  static constexpr int kTextureUnits = 8;
  static constexpr GLuint kUnknown = ~0u;
  /// Each handover costs the threads a load and a store of the target, so it waits for a good share of a frame.
  static constexpr int kTrianglesPerHandover = 12000;

  explicit Context(SDL_Window* window);
  void ApplyState(const DrawState& state);

  SDL_Window* window;
  void* glContext = nullptr;
  bool offscreen;
  bool software = false;
  std::unique_ptr<RenderTexture> offscreenScreen;

  std::optional<DrawState> appliedState;
  PixelRect appliedViewport;
  GLuint framebuffer = kUnknown;
  GLuint program = kUnknown;
  GLuint textures[kTextureUnits] = {};
  int activeUnit = 0;
  int unsentTriangles = 0;
};

}  // namespace carbox::gpu
