#pragma once

/// The widgets by name, for headers that only hold a Ref to one.
namespace carbox::ui {

class BoxSlider;
class Button;
class Canvas;
class CanvasGroup;
class ColorPicker;
class Dropdown;
class Graphic;
class GridLayout;
class Image;
class InputField;
class LayoutGroup;
class MiniMap;
class MenuView;
class Node;
class RectTransform;
class ScrollView;
class Slider;
class TabBar;
class Text;
class Toggle;
class TouchButton;

}  // namespace carbox::ui
