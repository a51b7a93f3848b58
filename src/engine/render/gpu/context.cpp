/*
 * Owns the single GL context and remembers what is bound and set in it, so that repeated requests
 * cost no GL calls. `Prepare` brings framebuffer, viewport and draw state to what the next draw
 * needs. That works only while changes to them go through this class, since a direct GL call would
 * leave the memory out of date. Every `Handle` notes the generation of the context it was made in,
 * and counts as empty once that context has closed.
 */
#include "engine/render/gpu/context.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/screen.h"
#include "engine/render/gpu/handle.h"
#include "engine/render/texture.h"

namespace carbox::gpu {
namespace {

// Never destroyed at exit: textures in static storage may outlive it, and the driver may be unloaded by then.
Context* current = nullptr;
// 0 while no context is open. The counter below never goes back, so a handle from a closed context
// cannot match a later one.
int generation = 0;
int lastGeneration = 0;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

SDL_Window* CreateOffscreenWindow() {
  // SDL reads these hints when video starts, so they are of use only before that. Video that is
  // already running keeps its driver.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot start offscreen video");
  // One reference of our own keeps the GL driver loaded once its last window has gone, for the next context.
  static const bool driverHeld = SDL_GL_LoadLibrary(nullptr) == 0;
  if (!driverHeld) Fail("Cannot load OpenGL ES");
  // SDL applies GL attributes when a window is created, so they must be set first.
  Graphics::SetWindowAttributes();
  // The size hardly matters: offscreen frames go to the texture from `ScreenFramebuffer`.
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) Fail("Cannot make an offscreen surface");
  return window;
}

void SetEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

void ApplyBlend(BlendMode blend) {
  SetEnabled(GL_BLEND, blend != BlendMode::Opaque);
  switch (blend) {
    case BlendMode::Opaque: break;
    case BlendMode::Alpha:
      // Alpha has factors of its own so that coverage builds up: half over half gives 0.75, where
      // the colour factors would give 0.5.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    // Light is added while the target's alpha stays as it was.
    case BlendMode::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
  }
}

}  // namespace

Context& Context::Get() {
  if (!current) Open(nullptr);
  return *current;
}

void Context::Open(SDL_Window* window) {
  // The old context goes before the new one is made. If the constructor then throws, no context is
  // current and the generation stays 0.
  Close();
  current = new Context(window);
  generation = ++lastGeneration;
}

void Context::Close() {
  // Cleared before the deletion, so that handles destroyed along with the context count as empty
  // and make no GL calls; `current` is already null by then.
  generation = 0;
  delete std::exchange(current, nullptr);
}

int Context::Generation() { return generation; }

Context::Context(SDL_Window* given) : window(given ? given : CreateOffscreenWindow()), offscreen(!given) {
  glContext = SDL_GL_CreateContext(window);
  if (!glContext) Fail("OpenGL ES 3.0 is not available");
  const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // Mesa's names for its rasterisers that run on the CPU.
  software = renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos;
  glFrontFace(GL_CW);  // space is left-handed
  // Equal depth passes, so the same surface can be drawn again over itself.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
}

// The video subsystem and the GL driver stay for the next offscreen context: loading the driver again costs its
// start-up, and what an unloaded driver keeps until the process ends is left without a name to tell it by.
Context::~Context() {
  SDL_GL_DeleteContext(glContext);
  if (offscreen) SDL_DestroyWindow(window);
}

// An explicit viewport comes first, then the whole target, then the whole screen.
PixelRect Context::Viewport() const {
  if (viewport) return *viewport;
  if (target) return {0, 0, target->Width(), target->Height()};
  return {0, 0, Screen::Width(), Screen::Height()};
}

void Context::Prepare(const DrawState& state) {
  BindFramebuffer(target ? target->Framebuffer() : ScreenFramebuffer());
  if (const PixelRect area = Viewport(); area != appliedViewport) {
    glViewport(area.x, area.y, area.width, area.height);
    appliedViewport = area;
  }
  if (state != appliedState) ApplyState(state);
}

void Context::ApplyState(const DrawState& state) {
  ApplyBlend(state.blend);
  SetEnabled(GL_CULL_FACE, state.cull != CullMode::None);
  glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
  SetEnabled(GL_DEPTH_TEST, state.depthTest);
  glDepthMask(state.depthWrite);
  SetEnabled(GL_POLYGON_OFFSET_FILL, state.depthBias != 0);
  // Negated, so that a positive bias pulls a surface towards the viewer: 2 gives -2 and -8, which
  // lets a flat patch win over the ground it lies on.
  glPolygonOffset(-state.depthBias, -4 * state.depthBias);
  SetEnabled(GL_SCISSOR_TEST, state.scissor.has_value());
  // GL rejects a negative width or height and would keep the previous box; 0 draws nothing.
  if (const auto& box = state.scissor) glScissor(box->x, box->y, std::max(box->width, 0), std::max(box->height, 0));
  appliedState = state;
}

void Context::BindFramebuffer(GLuint name) {
  if (std::exchange(framebuffer, name) != name) glBindFramebuffer(GL_FRAMEBUFFER, name);
}

void Context::UseProgram(GLuint name) {
  if (std::exchange(program, name) != name) glUseProgram(name);
}

void Context::BindTexture(int unit, GLuint name) {
  // GL binds to the active unit, so the unit has to be switched first.
  if (std::exchange(activeUnit, unit) != unit) glActiveTexture(GL_TEXTURE0 + unit);
  if (std::exchange(textures[unit], name) != name) glBindTexture(GL_TEXTURE_2D, name);
}

// Deleting an object unbinds it, and GL may give its number to a new one. A remembered number
// would then pass for the new object and its bind would be skipped. The active unit is unaffected
// by deletion.
void Context::ForgetBindings() {
  framebuffer = program = kUnknown;
  std::fill_n(textures, kTextureUnits, kUnknown);
}

void Context::CountTriangles(int count) {
  // The count grows only on a software renderer; elsewhere the first test ends it.
  if (!software || (unsentTriangles += count) < kTrianglesPerHandover) return;
  // The rasteriser takes the work and returns at once; it keeps the order of what it is given.
  glFlush();
  unsentTriangles = 0;
}

GLuint Context::ScreenFramebuffer() {
  // 0 is the window's own framebuffer. Offscreen, a texture stands in for it and is made anew
  // whenever the screen size changes.
  if (!offscreen) return 0;
  if (!offscreenScreen || offscreenScreen->Width() != Screen::Width() ||
      offscreenScreen->Height() != Screen::Height()) {
    offscreenScreen = std::make_unique<RenderTexture>(
        RenderTextureDescriptor{Screen::Width(), Screen::Height(), RenderFormat::Color});
  }
  return offscreenScreen->Framebuffer();
}

Handle::Handle(Kind kind) : kind(kind) {
  // Opens a context if there is none; the generation has to be read after that.
  Context::Get();
  generation = Context::Generation();
  switch (kind) {
    case Kind::Texture: glGenTextures(1, &name); break;
    case Kind::Buffer: glGenBuffers(1, &name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case Kind::Program: name = glCreateProgram(); break;
  }
}

Handle::~Handle() {
  // The name of an older context went with it, and the same number may now belong to something
  // else, so it must not be deleted here.
  if (!*this) return;
  switch (kind) {
    case Kind::Texture: glDeleteTextures(1, &name); break;
    case Kind::Buffer: glDeleteBuffers(1, &name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
    case Kind::Program: glDeleteProgram(name); break;
  }
  current->ForgetBindings();
}

Handle::operator bool() const { return name != 0 && generation == Context::Generation(); }

}  // namespace carbox::gpu
