#pragma once

#include <memory>
#include <span>

#include "engine/render/bitmap.h"

struct SDL_Window;

namespace carbox {

class GameObject;
class Material;
class Texture;

/// What has been drawn since the frame began.
struct DrawStats {
  int triangles = 0;
  int drawCalls = 0;
};

/// The screen, as the application sees it. Its size is `Screen`'s. Without a window, a context is made offscreen the
/// first time that anything is drawn; a run that never draws needs none. Failures throw `std::runtime_error`.
namespace Graphics {

/// Asks SDL for OpenGL ES 3.0; call it before creating the window with SDL_WINDOW_OPENGL.
void SetWindowAttributes();
/// Draws to this window from now on, with vsync.
void Attach(SDL_Window* window);
/// Gives the context up; call it before destroying the window.
void Detach();

/// Makes the world draw its cameras in the DrawScene phase, and a scene that is loaded in the background ready to be
/// drawn before it comes in. Call it once for each world.
void Install();
/// Paints and uploads the textures of every renderer under `root`, asleep or not, and the sky's maps, and has GL compile
/// each kind of draw that their materials make, so that their first frame on screen need not. Does nothing before
/// anything has been drawn, as there is no GPU yet.
void Prepare(GameObject& root);
/// The same for the roots of one scene, whose draws are rehearsed together.
void Prepare(std::span<GameObject* const> roots);
/// Has `Prepare` make `material` ready too, for a material that renderers take on only later, such as a pane's once it
/// cracks.
void KeepReady(const std::shared_ptr<Material>& material);
/// The same for a texture that no renderer draws, such as the interface's.
void KeepReady(std::shared_ptr<Texture> texture);
/// Those textures, for the interface to rehearse its own draws with.
std::span<const std::shared_ptr<Texture>> KeptTextures();
/// Begins a frame: draws every enabled camera, or clears the screen when there is none.
void DrawScene();
/// Shows the frame in the window.
void Present();
/// Waits until everything has been drawn.
void Finish();
/// The frame as drawn so far; with a window, call it before `Present`.
Bitmap Screenshot();
DrawStats Stats();

}  // namespace Graphics
}  // namespace carbox
