/*
 * Turns the canvases into one back-to-front list of graphics and draws it each overlay phase.
 * Collect fits the canvases to the screen, settles the layout and has a Collector walk each root,
 * which passes alpha, clipping and control state down from parent to child. Draw paints that list
 * through an atlas and a draw list that persist between frames, while Raycast reads such a list
 * from the other end. The entries hold raw pointers, so a list must not outlive a change to the
 * hierarchy.
 */
#include "engine/ui/stage.h"

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/render/graphics.h"
#include "engine/ui/atlas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/layout_solver.h"
#include "engine/ui/painter.h"
#include "engine/ui/selectable.h"
#include "engine/ui/theme.h"

namespace carbox::ui {
namespace {

/// Walks one root canvas in drawing order.
class Collector {
 public:
  explicit Collector(std::vector<Shown>& shown) : shown(shown) {}

  void Run(GameObject& root) {
    Walk(root, {.clip = {Vec2(0), Screen::Size()}}, true);
    // A lifted canvas can lift others while it is walked, so the lowest is sought afresh each
    // time. Among equal orders the one found first wins. The entry is copied out before the walk,
    // because a push into `lifted` may move its elements.
    while (!lifted.empty()) {
      const auto lowest = std::min_element(lifted.begin(), lifted.end(),
                                           [](const Lifted& a, const Lifted& b) { return a.order < b.order; });
      const Lifted next = *lowest;
      lifted.erase(lowest);
      Walk(*next.object, next.inherited, true);
    }
  }

 private:
  struct Lifted {
    GameObject* object;
    int order;
    Shown inherited;
  };

  void Walk(GameObject& object, Shown state, bool isTop) {
    // Kept from before this object's own groups are applied. A lifted canvas is walked again from
    // here, and with the changed state its own alpha would count twice: 0.5 would become 0.25.
    const Shown inherited = state;
    const Selectable* control = nullptr;
    const Clip* clip = nullptr;
    Graphic* graphic = nullptr;
    for (const auto& component : object.Components()) {
      if (!component->IsActiveAndEnabled() || typeid(*component) == typeid(RectTransform)) continue;
      if (auto* match = dynamic_cast<Graphic*>(component.get())) {
        graphic = match;
      } else if (const auto* match = dynamic_cast<Selectable*>(component.get())) {
        control = match;
      } else if (const auto* group = dynamic_cast<CanvasGroup*>(component.get())) {
        state.alpha *= Clamp01(group->alpha);
        state.blocksRaycasts &= group->blocksRaycasts;
      } else if (const auto* match = dynamic_cast<Clip*>(component.get())) {
        clip = match;
      } else if (const auto* canvas = dynamic_cast<Canvas*>(component.get())) {
        // `isTop` is true when the canvas is walked as a root or taken from `lifted`; without that
        // test it would be lifted again for ever. Returning here leaves its whole subtree for
        // later.
        if (!isTop && canvas->overrideSorting) return lifted.push_back({&object, canvas->sortOrder, inherited});
      }
    }

    // Runs before the push, so that a control's own graphic shows its state as well as its
    // children.
    if (control) Apply(*control, state);
    if (graphic) {
      state.graphic = graphic;
      shown.push_back(state);
    }
    // Narrowed after the push, so a clip cuts its children but not the graphic on its own object.
    // Rounding puts the edges on whole pixels.
    if (clip) {
      const Rect area = clip->Transform().ScreenRect();
      state.clip = state.clip.Intersection({glm::round(area.min), glm::round(area.max)});
    }
    for (GameObject* child : object.Children())
      if (child->ActiveInHierarchy()) Walk(*child, state, false);
  }

  static void Apply(const Selectable& control, Shown& state) {
    if (control.feedback == Feedback::None) return;
    // The flag travels down with the state, so a disabled control inside another disabled one is
    // not dimmed again: alpha stays at 0.5 instead of falling to 0.25.
    if (!control.IsInteractable() && !std::exchange(state.disabled, true)) state.alpha *= theme::kDisabledAlpha;
    const float highlight = control.Highlight();
    // The sign of the highlight picks the look: 1 gives a lift of 0.12, and -1 gives -0.16 with a
    // squeeze of 1 - 0.04 = 0.96.
    state.lift = highlight * (highlight > 0 ? theme::kHoverLift : theme::kPressedShade);
    if (highlight < 0 && control.feedback == Feedback::TintAndSqueeze) {
      state.squeeze = 1 + highlight * theme::kPressedSqueeze;
      state.squeezeCentre = control.Transform().ScreenRect().Center();
    }
  }

