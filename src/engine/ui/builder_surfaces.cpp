/*
 * Builds the ready-made pieces of interface, from text and rows to whole pages and dialogs, as
 * `Node` descriptions. Functions start from a node or from a smaller function's result and chain
 * settings on it, so a later setting can replace an earlier one: `Badge` retints a `Caption`, and
 * `ProgressRing` reshapes a `ProgressBar`. Components get their values in `With` callbacks, which
 * hold their own copies because the function has returned by the time a node is built.
 */
#include "engine/ui/ui.h"

namespace carbox::ui {
namespace {

using namespace theme;

constexpr float kDialogWidth = 900;
constexpr float kScrollPadding = 8;  ///< keeps the cells' edges and badges clear of the clip
constexpr float kIndicatorRoom = 18;
constexpr Gradient kSheen{kWhite, Color::Gray(0.74f)};

// Common start of rows, columns, grids, panels, tiles and pills. It fits its content both ways;
// `fillsColumn` also stretches it across the width it is offered, which `Pill` turns off.
template <class Layout>
Node Group(std::string name, Anchor alignment, bool fillsColumn) {
  return Node(std::move(name)).With<Layout>([=](Layout& group) {
    group.SetSpacing(Vec2(kGap));
    group.SetAlignment(alignment);
    group.Transform().EditSizing() = {.fit = {true, true}, .stretch = {fillsColumn, false}};
  });
}

// The side that the indicator runs along gets 18 units of padding instead of 8: the third inset in
// a vertical view, the fourth in a horizontal one.
Node Scrolling(bool vertical, const Node& content) {
  const Insets padding(kScrollPadding, kScrollPadding, vertical ? kIndicatorRoom : kScrollPadding,
                       vertical ? kScrollPadding : kIndicatorRoom);
  const Node sheet = content.Name("Content").Pad(padding).Dock(vertical ? Anchor::Top : Anchor::Left).Pivot({0, 1});
  return Node("ScrollView")
      .Background(kClear)
      .Add({Box({sheet}).Name("Viewport").Pivot({0, 1}).Clipped(), Box().Name("Indicator").With<ScrollIndicator>()})
      .With<ScrollView>([vertical](ScrollView& view) {
        view.vertical = vertical;
        view.horizontal = !vertical;
        // The paths repeat the names given above and the results are used without a null test, so
        // a node has to be renamed in both places.
        view.content = RectOf(*view.Object().FindChild("Viewport/Content"));
        view.Transform().EditSizing().stretch = {true, true};
        auto& indicator = *view.Object().FindChild("Indicator")->Get<ScrollIndicator>();
        indicator.view = view;
        indicator.color = kWhite.WithAlpha(0.28f);
      });
}

Node Words(std::string text, TextStyle style, Color color = kText) {
  return Node("Text").With<Text>([text = std::move(text), style, color](Text& label) {
    label.Transform().EditSizing().fit = {true, true};
    label.EditStyle() = style;
    label.SetText(text);
    label.color = color;
  });
}

/// An image that the pointer goes through.
Node Decor(std::string name) {
  return Node(std::move(name)).With<Image>([](Image& image) { image.raycastTarget = false; });
}

/// A row as wide as its content, also in a column.
Node Pill(std::string name, Nodes children, Color color, float height) {
  return Group<HorizontalLayout>(std::move(name), Anchor::Center, false)
      .Add(std::move(children))
      .Height(height)
      .Background(color, Shape::kRound)
      .With<Image>([](Image& image) { image.raycastTarget = false; });
}

/// A picture that draws nothing, rather than a rectangle, until it has a sprite.
class SpriteImage : public Image {
 public:
  // Without a sprite `Image::Paint` would go on to its plain box. The test is made at each paint,
  // so a sprite assigned later shows up without another call.
  void Paint(Painter& painter) override {
    if (sprite) Image::Paint(painter);
  }
};

}  // namespace

Node Box(Nodes children) {
  return Node("Box").With<RectTransform>([](RectTransform& rect) { rect.Fill(); }).Add(std::move(children));
}

Node Row(Nodes children) { return Group<HorizontalLayout>("Row", Anchor::Center, true).Add(std::move(children)); }
Node Column(Nodes children) { return Group<VerticalLayout>("Column", Anchor::Top, true).Add(std::move(children)); }

Node Grid(Vec2 cellSize, int columns, Nodes children) {
  // With 0 columns the grid stretches and their number is left open. A count above 0 fixes it, and
  // the grid stays as wide as its content.
  return Group<GridLayout>("Grid", Anchor::Top, columns == 0)
      .With<GridLayout>([=](GridLayout& grid) {
        grid.SetCellSize(cellSize);
        if (columns > 0) grid.SetConstraint(GridLayout::Constraint::FixedColumns, columns);
      })
      .Add(std::move(children));
}

Node Spacer() { return Node("Spacer").Size(0).Grow(); }
Node Divider() { return Decor("Divider").Tint(kLine).Size(kBorderWidth).Stretch(); }

Node ScrollList(Nodes children) { return Scrolling(true, Column(std::move(children))); }
// `Row` centres its children; a scrolled one has to start at its left end.
Node ScrollRow(Nodes children) { return Scrolling(false, Row(std::move(children)).Align(Anchor::Left)); }
Node ScrollGrid(Vec2 cellSize, Nodes children) { return Scrolling(true, Grid(cellSize, 0, std::move(children))); }

Node Panel(Nodes children) {
  return Group<VerticalLayout>("Panel", Anchor::Top, true)
      .Pad(kPadding)
      .Background(kPanel, kPanelRadius)
      .Shaded(kSheen)
      .Border(kLine)
      .Shadow(kBlack.WithAlpha(0.35f), kShadowWidth)
      .Add(std::move(children));
}

Node Tile(Nodes children) {
  return Group<VerticalLayout>("Tile", Anchor::Center, true)
      .Pad(kGap)
      .Gap(kGap / 2)
      .Background(kCard, kRadius)
      .Shaded(kSheen)
      .Border(kLine)
      .Add(std::move(children));
}

Node Card(std::string name, Handler<> onClick, Nodes children) {
  return Tile(std::move(children)).Name(std::move(name)).OnClick(std::move(onClick));
}

Node SelectionFrame(float radius) {
  return Decor("SelectionFrame").Background(kAccent.WithAlpha(0.08f), radius).Border(kAccent, 4).Fill();
}

Node Backdrop() {
  // It reaches past the page, which slides as it comes and goes.
  constexpr float kOverhang = -60;
  // A negative inset grows the rectangle: over a parent of 1920 × 1080 it covers 2040 × 1200.
  return Node("Backdrop").Background(Color::Hex(0x0B101A, 0.86f)).Shaded({kWhite, Color::Gray(0.55f)}).Fill(kOverhang);
}

// The body's top inset is the header's height, so the body starts where the header ends. Without
// `onBack` the title comes first in the row.
Node Page(std::string title, Handler<> onBack, Nodes body) {
  Nodes header{Title(std::move(title)).Name("Title").TextShadow()};
  if (onBack) header.insert(header.begin(), IconButton("BackButton", "back", std::move(onBack)));
  return Box({Box(std::move(body)).Name("Body").Fill({kMargin, kHeaderHeight, kMargin, kMargin}),
              Row(header).Name("Header").Gap(28).Height(kHeaderHeight).At(Anchor::TopLeft, {kMargin, 0})})
      .With<MenuView>();
}

Node Dialog(std::string title, Handler<> onClose, Nodes children) {
  constexpr float kCloseSize = 64, kCloseInset = 26;
  // The title and its rule share a column so that they stand 10 units apart, while the pane keeps
  // 32 between its children. An empty title leaves out both.
  if (!title.empty()) {
    const Node rule = Decor("Rule").Background(kAccent, Shape::kRound).Size(64, 6);
    children.insert(children.begin(), Column({Heading(std::move(title)).Name("Title").FontSize(45), rule}).Gap(10));
  }
  // Added last, so it is drawn over its earlier siblings. Without a handler there is no button.
  if (onClose) {
    children.push_back(
        IconButton("CloseButton", "close", std::move(onClose), kCloseSize).At(Anchor::TopRight, Vec2(-kCloseInset)));
  }
  const Node pane = Panel(std::move(children)).Name("Pane").Tint(Color::Hex(0x1E2637, 0.985f));
  return Box({pane.Pad({56, 40, 56, 48}).Gap(32).Width(kDialogWidth)}).Background(kScrim);
}

Node Display(std::string text) {
  return Words(std::move(text), {.size = kDisplaySize, .weight = FontWeight::Bold, .italic = true});
}
Node Title(std::string text) { return Words(std::move(text), {kTitleSize, FontWeight::Bold}); }
Node Heading(std::string text) { return Words(std::move(text), {kHeadingSize, FontWeight::Bold}); }
Node Label(std::string text) { return Words(std::move(text), {kBodySize}); }
Node Caption(std::string text) { return Words(std::move(text), {kCaptionSize}, kMuted); }

Node Picture(const Sprite& sprite, Fit fit) {
  return Node("Picture").With<SpriteImage>([=](Image& image) {
    image.sprite = sprite;
    image.fit = fit;
    image.raycastTarget = false;
  });
}

Node Icon(const Sprite& sprite, float size) { return Picture(sprite).Name("Icon").Size(size); }

Node Swatch(Color color, float size) {
  return Decor("Swatch").Background(color, Shape::kRound).Border(kWhite.WithAlpha(0.35f), 3).Size(size);
}

Node Chip(const Sprite& icon, std::string text) {
  const Nodes parts{Icon(icon, 42).Hidden(!icon), Label(std::move(text)).Bold().OneLine()};
  // Without an icon the left padding grows from 14 to 24 to match the right, which keeps the text
  // centred.
  return Pill("Chip", parts, kWell, 60).Pad({icon ? 14.f : 24.f, 0, 24, 0}).Gap(10);
}

Node Badge(std::string text, Color color) {
  const Node word = Caption(std::move(text)).FontSize(24).Bold().OneLine().Tint(kOnAccent);
  return Pill("Badge", {word}, color, 39).Pad({15, 0});
}

// The positive offset moves it 6 units out past the corner; the close button in `Dialog` has a
// negative one to stay inside.
Node NoticeDot() { return Swatch(kBad, 27).Name("NoticeDot").Border(kWhite, 3).At(Anchor::TopRight, {6, 6}); }

Node ProgressBar(float amount) {
  return Decor("ProgressBar").Background(kAccent, Shape::kRound).Size(400, 18).With<Image>([=](Image& image) {
    image.fillAmount = amount;
    image.emptyColor = kWhite.WithAlpha(0.14f);
    image.Transform().EditSizing().stretch[0] = true;
  });
}

// A hollow shape is drawn as an outline, so the border width becomes the ring's thickness. The
// radial fill runs clockwise from the top.
Node ProgressRing(float size, float thickness, float amount) {
  return ProgressBar(amount).Name("ProgressRing").Size(size).With<Image>([=](Image& image) {
    image.shape.hollow = true;
    image.shape.borderWidth = thickness;
    image.fillMethod = FillMethod::Radial;
  });
}

}  // namespace carbox::ui
