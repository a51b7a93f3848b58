#pragma once

#include "engine/render/bitmap.h"

struct SDL_Window;

namespace carbox {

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

/// Makes the world draw its cameras in the DrawScene phase. Call it once for each world.
void Install();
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
