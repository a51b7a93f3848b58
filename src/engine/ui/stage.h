#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace carbox::ui {

/// A graphic that is on screen, with what it inherits from the objects above it.
struct Shown {
  Graphic* graphic = nullptr;
  Rect clip;  ///< screen pixels
  float alpha = 1;
  bool blocksRaycasts = true;
  bool disabled = false;
  float lift = 0;     ///< towards white under the pointer, towards black when pressed
  float squeeze = 1;  ///< the scale of a pressed control about `squeezeCentre`; only for drawing
  Vec2 squeezeCentre;
};

/// The frontmost graphic that stops the pointer there, if any.
Graphic* Raycast(const std::vector<Shown>& shown, Vec2 screenPoint);

/// All canvases: keeps them fitted to the screen, puts what they show in order, and draws it. Internal.
class Stage : public Tracked {
 public:
  Stage();
  ~Stage() override;

  void Add(Canvas& canvas) { canvases.push_back(canvas); }
  void Remove(Canvas& canvas) { std::erase(canvases, &canvas); }

  /// From back to front, with the layout settled. Good until the hierarchy changes.
  std::vector<Shown> Collect();

 private:
  struct Output;

  void FollowScreen();
  void Draw();
  void Rehearse();

  std::vector<Ref<Canvas>> canvases;
  Rect safeArea;
  Vec2 screenSize;
  std::unique_ptr<Output> output;  ///< made by the first drawn frame
};

}  // namespace carbox::ui
