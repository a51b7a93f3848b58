/*
 * Keeps a clamped choice from a list of options and shows the list on a canvas of its own. A click
 * builds the rows, the panel and a blocker behind it; choosing a row or clicking the blocker
 * closes the list. `list` refers to the open list and is empty otherwise.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/ui.h"

namespace carbox::ui {
namespace {

constexpr int kListSortOrder = 30000;
constexpr float kOptionHeight = 72, kListPadding = 10, kListDistance = 8;
constexpr float kMostOptionsShown = 5.5f;  ///< the half shows that there are more

Node Option(const std::string& text, bool chosen, Handler<> choose) {
  const Node mark = Icon("check", 30).Tint(theme::kAccent).Hidden(!chosen);
  return Row({Label(text).Tint(chosen ? theme::kAccent : theme::kText).Grow(), mark})
      .Background(kWhite.WithAlpha(chosen ? 0.07f : 0.02f), theme::kRadius - kListPadding / 2)
      .Pad({18, 0})
      .Height(kOptionHeight)
      .OnClick(std::move(choose));
}

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> value) {
  options = std::move(value);
  // Open rows hold indices into the old options. The choice is then clamped to the new ones
  // without an event.
  Close();
  SetValueSilently(selected);
}

void Dropdown::SetValue(int index) {
  const int before = selected;
  SetValueSilently(index);
  if (selected != before) onValueChanged(selected);
}

void Dropdown::SetValueSilently(int index) {
  // The upper bound comes first, so an empty list gives −1 and then 0. With three options, 7
  // becomes 2.
  selected = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
  if (caption) caption->SetText(options.empty() ? "" : options[selected]);
}

void Dropdown::Close() {
  // `list` is emptied before the object goes, so `IsOpen` is false at once and a second call does
  // nothing.
  if (GameObject* open = std::exchange(list, {}).Get()) {
    open->SetActive(false);
    Destroy(*open);
  }
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Close();
}

void Dropdown::OnClicked() {
  if (list || options.empty()) return;
  Nodes rows;
  for (int i = 0; i < std::ssize(options); ++i) {
    const auto choose = [this, i] {
      // Closed first, so that listeners to the change find the list gone.
      Close();
      SetValue(i);
    };
    rows.push_back(Option(options[i], i == selected, choose).Name("Option" + std::to_string(i)));
  }

  list = GameObject::Create("DropdownList");
  const RectTransform& screen = AddCanvas(*list, kListSortOrder).Transform();
  const Rect own = Transform().ScreenRect();
  // The two canvases can differ, so the corners go through screen pixels into units of the list's
  // canvas.
  const Vec2 low = screen.ScreenToFraction(own.min) * screen.Size(),
             high = screen.ScreenToFraction(own.max) * screen.Size();
  const float height =
      std::min(static_cast<float>(options.size()), kMostOptionsShown) * kOptionHeight + 2 * kListPadding;
  // Ten options need 5.5 × 72 + 20 = 416 units. With the control's lower edge at 400 only 392 are
  // left, so the list opens above.
  const bool fitsBelow = low.y - kListDistance > height;
  const Vec2 corner(low.x, fitsBelow ? low.y - kListDistance - height : high.y + kListDistance);

  Ref<ScrollView> view;
  Box().Name("DropdownBlocker").OnClick([this] { Close(); }).Build(*list);
  Panel({ScrollList(rows).Gap(0).Pad(0).Grow().Bind(view)})
      .Tint(theme::kCard.WithAlpha(1))
      .Radius(theme::kRadius)
      .Pad(kListPadding)
      .Size(high.x - low.x, height)
      .At(Anchor::BottomLeft, corner)
      .Build(*list);
  // The rows are the content's only children, in the order of the options, so the choice is also
  // the child's index.
  view->Reveal(*view->content->Object().Child(selected));
}

}  // namespace carbox::ui
