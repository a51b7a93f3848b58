/*
 * Runs a frame from the cameras to the window. `DrawScene` draws the cameras without a texture of
 * their own into the `SceneBuffer`'s texture, which `Show` then puts on the screen and `Present`
 * swaps in. `Install` hooks this to the world's DrawScene phase and has newly built scenes go
 * through `Prepare`, which resolves textures and rehearses draws ahead of their first frame.
 * Several functions look at `Context::Generation` first, since `Context::Get` would create a
 * context.
 */
#include "engine/render/graphics.h"

#include <SDL.h>

#include <algorithm>
#include <unordered_set>

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/settings.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/gpu/context.h"
#include "engine/render/gpu/gpu.h"
#include "engine/render/passes/camera_pass.h"
#include "engine/render/passes/sky_maps.h"
#include "engine/render/light.h"
#include "engine/render/render_list.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"

namespace carbox {
namespace {

/// Collects what the cameras draw, and puts it on the screen with smooth edges: by multisampling on a GPU, and by a
/// filter without one. The setting "graphics.antialiasing" may ask for "multisample", "filter" or "none" instead.
class SceneBuffer : public Tracked {
 public:
  /// How the picture will be smoothed: "multisample", "filter" or "none".
  std::string Method(bool preferMultisample) const {
    // The setting wins when there is one. Otherwise a software rasteriser gets "filter", unless a
    // camera prefers multisampling. The setting is not checked: an unknown word acts like "none",
    // with one sample and a plain copy.
    const bool affordable = preferMultisample || !gpu::Context::Get().IsSoftware();
    return !setting.empty() ? setting : affordable ? "multisample" : "filter";
  }

  RenderTexture& Target(bool preferMultisample) {
    const std::string wanted = Method(preferMultisample);
    // The first call always enters here, since `method` is still empty and `wanted` never is; so
    // `texture` is not read before it exists. Later a change of method or of screen size replaces
    // the texture.
    if (method != wanted || texture->Width() != Screen::Width() || texture->Height() != Screen::Height()) {
      method = wanted;
      texture = RenderTexture::Create({.width = Screen::Width(),
                                       .height = Screen::Height(),
                                       .sampling = {TextureWrap::Clamp, false, false},
                                       .samples = method == "multisample" ? 4 : 1});
    }
    return *texture;
  }

  void Show() {
    static gpu::Program filter = gpu::Program::Load("smooth_edges", {"uScene"});
    static gpu::Program copy = gpu::Program::Load("copy", {"uSource"});
    gpu::Program& program = method == "filter" ? filter : copy;
    // The index of the last texel, counted from 0: (1919, 1079) on a screen of 1920 by 1080. It is
    // set on each call because the size may change.
    program.Set("uLastTexel", Screen::Size() - 1.f);
    Texture* textures[] = {texture.get()};
    gpu::DrawFullView(program, {.blend = BlendMode::Opaque}, textures);
  }

  std::vector<TexturePtr> keptReady;  ///< for `Prepare`
  std::vector<MaterialPtr> keptMaterials;

 private:
  // Read once, when the buffer is made; a later change of the setting does not reach it.
  std::string setting = Settings::Text("graphics.antialiasing");
  std::string method;
  std::shared_ptr<RenderTexture> texture;
};

// A camera that clears only depth lets the picture below show through, and a smaller viewport
// leaves the rest of it visible.
bool CoversScreen(const Camera& camera) {
  return camera.clear != CameraClear::DepthOnly && camera.viewport == Rect{{0, 0}, {1, 1}};
}

}  // namespace

void Graphics::SetWindowAttributes() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the scene has a buffer of its own
}

void Graphics::Attach(SDL_Window* window) {
  gpu::Context::Open(window);
  // Applies to the current context, so it follows `Open`.
  SDL_GL_SetSwapInterval(1);
}

void Graphics::Detach() { gpu::Context::Close(); }

void Graphics::Install() {
  World::On(Phase::DrawScene).Subscribe(Shared<SceneBuffer>(), DrawScene);
  Scenes::Built().Subscribe(Shared<SceneBuffer>(), [](const std::vector<Ref<GameObject>>& roots) {
    std::vector<GameObject*> present;
    // An object may be gone by the time this runs; its reference then gives null and is skipped.
    for (const Ref<GameObject>& root : roots)
      if (GameObject* object = root.Get()) present.push_back(object);
    Prepare(present);
  });
}

void Graphics::Prepare(GameObject& root) {
  GameObject* const roots[] = {&root};
  Prepare(roots);
}

