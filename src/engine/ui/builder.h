#pragma once

// The themed widgets that screens are written in. A screen is a tree of them, bound to its component in passing:
//
//     using namespace ui;
//
//     Node ShopPage() {
//       return Widget<ShopPanel>("ShopPanel", [](ShopPanel& panel) {
//         panel.cellPrefab = Widget<ShopCell>("ShopCell", [](ShopCell& cell) {
//           return Card("BuyButton", {cell, &ShopCell::BuyButton},
//                       {Picture().Grow().Stretch().Bind(cell.picture), Chip("money", "0").Bind(cell.price)});
//         }).AsPrefab();                             // later: Instantiate(cellPrefab, content.Get())
//
//         return Page("商店", {panel, &ShopPanel::BackButton}, {
//           Panel({
//             Tabs({"轿车", "卡车"}, {panel, &ShopPanel::ShowKind}),
//             ScrollGrid({280, 240}).Grow().Part("Content", Node().Bind(panel.content)),
//             Row({Label("只看未拥有").Grow(), Switch("FilterToggle", {panel, &ShopPanel::Filter})}),
//           }).Dock(Anchor::Left).Width(980),
//           PrimaryButton("StartButton", "出发", {panel, &ShopPanel::StartButton}, "play").At(Anchor::BottomRight),
//         });
//       }).Hidden();
//     }
//
//     GameObject& canvas = scene.Add("MenuCanvas");
//     AddCanvas(canvas);
//     ShopPage().Bind(canvas.Add<MenuCanvas>().shopPanel).Build(canvas);
//
// Modifiers are in node.h, colours and sizes in theme.h, icon names in assets/icons/. A control's first argument is its
// object's name. Names in quotes below are parts that `Part` reaches.

#include "engine/ui/node.h"
#include "engine/ui/theme.h"

namespace carbox::ui {

// ---- Containers

/// Fills its parent; its children place themselves with At, Dock or Fill.
Node Box(Nodes children = {});
/// Centred both ways.
Node Row(Nodes children = {});
/// From the top, centred across.
Node Column(Nodes children = {});
/// With 0 `columns`, as many as fit the width that it is given.
Node Grid(Vec2 cellSize, int columns, Nodes children = {});
/// Takes the room that is left in a row or column.
Node Spacer();
/// A hairline across a column.
Node Divider();

/// Scrolling lists need a size, Grow or Fill. Their cells go under "Content".
Node ScrollList(Nodes children = {});
Node ScrollRow(Nodes children = {});
Node ScrollGrid(Vec2 cellSize, Nodes children = {});

// ---- Surfaces

/// A padded column on a dark, translucent sheet.
Node Panel(Nodes children = {});
/// A lighter, tighter one: a cell or a group inside a panel.
Node Tile(Nodes children = {});
/// A tile that is a button.
Node Card(std::string name, Handler<> onClick, Nodes children = {});
/// An accent frame over its parent, to mark the chosen cell.
Node SelectionFrame(float radius = theme::kRadius);
/// Darkens the scene behind a page that has much to read: `Page(...).Behind(Backdrop())`.
Node Backdrop();
/// A whole screen with a MenuView: "BackButton" (if it has a handler) and "Title" in "Header", and under that "Body",
/// a Box inside the margins.
Node Page(std::string title, Handler<> onBack, Nodes body);
/// A scrim that stops the pointer and on it "Pane", a panel 900 wide: "Title" (if any), "CloseButton" (if it has a
/// handler), then the children.
Node Dialog(std::string title, Handler<> onClose, Nodes children);

// ---- Text, from large to small, and pictures

Node Display(std::string text = {});
Node Title(std::string text = {});
Node Heading(std::string text = {});
Node Label(std::string text = {});
Node Caption(std::string text = {});

Node Icon(const Sprite& sprite, float size = 48);
/// Needs a size, Grow or Fill. It is blank until its Image has a sprite.
Node Picture(const Sprite& sprite = {}, Fit fit = Fit::Contain);
/// A round spot of colour.
Node Swatch(Color color, float size = 56);
/// "Icon" and "Text" on a dark pill: a price, a balance, a timer.
Node Chip(const Sprite& icon, std::string text = {});
/// A small coloured pill with a word, such as "新".
Node Badge(std::string text, Color color = theme::kAccent);
/// The red dot on the upper right corner of its parent that says that something is new.
Node NoticeDot();
/// One Image: set its `fillAmount`.
Node ProgressBar(float amount = 0);
Node ProgressRing(float size, float thickness, float amount = 1);

// ---- Buttons; inside them are "Icon" and "Text"

/// The one thing that a screen most wants pressed.
Node PrimaryButton(std::string name, std::string text, Handler<> onClick = {}, const Sprite& icon = {});
Node SecondaryButton(std::string name, std::string text, Handler<> onClick = {}, const Sprite& icon = {});
Node IconButton(std::string name, const Sprite& icon, Handler<> onClick = {}, float size = theme::kControlHeight);
/// A glass disc for controls over the scene. It is only the look: add `OnClick`, `OnClickOrKey` or `Feeds`.
Node HudDisc(std::string name, const Sprite& icon, float size = 104);

// ---- Choices and values. Their starting values raise no handler.

/// Toggle.
Node Switch(std::string name, Handler<bool> onChanged = {}, bool on = false);
/// A switch's look in one state, for a button that shows a state of its own.
Node SwitchFace(bool on);
/// Toggle.
Node CheckBox(std::string name, std::string text, Handler<bool> onChanged = {}, bool on = false);
/// Toggle: one segment of a row of choices, lit while it is on.
Node Tab(std::string name, const std::string& text, Handler<bool> onChanged = {}, const Sprite& icon = {});
/// A tab's look in one state.
Node TabFace(std::string text, bool on, const Sprite& icon = {});
/// TabBar, of toggles "Tab0", "Tab1" and so on.
Node Tabs(const std::vector<std::string>& texts, Handler<int> onSelected = {}, int selected = 0);
/// Slider, with "Track", "Fill" and "Handle".
Node SliderBar(std::string name, float min, float max, Handler<float> onChanged = {}, float value = 0);
/// BoxSlider, with "Guides" and "Handle".
Node SliderPad(std::string name, Handler<float, float> onChanged = {});
/// Dropdown.
Node Select(std::string name, const std::vector<std::string>& options = {}, Handler<int> onChanged = {},
            int selected = 0);
/// InputField.
Node TextBox(std::string name, std::string placeholder = {}, int characterLimit = 0);
/// ColorPicker.
Node ColorField(Handler<Color> onChanged = {});

}  // namespace carbox::ui
