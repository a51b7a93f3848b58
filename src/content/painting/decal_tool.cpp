/*
 * Builds the controls for a decal layer: a ring that carries three round handles, and a bar with
 * two switches and a button. Each Widget callback is given its view, binds nodes to that view's
 * fields and points clicks at its methods.
 */
#include "content/painting/decal_tool.h"

#include "engine/ui/ui.h"
#include "foundation/widgets/toggle_button.h"
#include "painting/tools/decal_tool_view.h"

namespace carbox::content {
namespace {

using namespace ui;

constexpr float kRingSize = 320;
constexpr float kHandleSize = 76;
/// The handles sit on the ring's diagonals.
constexpr float kCorner = kRingSize / 2 * 0.7071f;

// Sets only the look; the caller adds the place and what a press does.
Node Disc(std::string name, const Sprite& icon, Color fill, Color ink) {
  return Row({Icon(icon, 44).Tint(ink)})
      .Name(std::move(name))
      .Size(kHandleSize)
      .Background(fill, Shape::kRound)
      .Border(kWhite.WithAlpha(0.85f), 3);
}

// The button gets no click handler of its own: onChanged listens to the ToggleButton and so
// receives a bool. The toggle is also bound to the view's field.
Node Switch(std::string name, std::string text, const Sprite& icon, Ref<ToggleButton>& field, Handler<bool> onChanged) {
  return SecondaryButton(std::move(name), std::move(text), {}, icon)
      .With<ToggleButton>([onChanged](ToggleButton& toggle) {
        toggle.normalState.color = theme::kControl;
        toggle.highlightState.color = theme::kAccent * 0.8f;
        onChanged.SubscribeTo(toggle.onClick, toggle);
      })
      .Bind(field);
}

}  // namespace

Node DecalTool(Handler<> onSave, Handler<> onDelete) {
  // The handlers are captured by copy, because the callback may run after this call has returned.
  return Widget<DecalToolView>("DecalTool", [=](DecalToolView& tool) {
    // 160 * 0.7071 is about 113 along each axis, which lies on the ring's edge. ThumbStart and
    // ScaleKnob must share this point, so that the start mark is where the knob rests.
    const Vec2 knobRest(kCorner, -kCorner);
    return Node()
        .Size(kRingSize)
        .Background(kWhite.WithAlpha(0.03f), Shape::kRound)
        .Border(kWhite.WithAlpha(0.85f), 3)
        .Add({Node("Center").Size(0).Bind(tool.center),
              Node("ThumbStart").Size(0).At(Anchor::Center, knobRest).Bind(tool.thumbStart),
              Disc("DeleteButton", "bin", theme::kBad, kWhite)
                  .At(Anchor::Center, {-kCorner, kCorner})
                  .OnClick(onDelete ? onDelete : Handler<>(tool, &DecalToolView::Remove)),
              Disc("SaveButton", "check", theme::kGood, kWhite)
                  .At(Anchor::Center, {kCorner, kCorner})
                  .OnClick(onSave ? onSave : Handler<>(tool, &DecalToolView::Apply)),
              Disc("ScaleKnob", "scale", theme::kAccent, theme::kOnAccent)
                  .At(Anchor::Center, knobRest)
                  .With<ScaleView>()});
  });
}

Node DecalBar() {
  return Widget<DecalBarView>("DecalBar", [](DecalBarView& bar) {
    // Flip and Mirror take the switch's bool, while Duplicate is a plain click.
    return Row({Switch("FlipButton", "翻转", "flip", bar.flip, {bar, &DecalBarView::Flip}),
                Switch("MirrorButton", "镜像", "mirror", bar.mirror, {bar, &DecalBarView::Mirror}),
                SecondaryButton("DuplicateButton", "复制", {bar, &DecalBarView::Duplicate}, "copy")});
  });
}

}  // namespace carbox::content
