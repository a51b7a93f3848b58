/*
 * Turns a chain of modifiers into work on a real GameObject. Every modifier goes through `Then`,
 * which stores a step in a new link that points back at the earlier ones, so descriptions made
 * from one base share its links. `Build` and `Into` run the links from oldest to newest. The order
 * of the calls therefore matters: a later step overrides an earlier one, and a step that looks for
 * a text, part or layout group finds only what earlier steps have made.
 */
#include "engine/ui/node.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_button.h"

namespace carbox::ui {
namespace {

Node EditRect(const Node& node, auto edit) {
  return node.Then([edit](GameObject& object) { edit(RectOf(object)); });
}

// Marks the rectangle as floating as well as placing it, so a layout group around it leaves the
// placement alone.
Node Float(const Node& node, auto place) {
  return EditRect(node, [place](RectTransform& rect) {
    rect.EditSizing().floating = true;
    place(rect);
  });
}

/// The object's own layout group or, for a scrolling list, that of its content.
LayoutGroup* GroupOf(GameObject& object) {
  // The result is null when there is no group, so callers have to check it.
  const auto* view = object.Get<ScrollView>();
  return (view && view->content ? view->content->Object() : object).Get<LayoutGroup>();
}

// Does nothing, without a message, on an object that has no layout group.
Node EditGroup(const Node& node, auto edit) {
  return node.Then([edit](GameObject& object) {
    if (LayoutGroup* group = GroupOf(object)) edit(*group);
  });
}

// Inactive texts count too, so a hidden label can be styled. The text has to exist when the step
// runs: `.Add({label}).Bold()` works, `.Bold().Add({label})` changes nothing.
Node EditText(const Node& node, auto edit) {
  return node.Then([edit](GameObject& object) {
    if (auto* text = object.GetInChildren<Text>(Inactive::Include)) edit(text->EditStyle());
  });
}

/// An object without an image gets a clear one.
Image& ImageOf(GameObject& object) {
  // Clear, so that a border or shadow on a bare object does not bring a fill with it.
  if (auto* image = object.Get<Image>()) return *image;
  return object.AddWith<Image>([](Image& image) { image.color = kClear; });
}

Node EditImage(const Node& node, auto edit) {
  return node.Then([edit](GameObject& object) { edit(ImageOf(object)); });
}

}  // namespace

// Recurses to the first link before running its own step, which gives the order of the calls:
// `Width(100).Width(200)` ends at 200.
void Node::Link::Run(GameObject& object) const {
  if (previous) previous->Run(object);
  step(object);
}

// Only the copy gets the new link. Links are const once made, so sharing them between nodes is
// harmless to the others.
Node Node::Then(Step step) const {
  Node next = *this;
  next.last = std::make_shared<Link>(Link{last, std::move(step)});
  return next;
}

GameObject& Node::Build(GameObject& parent) const {
  return GameObject::Build(defaultName, &parent, [this](GameObject& object) { Into(object); });
}

// The rectangle comes first because the steps rely on it. One that exists keeps its placement,
// which lets `Part` and `Widget` run a second description on an object without moving it back to
// the centre.
void Node::Into(GameObject& object) const {
  if (!object.Get<RectTransform>()) object.Add<RectTransform>().PinTo(Anchor::Center);
  if (last) last->Run(object);
}

// The template can outlive this node, so the lambda holds a copy; that costs a name and a pointer
// to the shared links.
Prefab Node::AsPrefab() const {
  return Prefab(defaultName, [node = *this](GameObject& root) { node.Into(root); });
}

// `Find` returns null after this, so a bound field ends up empty and a bound list gains an empty
// entry.
void Node::ReportUnbound(const GameObject& object) {
  Log::Error("\"{}\" holds no widget of the type that a field is bound to.", object.Name());
}

Node Node::Width(float width) const {
  return EditRect(*this, [=](RectTransform& rect) { rect.SetLength(0, width); });
}

Node Node::Height(float height) const {
  return EditRect(*this, [=](RectTransform& rect) { rect.SetLength(1, height); });
}

Node Node::MinWidth(float width) const {
  return EditRect(*this, [=](RectTransform& rect) { rect.EditSizing().minimum.x = width; });
}

// Only a centred text in a row is changed, so another alignment set before survives. To keep it
// centred, call `Align(Anchor::Center)` after `Grow`.
Node Node::Grow(float share) const {
  return Then([=](GameObject& object) {
    RectOf(object).EditSizing().grow = share;
    auto* text = object.Get<Text>();
    const bool inRow = object.Parent() && object.Parent()->Get<HorizontalLayout>();
    if (text && inRow && text->Style().alignment == Anchor::Center) text->EditStyle().alignment = Anchor::Left;
  });
}

// The axis across the layout is 1 minus its own: a row runs along 0, so it is the height (1) that
// stretches. Without a row or column around it, the width does.
Node Node::Stretch() const {
  return Then([](GameObject& object) {
    const auto* around = object.Parent() ? object.Parent()->Get<LinearLayout>() : nullptr;
    RectOf(object).EditSizing().stretch[around ? 1 - around->Axis() : 0] = true;
  });
}

Node Node::At(Anchor anchor, Vec2 offset) const {
  return Float(*this, [=](RectTransform& rect) { rect.PinTo(anchor, offset); });
}

Node Node::Fill(Insets margin) const {
  return Float(*this, [=](RectTransform& rect) { rect.Fill(margin); });
}

// For Top with margins left 10, right 30 and top 5, the anchors span the parent's width, the size
// along it is -40 and the position is (-10, -5). In a parent 500 wide that covers 10 to 470. The
// size across the edge stays as it was.
Node Node::Dock(Anchor edge, Insets margin) const {
  return Float(*this, [=](RectTransform& rect) {
    const Vec2 point = Fraction(edge), low(margin.left, margin.bottom), high(margin.right, margin.top);
    const int along = point.x == 0.5f ? 0 : 1, across = 1 - along;
    Vec2 anchorMin = point, anchorMax = point, size = rect.SizeDelta(), position = (low - high) / 2.f;
    anchorMin[along] = 0;
    anchorMax[along] = 1;
    size[along] = -margin.Total()[along];
    position[across] = point[across] == 0 ? low[across] : -high[across];
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(point);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
  });
}

Node Node::Pivot(Vec2 pivot) const {
  return EditRect(*this, [=](RectTransform& rect) { rect.SetPivot(pivot); });
}

Node Node::Rotated(float degrees) const {
  return Then([=](GameObject& object) { object.SetLocalEulerAngles({0, 0, degrees}); });
}

Node Node::Pad(Insets padding) const {
  return EditGroup(*this, [=](LayoutGroup& group) { group.SetPadding(padding); });
}

Node Node::Gap(float gap) const {
  return EditGroup(*this, [=](LayoutGroup& group) { group.SetSpacing(Vec2(gap)); });
}

// Takes only a text on the object itself, so aligning a row does not touch the texts inside it.
Node Node::Align(Anchor alignment) const {
  return Then([=](GameObject& object) {
    if (LayoutGroup* group = GroupOf(object)) group->SetAlignment(alignment);
    if (auto* text = object.Get<Text>()) text->EditStyle().alignment = alignment;
  });
}

Node Node::Tint(Color color) const {
  return Then([=](GameObject& object) {
    auto* graphic = object.Get<Graphic>();
    (graphic ? *graphic : ImageOf(object)).color = color;
  });
}

// On a bare box `Radius` creates the image, which `Tint` then finds and colours.
Node Node::Background(Color color, float radius) const { return Radius(radius).Tint(color); }

Node Node::Radius(float radius) const {
  return EditImage(*this, [=](Image& image) { image.shape.radius = radius; });
}

Node Node::Border(Color color, float width) const {
  return EditImage(*this, [=](Image& image) {
    image.shape.borderColor = color;
    image.shape.borderWidth = width;
  });
}

Node Node::Shadow(Color color, float width) const {
  return EditImage(*this, [=](Image& image) {
    image.shape.shadowColor = color;
    image.shape.shadowWidth = width;
  });
}

Node Node::Shaded(Gradient gradient) const {
  return EditImage(*this, [=](Image& image) { image.gradient = gradient; });
}

// Reuses a group that is already there, so a second call replaces the alpha instead of multiplying
// it, and `PassThrough` shares the same group.
Node Node::Opacity(float alpha) const {
  return With<CanvasGroup>([=](CanvasGroup& group) { group.alpha = alpha; });
}

Node Node::Clipped() const { return With<Clip>(); }

Node Node::FontSize(float size) const {
  return EditText(*this, [=](TextStyle& style) { style.size = size; });
}

Node Node::Bold() const {
  return EditText(*this, [](TextStyle& style) { style.weight = FontWeight::Bold; });
}

Node Node::Italic() const {
  return EditText(*this, [](TextStyle& style) { style.italic = true; });
}

Node Node::TextShadow() const {
  return EditText(*this, [](TextStyle& style) { style.shadow = true; });
}

Node Node::OneLine() const {
  return EditText(*this, [](TextStyle& style) { style.overflow = Overflow::Shrink; });
}

Node Node::Verbatim() const {
  return EditText(*this, [](TextStyle& style) { style.tags = false; });
}

Node Node::Name(std::string name) const {
  return Then([name = std::move(name)](GameObject& object) { object.SetName(name); });
}

Node Node::Hidden(bool hidden) const {
  return Then([=](GameObject& object) { object.SetActive(!hidden); });
}

Node Node::Disabled(bool disabled) const {
  return Then([=](GameObject& object) {
    if (auto* control = Find<Selectable>(object)) control->interactable = !disabled;
  });
}

Node Node::PassThrough() const {
  return With<CanvasGroup>([](CanvasGroup& group) { group.blocksRaycasts = false; });
}

// A click needs a graphic that the pointer can hit, so the object's own is made a target, or a
// clear image is added. Calling this again adds a handler to the same button.
Node Node::OnClick(Handler<> handler) const {
  return Then([handler = std::move(handler)](GameObject& object) {
    auto* graphic = object.Get<Graphic>();
    (graphic ? *graphic : ImageOf(object)).raycastTarget = true;
    auto& button = object.GetOrAdd<Button>();
    handler.SubscribeTo(button.onClick, button);
  });
}

// The empty handler subscribes nothing; `OnClick` is called here to make the graphic a pointer
// target.
Node Node::Feeds(const std::string& action, Control control, float value) const {
  return With<TouchButton>([=](TouchButton& button) { button.Map(action, control, value); }).OnClick({});
}

Node Node::OnClickOrKey(Handler<> handler, Control control) const {
  return Feeds({}, control).OnClick(std::move(handler));
}

Node Node::Add(Nodes children) const {
  return Then([children = std::move(children)](GameObject& object) {
    for (const Node& child : children) child.Build(object);
  });
}

// `Build` appends the child, then it moves to the front of the list. Of two calls, the later one
// ends up furthest back.
Node Node::Behind(Node child) const {
  return Then([child = std::move(child)](GameObject& object) { child.Build(object).SetSiblingIndex(0); });
}

// Finds only parts that exist by now, so it belongs after whatever adds them. A missing name is
// logged and the steps after it still run.
Node Node::Part(std::string name, Node modifiers) const {
  return Then([name = std::move(name), modifiers = std::move(modifiers)](GameObject& object) {
    if (GameObject* part = object.FindDescendant(name))
      modifiers.Into(*part);
    else
      Log::Error("\"{}\" has no part \"{}\".", object.Name(), name);
  });
}

}  // namespace carbox::ui
