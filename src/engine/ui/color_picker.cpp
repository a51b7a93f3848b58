/*
 * Builds the picker's widgets and keeps them in step with one colour. `Describe` binds the sliders
 * and images to the members. The player's drags go through `ReadSliders`, which raises the event;
 * `SetCurrentColor` works the other way and moves the sliders silently, so it doesn't set off
 * `ReadSliders`.
 */
#include "engine/ui/color_picker.h"

#include "engine/render/texture.h"
#include "engine/ui/ui.h"

namespace carbox::ui {
namespace {

constexpr uint32_t kSwatches[] = {0xF2F2F2, 0x8A9099, 0x16181C, 0xD81E1E, 0xFF7A14, 0xFFD21F, 0x22A84F, 0x1565E0};
constexpr float kFieldRadius = 12;

// One row of pixels is enough, as the hue changes only along x; the picture is stretched to the
// bar's height.
Sprite Rainbow() {
  constexpr int kWidth = 192;
  const auto draw = [] { return Bitmap::Generate(kWidth, 1, [](Vec2 uv) { return Color::FromHsv(uv.x, 1, 1); }); };
  return Texture::Lazy(kWidth, 1, draw, Sampling::Sprite());
}

}  // namespace

Node ColorPicker::Describe() {
  Nodes swatches;
  for (const uint32_t rgb : kSwatches) {
    const auto pick = [this, rgb] {
      // `SetCurrentColor` raises nothing, so a swatch, being the player's choice, raises the event
      // itself.
      SetCurrentColor(Color::Hex(rgb));
      onColorChanged(color);
    };
    swatches.push_back(
        Swatch(Color::Hex(rgb), 46).Name("Swatch" + std::to_string(swatches.size())).Grow().OnClick(pick));
  }
  const auto read = [this] { ReadSliders(); };
  // Two layers make the field: white to the full hue along x for saturation, and over it clear to
  // black for brightness. Only the lower one depends on the hue, so `Refresh` changes just that.
  const Node shades = Box({Box().Background(kWhite, kFieldRadius).Bind(fieldImage),
                           Box().Background(kBlack, kFieldRadius).Shaded({kClear, kBlack})});
  const Node rainbow = Picture(Rainbow(), Fit::Stretch).Fill();
  return Column({
                    SliderPad("ColorField", read)
                        .Behind(shades)
                        .Part("Guides", Node().Hidden())
                        .Grow()
                        .Stretch()
                        .Bind(field),
                    Row({Swatch(kWhite, 56).Bind(preview), SliderBar("HueSlider", 0, 1, read)
                                                               .Part("Track", Node().Behind(rainbow))
                                                               .Part("Fill", Node().Hidden())
                                                               .Grow()
                                                               .Bind(hue)}),
                    Row(swatches).Gap(10),
                })
      .Gap(16);
}

void ColorPicker::SetCurrentColor(Color value) {
  color = value;
  // Until the widgets are built only the colour is stored; `OnEnable` passes it on to them.
  if (!field) return;
  // A grey has no hue of its own, so the bar stays where the player left it.
  const Color::Hsv hsv = color.ToHsv();
  if (hsv.saturation > 0) hue->SetValueSilently(hsv.hue);
  field->SetValueSilently({hsv.saturation, hsv.value});
  Refresh();
}

void ColorPicker::ReadSliders() {
  color = Color::FromHsv(hue->Value(), field->Value().x, field->Value().y);
  Refresh();
  onColorChanged(color);
}

void ColorPicker::Refresh() {
  fieldImage->gradient = {kWhite, Color::FromHsv(hue->Value(), 1, 1), true};
  preview->color = color.WithAlpha(1);
}

}  // namespace carbox::ui