// The rehearsal gets the sample count that the scene's target has when no camera prefers
// multisampling, 4 or 1.
void Graphics::Prepare(std::span<GameObject* const> roots) {
  if (gpu::Context::Generation() == 0) return;
  SceneBuffer& buffer = Shared<SceneBuffer>();
  std::vector<const Material*> materials;
  std::unordered_set<const Material*> seen;
  // Lists each material once, however many renderers share it, so that it is rehearsed once.
  const auto prepare = [&](const Material& material) {
    for (const TexturePtr& texture : material.Textures()) texture->Resolve();
    if (seen.insert(&material).second) materials.push_back(&material);
  };
  // Starts from the current one; an environment under the roots replaces it, and the last one
  // found wins.
  Atmosphere atmosphere = Environment::Current();
  bool shadows = false;
  for (GameObject* root : roots) {
    // Meshes wait for their first draw: most small ones are only ever drawn joined with others, and never go up alone.
    for (Renderer* renderer : root->GetAllInChildren<Renderer>(Inactive::Include))
      for (const MaterialPtr& material : renderer->SharedMaterials())
        if (material) prepare(*material);
    for (const Environment* environment : root->GetAllInChildren<Environment>(Inactive::Include))
      atmosphere = environment->atmosphere;
    for (const Light* light : root->GetAllInChildren<Light>(Inactive::Include))
      shadows = shadows || (light->type == LightType::Directional && light->shadows != LightShadows::None);
  }
  for (const MaterialPtr& material : buffer.keptMaterials) prepare(*material);
  // Texts in the world get a renderer with their first text, often on things that come only once the scene runs, such
  // as the traffic's number plates.
  prepare(TextMesh::Kind());
  for (const TexturePtr& texture : buffer.keptReady) texture->Resolve();
  for (const Reflections kind : {Reflections::City, Reflections::Studio}) ReflectionMap(kind).Resolve();
  CloudMap().Resolve();
  // The scene's first frames, and its first crash, then draw with nothing left to compile.
  RehearseDraws(materials, atmosphere, shadows, buffer.Method(false) == "multisample" ? 4 : 1);
}

void Graphics::KeepReady(const std::shared_ptr<Material>& material) {
  if (!material) return;
  std::vector<MaterialPtr>& kept = Shared<SceneBuffer>().keptMaterials;
  // The list shares ownership, so a material stays alive here even while no renderer uses it.
  // Asking twice adds it once.
  if (std::ranges::find(kept, material) == kept.end()) kept.push_back(material);
}

void Graphics::KeepReady(std::shared_ptr<Texture> texture) {
  std::vector<TexturePtr>& kept = Shared<SceneBuffer>().keptReady;
  if (texture && std::ranges::find(kept, texture) == kept.end()) kept.push_back(std::move(texture));
}

std::span<const TexturePtr> Graphics::KeptTextures() { return Shared<SceneBuffer>().keptReady; }

void Graphics::DrawScene() {
  gpu::Context::Get().stats = {};
  // A copy, so that sorting and erasing leave the shared list as it is. Cameras of equal depth
  // keep their order in that list.
  std::vector<Camera*> cameras = Shared<RenderList>().cameras;
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  for (Camera* camera : cameras) camera->Render();
  // `Render` has run for every camera by now; those with a texture of their own take no part in
  // the picture for the screen.
  std::erase_if(cameras, [](const Camera* camera) { return camera->targetTexture != nullptr; });
  if (cameras.empty()) return gpu::Clear(kBlack, false);

  SceneBuffer& buffer = Shared<SceneBuffer>();
  // One camera that prefers multisampling decides for all, as they share the target.
  RenderTexture& target = buffer.Target(std::ranges::any_of(cameras, &Camera::multisample));
  // Whatever lies under a camera that fills the screen would be drawn for nothing.
  const auto topmostFull =
      std::find_if(cameras.rbegin(), cameras.rend(), [](Camera* each) { return CoversScreen(*each); });
  // With no camera to cover it all, the target would still show the last frame in the gaps, so it
  // is cleared first.
  if (topmostFull == cameras.rend()) {
    const gpu::TargetScope scope(&target);
    gpu::Clear(kBlack, false);
  } else {
    // `base()` points one past the camera found, hence the -1. With cameras A, B and C where B is
    // the topmost full one, `base()` is at C, so only A is erased and B is drawn first.
    cameras.erase(cameras.begin(), topmostFull.base() - 1);
  }
  for (const Camera* camera : cameras) DrawCamera(*camera, target);
  buffer.Show();
}

void Graphics::Present() {
  // Offscreen there is no window, and nothing to swap.
  if (SDL_Window* window = gpu::Context::Get().Window()) SDL_GL_SwapWindow(window);
}

void Graphics::Finish() {
  if (gpu::Context::Generation() != 0) glFinish();
}

Bitmap Graphics::Screenshot() {
  gpu::Context& context = gpu::Context::Get();
  // Drawing may have left another framebuffer bound, and `glReadPixels` reads from the bound one.
  context.BindFramebuffer(context.ScreenFramebuffer());
  Bitmap bitmap(Screen::Width(), Screen::Height());
  glReadPixels(0, 0, bitmap.Width(), bitmap.Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
  // GL delivers the bottom row first.
  bitmap.FlipVertically();
  // Blending may leave any alpha in the framebuffer; the picture is made opaque whatever it was.
  for (Pixel& pixel : bitmap.Pixels()) pixel.a = 255;
  return bitmap;
}

DrawStats Graphics::Stats() { return gpu::Context::Generation() != 0 ? gpu::Context::Get().stats : DrawStats{}; }

}  // namespace carbox
