/*
 * Builds the editor's lists from prefabs. ListCells empties the parent, makes a cell for each
 * entry, lets the caller's `fill` dress it, and ties its button to a method of the screen. A click
 * passes back just an index, so the screen must keep its entries in the order in which they were
 * listed.
 */
#pragma once

#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/utility/transform_util.h"
#include "painting/records/decal_records.h"

// The list cells of the prototype painting editor.
namespace carbox {

class IconCell : public Component {
 public:
  Ref<ui::Image> icon;
  Ref<ui::Button> button;

  void Awake() override {
    // A button that is already assigned is kept; the children are searched only when there is
    // none.
    if (!button) button = Object().GetInChildren<ui::Button>();
  }
};
// These types add nothing to their base, but ListCells fetches the cell by its exact type, so each
// prefab must carry the one that its list names.
class ColorCell : public IconCell {};
class WrapCell : public IconCell {};
class DecalCell : public IconCell {};
class DecalCommandCell : public IconCell {};

class TitleCell : public Component {
 public:
  Ref<ui::Text> title;
  Ref<ui::Button> button;

  void Awake() override {
    title = Object().GetInChildren<ui::Text>();
    button = Object().GetInChildren<ui::Button>();
  }
};
class DecalCategoryCell : public TitleCell {};
class ItemCategoryCell : public TitleCell {};
class ItemCell : public TitleCell {};

/// Shows a decal with its price.
class DecalView : public Component {
 public:
  Ref<ui::Image> im;
  Ref<ui::Button> btn;
  Ref<ui::Text> money;

  void Init(const DecalData& decal) {
    im->sprite = decal.image;
    money->SetText(std::to_string(decal.price));
  }
};
class DecalItem : public Component {};
class DecalCategoryView : public Component {};

/// Replaces the children of `parent` by one `Cell` for each entry. A click hands `screen` the entry's index.
template <class Cell, class Screen>
void ListCells(GameObject& parent, const Prefab& cellPrefab, const auto& entries, Screen& screen,
               void (Screen::*onClick)(int), auto fill) {
  TransformUtil::RemoveAllChildren(parent);
  for (int index = 0; const auto& entry : entries) {
    Cell& cell = *Instantiate(cellPrefab, &parent).Get<Cell>();
    fill(cell, entry);
    // The index and the method pointer are captured by value because both change or end before a
    // click comes. The screen is captured by reference and must outlive the subscription.
    cell.button->onClick.Subscribe(screen, [&screen, onClick, index] { (screen.*onClick)(index); });
    ++index;
  }
}

}  // namespace carbox
