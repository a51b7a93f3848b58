#pragma once

#include "engine/ui/node.h"

namespace carbox {
class GameObject;
class PublicCanvas;
}  // namespace carbox

namespace carbox::content {

/// Provides the spray cards of assets/painting/cards.json as the currencies "Price/" + id.
void RegisterPaintingCards();
/// Under the public canvas: the card manager and the pop-up of the boxes.
void AddPaintingCardPopUp(GameObject& root, PublicCanvas& canvas);
/// The counts of the cards, for the top bar.
ui::Node CardCounters();

}  // namespace carbox::content
