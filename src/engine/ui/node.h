#pragma once

#include "engine/core/resources.h"
#include "engine/ui/image.h"

namespace carbox {
enum class Control;
}

namespace carbox::ui {

/// What a widget calls: nothing, a lambda, or `{panel, &Panel::Method}`, which does nothing once the panel is gone.
/// Either kind may leave out the widget's arguments.
template <class... Args>
class Handler {
 public:
  Handler() = default;
  template <class F>
  requires(!std::same_as<F, Handler>) && (std::invocable<F&, Args...> || std::invocable<F&>)Handler(F function) {
    if constexpr (std::invocable<F&, Args...>)
      call = std::move(function);
    else
      call = [function = std::move(function)](Args...) mutable { function(); };
  }
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method> Handler(Owner& owner, Method method)
      : call([weak = Ref<Owner>(owner), method]([[maybe_unused]] Args... args) {
          if constexpr (std::invocable<Method, Owner&, Args...>) {
            if (weak) std::invoke(method, *weak, args...);
          } else if (weak) {
            std::invoke(method, *weak);
          }
        }) {}

  explicit operator bool() const { return static_cast<bool>(call); }
  void SubscribeTo(Event<Args...>& event, const Tracked& widget) const {
    if (call) event.Subscribe(widget, call);
  }

 private:
  std::function<void(Args...)> call;
};

class Node;
using Nodes = std::vector<Node>;

/// A description of one object of the interface and all under it; engine/ui/builder.h has the ready-made ones. It is an
/// immutable value: each modifier gives a new description, and nothing exists until `Build`.
class [[nodiscard]] Node {
 public:
  using Step = std::function<void(GameObject&)>;

  /// A bare rectangle of 100 × 100 in the middle of its parent.
  Node() = default;
  explicit Node(std::string defaultName) : defaultName(std::move(defaultName)) {}

  // ---- Making it

  /// As the last child of `parent`; its components wake when it is complete.
  GameObject& Build(GameObject& parent) const;
  /// Into an object that exists, such as the root of a template.
  void Into(GameObject& object) const;
  /// For list cells. What it binds must outlive the template, so bind inside a `Widget`.
  Prefab AsPrefab() const;

  // ---- Size. Texts, buttons, rows and columns fit their content until they are given one.

  Node Size(float width, float height) const { return Width(width).Height(height); }
  Node Size(float side) const { return Size(side, side); }
  Node Width(float width) const;
  Node Height(float height) const;
  Node MinWidth(float width) const;
  /// Takes a share of the room that is left along the row or column around it. A text then starts at the left.
  Node Grow(float share = 1) const;
  /// Fills the width of the column around it, or the height of the row. Rows and lists in a column do so anyway.
  Node Stretch() const;

  // ---- Place. Inside a row, column or grid these take it out of the flow, as for a badge on a button.

  /// Puts that point of it on the same point of its parent; the offset has y up.
  Node At(Anchor anchor, Vec2 offset = {}) const;
  Node Fill(Insets margin = {}) const;
  /// Stretches along one edge of its parent: Top, Bottom, Left or Right.
  Node Dock(Anchor edge, Insets margin = {}) const;
  /// Give it after `At`, which sets it too.
  Node Pivot(Vec2 pivot) const;
  Node Rotated(float degrees) const;

  // ---- Of a row, column, grid or scrolling list

  Node Pad(Insets padding) const;
  Node Gap(float gap) const;
  /// Of the children or, for a text, of its lines.
  Node Align(Anchor alignment) const;

  // ---- Look

  /// The colour of its own graphic: a text, an icon, or the fill of a panel or button.
  Node Tint(Color color) const;
  /// Gives a box, row or column a fill, which stops the pointer.
  Node Background(Color color, float radius = 0) const;
  Node Radius(float radius) const;
  Node Border(Color color, float width = 2) const;
  Node Shadow(Color color, float width) const;
  Node Shaded(Gradient gradient) const;
  /// Through a canvas group, so for all under it.
  Node Opacity(float alpha) const;
  Node Clipped() const;

  // ---- Of its text or, in a button and the like, the first text inside

  Node FontSize(float size) const;
  Node Bold() const;
  Node Italic() const;
  /// For text straight over the scene.
  Node TextShadow() const;
  /// Shrinks instead of wrapping.
  Node OneLine() const;
  /// Shows tags as they stand: for what players have typed.
  Node Verbatim() const;

  // ---- State and behaviour

  Node Name(std::string name) const;
  /// Starts inactive.
  Node Hidden(bool hidden = true) const;
  Node Disabled(bool disabled = true) const;
  /// Lets the pointer through it and all under it.
  Node PassThrough() const;
  /// Makes anything a Button.
  Node OnClick(Handler<> handler) const;
  /// Make something that is not yet a button, such as a HudDisc, a TouchButton: one that feeds an action while it is
  /// held, or one that is clicked. The keys of `control` press it while it is in view.
  Node Feeds(const std::string& action, Control control, float value = 1) const;
  Node OnClickOrKey(Handler<> handler, Control control) const;

  // ---- Children and components

  Node Add(Nodes children) const;
  /// Adds a child that is drawn before the others.
  Node Behind(Node child) const;
  /// Applies modifiers to the first object of that name inside: `.Part("Pane", Node().Width(900).Bind(pane))`.
  Node Part(std::string name, Node modifiers) const;
  Node Then(Step step) const;
  /// Adds a `T` unless the object has one, and lets `setUp` fill its fields.
  template <class T>
  Node With(std::function<void(T&)> setUp = {}) const {
    return Then([setUp = std::move(setUp)](GameObject& object) {
      T& component = object.GetOrAdd<T>();
      if (setUp) setUp(component);
    });
  }
  /// Points `field` at the object itself, or at the first `T` on it or inside it: a button's Text, say.
  template <class T>
  Node Bind(Ref<T>& field) const {
    return Then([&field](GameObject& object) { field = Find<T>(object); });
  }
  /// Appends to `list`.
  template <class T>
  Node Bind(std::vector<Ref<T>>& list) const {
    return Then([&list](GameObject& object) { list.push_back(Find<T>(object)); });
  }

 private:
  struct Link {
    std::shared_ptr<const Link> previous;
    Step step;
    void Run(GameObject& object) const;
  };

  template <class T>
  static T* Find(GameObject& object) {
    if constexpr (std::same_as<T, GameObject>) {
      return &object;
    } else {
      T* found = object.GetInChildren<T>(Inactive::Include);
      if (!found) ReportUnbound(object);
      return found;
    }
  }
  static void ReportUnbound(const GameObject& object);

  std::string defaultName = "Node";
  std::shared_ptr<const Link> last;
};

/// An object with a component `T`, and the widgets that `describe(component)` returns; it runs anew for each instance.
template <class T, class Describe>
Node Widget(std::string name, Describe describe) {
  return Node(std::move(name)).Then([describe](GameObject& object) { describe(object.Add<T>()).Into(object); });
}

}  // namespace carbox::ui
