/*
 * Makes one random pick when the object awakes. Without a target component, or with an empty list,
 * the object keeps what it had.
 */
#include "foundation/widgets/random_lists.h"

#include "engine/math/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace carbox {

void RandomImageList::Awake() {
  auto* image = Object().Get<ui::Image>();
  if (image && !randomList.empty()) image->sprite = Random::Global().Pick(randomList);
}

void RandomTextList::Awake() {
  auto* text = Object().Get<ui::Text>();
  if (text && !randomList.empty()) text->SetText(Random::Global().Pick(randomList));
}

}  // namespace carbox