  std::vector<Shown>& shown;
  std::vector<Lifted> lifted;
};

}  // namespace

struct Stage::Output {
  Atlas atlas;
  DrawList list;

  void Paint(const std::vector<Shown>& shown) {
    list.Clear();
    Painter painter(list, atlas, Canvas::Scale());
    for (const Shown& each : shown) {
      // Cells scrolled out of sight are skipped, so that their pictures are not made. Shadows and text reach further.
      const float reach = theme::kShadowWidth * Canvas::Scale();
      const Rect area = each.graphic->Transform().ScreenRect();
      if (each.alpha > 0 && !each.clip.Intersection({area.min - reach, area.max + reach}).IsEmpty())
        painter.Paint(each);
    }
  }
};

Stage::Stage() {
  World::On(Phase::Input).Subscribe(*this, &Stage::FollowScreen);
  World::On(Phase::DrawOverlay).Subscribe(*this, &Stage::Draw);
  // A scene loaded in the background brings pictures of its own, such as the city's map.
  Scenes::Built().Subscribe(*this, [this](const std::vector<Ref<GameObject>>&) { Rehearse(); });
}

Stage::~Stage() = default;

void Stage::FollowScreen() {
  if (screenSize == Screen::Size() && safeArea == Screen::SafeArea()) return;
  screenSize = Screen::Size();
  safeArea = Screen::SafeArea();
  for (const Ref<Canvas>& canvas : canvases) canvas->FitToScreen();
}

std::vector<Shown> Stage::Collect() {
  FollowScreen();
  // The walk reads screen rectangles, so pending layout has to be solved first, and that in turn
  // needs canvases of the right size.
  Shared<LayoutSolver>().SolvePending();
  std::vector<Canvas*> roots;
  for (const Ref<Canvas>& canvas : canvases)
    if (canvas->IsRoot()) roots.push_back(canvas.Get());
  std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    // std::sort does not keep equal elements in order, so the id settles ties and canvases of the
    // same order do not swap between frames.
    return std::pair(a->sortOrder, a->Id()) < std::pair(b->sortOrder, b->Id());
  });

  std::vector<Shown> shown;
  for (Canvas* root : roots) Collector(shown).Run(root->Object());
  return shown;
}

Graphic* Raycast(const std::vector<Shown>& shown, Vec2 screenPoint) {
  for (auto each = shown.rbegin(); each != shown.rend(); ++each) {
    if (!each->graphic->raycastTarget || !each->blocksRaycasts || !each->clip.Contains(screenPoint)) continue;
    const RectTransform& rect = each->graphic->Transform();
    // The cheap rectangle test comes first; the graphic then decides in its own space, so that it
    // can refuse points inside its rectangle.
    if (rect.ScreenRect().Contains(screenPoint) && each->graphic->Contains(rect.ScreenToLocal(screenPoint)))
      return each->graphic;
  }
  return nullptr;
}

void Stage::Draw() {
  const std::vector<Shown> shown = Collect();
  if (shown.empty()) return;
  if (!output) output = std::make_unique<Output>();
  if (output->atlas.Lost()) output->atlas.Clear();
  output->Paint(shown);
  // Painting again starts with a cleared list and atlas, so the atlas needs room only for what
  // this frame shows. There is one retry, and its result is submitted either way.
  if (output->atlas.Overflowed()) {
    output->atlas.Clear();
    output->Paint(shown);
  }
  output->list.Submit();
}

void Stage::Rehearse() {
  if (!output) return;  // nothing has been drawn, and there is no GPU yet
  std::vector<Texture*> pictures{output->atlas.GetTexture().get()};
  for (const TexturePtr& texture : Graphics::KeptTextures()) pictures.push_back(texture.get());
  output->list.Rehearse(pictures);
}

}  // namespace carbox::ui
