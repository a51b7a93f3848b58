/*
 * Builds the buttons, switches, tabs, sliders and fields as trees of nodes. The controls that hold
 * a value add a callback, which runs once their objects exist, finds the parts by name and hands
 * them to the component. Where there is a starting value and a handler, the value is set silently
 * first and the handler subscribed last, so that the handler hears only later changes. The
 * callbacks capture copies, because the function that made them has returned by the time they run.
 * A part's name is therefore a link: renaming it in the look breaks the callback that searches for
 * it.
 */
#include "engine/ui/ui.h"

namespace carbox::ui {
namespace {

using namespace theme;

constexpr float kButtonWidth = 240;
constexpr float kFieldWidth = 400, kFieldHeight = 72, kFieldPadding = 24;
constexpr float kKnobSize = 42;
constexpr Gradient kRaised{kWhite, Color::Gray(0.8f)};
constexpr Color kAccentLight = Color::Hex(0xFFBE45);
constexpr Gradient kGlowing{kWhite, {1, 0.76f, 0.36f}};

template <class T>
T* PartOf(const Component& control, std::string_view name) {
  // Uses the found object without a check, so a part of this name must already be in the control's
  // tree.
  return control.Object().FindDescendant(name)->Get<T>();
}

/// Whether it fills the width of a column around it.
Node Wide(const Node& node, bool wide = true) {
  // Passing false turns the stretching off, for a node that is to keep its own width.
  return node.With<RectTransform>([=](RectTransform& rect) { rect.EditSizing().stretch[0] = wide; });
}

Node Captioned(std::string text, const Sprite& icon, Color ink) {
  // The label is hidden only beside an icon. With neither text nor icon the empty label stays,
  // ready for a text that is set later.
  const bool hasText = !text.empty() || !icon;
  // The coloured icons of the currencies keep their colours on any button.
  constexpr std::string_view kColored[] = {"money", "coin", "key", "energy", "card"};
  // White as a tint leaves the picture's own colours unchanged; any other icon takes the colour of
  // the text.
  const bool colored = std::any_of(std::begin(kColored), std::end(kColored),
                                   [&](std::string_view name) { return icon == Sprite(std::string(name)); });
  return Wide(Row({Icon(icon, 42).Tint(colored ? kWhite : ink).Hidden(!icon),
                   Label(std::move(text)).Bold().OneLine().Tint(ink).Hidden(!hasText)}),
              false)
      .Gap(14);
}

Node TextButton(std::string name, std::string text, Handler<> onClick, const Sprite& icon, Color ink) {
  return Captioned(std::move(text), icon, ink)
      .Name(std::move(name))
      .Pad({30, 0})
      .Height(kControlHeight)
      .MinWidth(kButtonWidth)
      .OnClick(std::move(onClick));
}

/// An icon that keeps its share of the button, whatever size that is given.
Node InsetIcon(const Sprite& icon, float share) {
  // The icon has no size of its own, and its anchors alone give it one: a share of 0.54 spans 0.23
  // to 0.77 of the button, about 56 of a disc of 104.
  return Icon(icon, 0).With<RectTransform>(
      [=](RectTransform& rect) { rect.SetAnchors(Vec2(0.5f - share / 2), Vec2(0.5f + share / 2)); });
}

Node Knob(float size) { return Swatch(kWhite, size).Border(kClear, 0).Shadow(kBlack.WithAlpha(0.4f), 9); }

/// A toggle that shows its parts "On" and "Off".
Node Toggling(const Node& look, std::string name, Handler<bool> onChanged, bool on) {
  // The look must hold descendants named "On" and "Off". They are handed over before the starting
  // state is set, so that this state already applies to them.
  return look.Name(std::move(name)).Tint(kClear).With<Toggle>([=](Toggle& toggle) {
    toggle.whenOn = toggle.Object().FindDescendant("On");
    toggle.whenOff = toggle.Object().FindDescendant("Off");
    toggle.SetIsOnSilently(on);
    onChanged.SubscribeTo(toggle.onValueChanged, toggle);
  });
}

// The frame that Select and TextBox share: 400 wide by itself, but as wide as the column in one.
Node Field(const Node& content, std::string name, Color color) {
  return Wide(content.Name(std::move(name)).Size(kFieldWidth, kFieldHeight)).Background(color, kRadius).Border(kLine);
}

}  // namespace

Node PrimaryButton(std::string name, std::string text, Handler<> onClick, const Sprite& icon) {
  return TextButton(std::move(name), std::move(text), std::move(onClick), icon, kOnAccent)
      .Background(kAccentLight, kRadius)
      .Shaded(kGlowing)
      .Border(kWhite.WithAlpha(0.28f))
      .Shadow(kAccent.WithAlpha(0.26f), 21);
}

Node SecondaryButton(std::string name, std::string text, Handler<> onClick, const Sprite& icon) {
  return TextButton(std::move(name), std::move(text), std::move(onClick), icon, kText)
      .Background(kControl, kRadius)
      .Shaded(kRaised)
      .Border(kLine);
}

Node IconButton(std::string name, const Sprite& icon, Handler<> onClick, float size) {
  return Node(std::move(name))
      .Size(size)
      .Background(kControl, kRadius)
      .Shaded(kRaised)
      .Border(kLine)
      .Add({InsetIcon(icon, 0.54f)})
      .OnClick(std::move(onClick));
}

Node HudDisc(std::string name, const Sprite& icon, float size) {
  return Node(std::move(name))
      .Size(size)
      .Background(kGlass, Shape::kRound)
      .Border(kWhite.WithAlpha(0.3f), 3)
      .Add({InsetIcon(icon, 0.54f)});
}

Node SwitchFace(bool on) {
  // The inset of 6 matches the room above and below the knob, (54 - 42) / 2, so the gap is even
  // round its end of the track.
  const Node knob = Knob(kKnobSize).At(on ? Anchor::Right : Anchor::Left, {on ? -6 : 6, 0});
  const Node track = Node(on ? "On" : "Off").Size(102, 54).Add({knob});
  return on ? track.Background(kAccentLight, Shape::kRound).Shaded(kGlowing)
            : track.Background(Color::Hex(0x465168), Shape::kRound);
}

Node Switch(std::string name, Handler<bool> onChanged, bool on) {
  // Both faces lie in the same place, and the Toggle shows the one for its state.
  return Toggling(Node().Size(102, 60).Add({SwitchFace(false), SwitchFace(true)}), std::move(name), onChanged, on);
}

Node CheckBox(std::string name, std::string text, Handler<bool> onChanged, bool on) {
  constexpr float kSide = 45, kCorner = 12;
  const Node ticked = Box({Icon("check", 33).Tint(kOnAccent)}).Name("On").Background(kAccent, kCorner);
  const Node empty = Box().Name("Off").Background(kWell, kCorner).Border(kMuted, 3);
  // The Toggle goes on the whole row, label included, while "On" and "Off" lie deeper, inside
  // "Mark". Toggling can find them there because it searches all descendants, not just children.
  const Node look = Wide(Row({Node("Mark").Size(kSide).Add({empty, ticked}), Label(std::move(text))}), false);
  return Toggling(look.Gap(14).Height(60), std::move(name), onChanged, on);
}

Node TabFace(std::string text, bool on, const Sprite& icon) {
  constexpr float kCorner = kRadius - 4;
  constexpr Color kUnlit = Color::Hex(0xFFFFFF, 0.06f);
  const Node face = Captioned(std::move(text), icon, on ? kOnAccent : kMuted).Name(on ? "On" : "Off").Pad({21, 0});
  return on ? face.Background(kAccentLight, kCorner).Shaded(kGlowing) : face.Background(kUnlit, kCorner);
}

Node Tab(std::string name, const std::string& text, Handler<bool> onChanged, const Sprite& icon) {
  // The faces repeat the text and icon in the colours of each state, so a change of text has to
  // reach both.
  const Nodes faces{TabFace(text, false, icon).Grow().Stretch(), TabFace(text, true, icon).Grow().Stretch()};
  return Toggling(Wide(Row(faces), false).Height(66).MinWidth(150), std::move(name), onChanged, false);
}

Node Tabs(const std::vector<std::string>& texts, Handler<int> onSelected, int selected) {
  Nodes tabs;
  // The size is read before the new tab is added, so the names count from "Tab0".
  for (const std::string& text : texts) tabs.push_back(Tab("Tab" + std::to_string(tabs.size()), text).Grow());
  return Row(tabs).Name("Tabs").Pad(6).Gap(6).Background(kWell, kRadius).With<TabBar>([=](TabBar& bar) {
    // The bar must know its tabs before one can be selected. The order in which they are added is
    // the order of the indices that `selected` and the handler use.
    for (Toggle* tab : bar.Object().GetAllInChildren<Toggle>()) bar.Add(*tab);
    bar.SelectSilently(selected);
    onSelected.SubscribeTo(bar.onSelected, bar);
  });
}

Node SliderBar(std::string name, float min, float max, Handler<float> onChanged, float value) {
  // The track is inset by half a knob, 21, at each end: in a control 400 wide it is 358 long,
  // which leaves room for the handle at both extremes.
  const Node track = Box({Box().Name("Fill").Background(kAccent, Shape::kRound), Knob(kKnobSize).Name("Handle")})
                         .Name("Track")
                         .Background(kWhite.WithAlpha(0.16f), Shape::kRound)
                         .Fill({kKnobSize / 2, 0})
                         .Height(12);
  return Wide(Node(std::move(name)).Size(kFieldWidth, 60))
      .Background(kClear)
      .Add({track})
      .With<Slider>([=](Slider& slider) {
        slider.fill = PartOf<RectTransform>(slider, "Fill");
        slider.handle = PartOf<RectTransform>(slider, "Handle");
        // The range goes before the value, which is meant within it.
        slider.SetRange(min, max);
        slider.SetValueSilently(value);
        onChanged.SubscribeTo(slider.onValueChanged, slider);
      });
}

Node SliderPad(std::string name, Handler<float, float> onChanged) {
  const Node guides = Box({Box().Background(kLine).Height(2), Box().Background(kLine).Width(2)}).Name("Guides");
  // A clear middle with a white border makes the handle a ring, through which the guides and the
  // chosen spot stay visible.
  const Node handle = Knob(kKnobSize - 6).Name("Handle").Tint(kClear).Border(kWhite, 6);
  return Node(std::move(name))
      .Size(360)
      .Background(kWell, kRadius)
      .Border(kLine)
      .Add({guides, handle})
      .With<BoxSlider>([=](BoxSlider& slider) {
        slider.handle = PartOf<RectTransform>(slider, "Handle");
        // Starts in the middle, where the two guides cross.
        slider.SetValueSilently(Vec2(0.5f));
        onChanged.SubscribeTo(slider.onValueChanged, slider);
      });
}

Node Select(std::string name, const std::vector<std::string>& options, Handler<int> onChanged, int selected) {
  const Node content = Row({Label().OneLine().Grow(), Icon("down", 27).Tint(kAccent)}).Pad({kFieldPadding, 0}).Gap(10);
  return Field(content, std::move(name), kControl).Shaded(kRaised).With<Dropdown>([=](Dropdown& dropdown) {
    dropdown.caption = PartOf<Text>(dropdown, "Text");
    // The options go before the value, which is an index into them.
    dropdown.SetOptions(options);
    dropdown.SetValueSilently(selected);
    onChanged.SubscribeTo(dropdown.onValueChanged, dropdown);
  });
}

Node TextBox(std::string name, std::string placeholder, int characterLimit) {
  const Node caret = Node("Caret").Background(kAccent).Size(3, 40).At(Anchor::Left);
  // Long text may spill out of its own box, and the clipping of `line` below cuts it off at the
  // field's padding. The caret is a child of the text and is clipped with it.
  const Node typed = Label().Verbatim().Align(Anchor::Left).Fill().Add({caret}).With<Text>([](Text& text) {
    text.EditStyle().overflow = Overflow::Spill;
  });
  // This and the counter are text too, and get names of their own so that "Text" finds only what
  // has been typed.
  const Node hint = Label(std::move(placeholder)).Name("Placeholder").Tint(kMuted.WithAlpha(0.7f)).OneLine();
  // A field with a limit counts what has been typed against it at its right end.
  constexpr float kCounterWidth = 84;
  // With a limit, 84 for the counter and 12 beside it keep 96 free, which leaves 280 of 400 for
  // the text. Without one the padding of 24 is enough, and leaves 352.
  const float right = characterLimit > 0 ? kCounterWidth + kFieldPadding / 2 : kFieldPadding;
  const Node line = Box({typed, hint.Align(Anchor::Left).Fill()}).Fill({kFieldPadding, 0, right, 0}).Clipped();
  // Built even without a limit, so the InputField is given a counter in either case.
  const Node counter = Caption()
                           .Name("Counter")
                           .FontSize(24)
                           .OneLine()
                           .Align(Anchor::Right)
                           .Width(kCounterWidth)
                           .At(Anchor::Right, {-kFieldPadding / 2, 0});
  const Node focus = SelectionFrame().Tint(kClear).Border(kAccent, 3);
  return Field(Node().Add({line, counter, focus}), std::move(name), kWell).With<InputField>([=](InputField& field) {
    field.label = PartOf<Text>(field, "Text");
    field.counter = PartOf<Text>(field, "Counter");
    field.placeholder = PartOf<Text>(field, "Placeholder");
    field.caret = PartOf<Graphic>(field, "Caret");
    // Looks only at direct children, so the frame has to stay directly under the field and keep
    // the name that SelectionFrame gives it.
    field.focusMark = field.Object().FindChild("SelectionFrame");
    field.characterLimit = characterLimit;
  });
}

Node ColorField(Handler<Color> onChanged) {
  // The picker describes its own parts, so nothing is searched for by name here. The handler is
  // subscribed before that description is asked for, and only the size and width are set from
  // outside.
  return Widget<ColorPicker>("ColorPicker", [=](ColorPicker& picker) {
    onChanged.SubscribeTo(picker.onColorChanged, picker);
    return Wide(picker.Describe().Size(480, 420));
  });
}

}  // namespace carbox::ui
