/*
 * Answers queries from the graphics that Stage collects, each with its clip and alpha, and keeps
 * nothing between calls. Pressables groups graphics by the object that handles their presses;
 * FindFreePoint then raycasts into the same list to see whether a press would reach that object.
 * CanBePressed applies the same probe to a single object.
 */
#include "engine/ui/inspect.h"

#include "engine/core/world.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/selectable.h"
#include "engine/ui/stage.h"
#include "engine/ui/text.h"

namespace carbox::ui {
namespace {

constexpr float kFaintest = 0.01f;

std::optional<VisibleText> Read(const Shown& shown) {
  auto* text = dynamic_cast<Text*>(shown.graphic);
  if (!text || shown.alpha * text->color.a < kFaintest) return {};
  const Rect ink = text->InkRect();
  const Vec2 a = text->Transform().LocalToScreen(ink.min), b = text->Transform().LocalToScreen(ink.max);
  // The corners are sorted because the transform may swap them, as a negative scale does.
  const Rect rect = shown.clip.Intersection({glm::min(a, b), glm::max(a, b)});
  return rect.IsEmpty() ? std::nullopt : std::optional(VisibleText{text->PlainText(), rect});
}

// Tries the centre, then points 15% in from the top, bottom, left and right edges. `covered`
// therefore means that none of these five is free; a gap between them goes unnoticed.
void FindFreePoint(Pressable& pressable, const std::vector<Shown>& shown) {
  constexpr Vec2 kProbes[] = {{0.5f, 0.5f}, {0.5f, 0.85f}, {0.5f, 0.15f}, {0.15f, 0.5f}, {0.85f, 0.5f}};
  for (const Vec2& probe : kProbes) {
    pressable.point = pressable.rect.min + pressable.rect.Size() * probe;
    const Graphic* hit = Raycast(shown, pressable.point);
    if (hit && pressable.object == FindHandler<PressHandler>(&hit->Object())) return;
  }
  pressable.point = pressable.rect.Center();
  pressable.covered = true;
}

}  // namespace

std::vector<VisibleText> VisibleTexts() {
  std::vector<VisibleText> texts;
  for (const Shown& shown : Shared<Stage>().Collect())
    if (auto text = Read(shown)) texts.push_back(std::move(*text));
  return texts;
}

std::vector<Pressable> Pressables() {
  const std::vector<Shown> all = Shared<Stage>().Collect();
  std::vector<Pressable> found;
  for (const Shown& shown : all) {
    GameObject* object = FindHandler<PressHandler>(&shown.graphic->Object());
    // Skipped before the text is read, so a caption in such a graphic adds nothing to its object's
    // entry.
    if (!object || !shown.blocksRaycasts || shown.alpha < kFaintest) continue;
    if (const auto* control = object->Get<Selectable>(); control && !control->IsInteractable()) continue;

    auto entry = std::find_if(found.begin(), found.end(), [&](const Pressable& each) { return each.object == object; });
    if (entry == found.end()) {
      // The rectangle is the handler's own, cut by the clip of the first of its graphics to get
      // this far.
      const Rect rect = shown.clip.Intersection(RectOf(*object).ScreenRect());
      if (rect.IsEmpty()) continue;
      entry = found.insert(found.end(), {.object = object, .name = object->Name(), .rect = rect});
    }
    if (const auto text = Read(shown)) {
      entry->text += (entry->texts.empty() ? "" : " ") + text->text;
      entry->texts.push_back(text->text);
    }
  }
  for (Pressable& pressable : found) FindFreePoint(pressable, all);
  return found;
}

bool CanBePressed(GameObject& object) {
  const std::vector<Shown> all = Shared<Stage>().Collect();
  // The first collected graphic under the object stands for all of it in alpha and clip.
  const auto own =
      std::find_if(all.begin(), all.end(), [&](const Shown& each) { return each.graphic->Object().IsUnder(object); });
  if (own == all.end() || own->alpha < kFaintest) return false;
  Pressable pressable{.object = &object, .rect = own->clip.Intersection(RectOf(object).ScreenRect())};
  FindFreePoint(pressable, all);
  return !pressable.covered;
}

GameObject* PressTarget(Vec2 screenPoint) { return FindHandler<PressHandler>(HitTest(screenPoint)); }

}  // namespace carbox::ui
