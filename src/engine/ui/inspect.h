#pragma once

#include <string>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/ui/pointer.h"

// What a player sees and can press, for the pilot and for tests. It needs no graphics context. Lists run from back to
// front; rectangles and points are screen pixels from the bottom left, cut to what is in view. See also `HitTest`.
namespace carbox::ui {

struct VisibleText {
  std::string text;  ///< without tags
  Rect rect;
};

struct Pressable {
  Ref<GameObject> object;
  std::string name;
  std::string text;  ///< its visible texts, joined by spaces
  std::vector<std::string> texts;
  Rect rect;
  bool covered = false;  ///< something else would take a press
  Vec2 point;            ///< where to press it: the centre, unless only another part of it is free
};

/// Also those that lie under a dialog.
std::vector<VisibleText> VisibleTexts();
/// Every visible, interactable object that answers presses.
std::vector<Pressable> Pressables();
/// Whether some part of `object` is in view and would take a press.
bool CanBePressed(GameObject& object);
/// The object that a press at `screenPoint` would go to, if any.
GameObject* PressTarget(Vec2 screenPoint);

}  // namespace carbox::ui
