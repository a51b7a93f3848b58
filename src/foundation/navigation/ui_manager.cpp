/*
 * Keeps a stack of screens in list and overlays in showedList, and sends the controllers their
 * notifications. Push and Pop change the stack at once and set isTransition; BeginChange activates
 * the new screen, an optional slide follows, and FinishChange deactivates the old one and releases
 * the flag. Overlays bypass that flag and leave the stack alone. Present and Dismiss link two
 * controllers directly, outside both lists.
 */
#include "foundation/navigation/ui_manager.h"

#include "engine/core/log.h"
#include "engine/ui/tweens.h"
#include "foundation/templates/singleton.h"

namespace carbox {
namespace {

constexpr float kSlideSeconds = 0.3f;

void Slide(BaseController& screen, Vec2 position, Action then) {
  tween::Slide(screen.Transform(), position, kSlideSeconds).SetEase(Ease::OutCubic).OnComplete(std::move(then));
}

void AtNextUpdate(const Tracked& owner, Action action) { tween::After(owner, 0, std::move(action)); }

}  // namespace

void UIManager::Start() {
  if (!rootController) return Log::Error("\"{}\" has no root controller.", Object().Name());
  // The root is notified but not activated here, so it has to be active in the scene already.
  list.insert(list.begin(), rootController);
  rootController->ViewWillAppear(false);
  rootController->ViewDidAppear(false);
}

BaseController* UIManager::currentContrller() const { return list.empty() ? nullptr : list.back().Get(); }

BaseController* UIManager::GetController(const std::type_info& type) const {
  for (const Ref<BaseController>& each : controllers)
    if (const BaseController* controller = each.Get(); controller && typeid(*controller) == type) return each.Get();
  Log::Error("No controller of the type {} was found.", detail::TypeName(type));
  return nullptr;
}

void UIManager::GetAllControllers() {
  const auto found = Object().GetAllInChildren<BaseController>(Inactive::Include);
  controllers.assign(found.begin(), found.end());
}

void UIManager::Push(BaseController* screen, bool animated) {
  const Ref<BaseController> last = currentContrller(), next = screen;
  // Without a current screen nothing can be pushed, so pushes have no effect until Start has
  // placed the root. The screen on top is refused, but one further down may be pushed again.
  if (isTransition || !last || !next || next == last) return;
  isTransition = true;
  list.push_back(next);
  AtNextUpdate(*this, [=, this] {
    // Either screen may have gone since the call. FinishChange must run even then, or isTransition
    // would stay set and block further pushes and pops.
    if (!last || !next) return FinishChange(last, next);
    // Also without a slide: an animated pop has left it beside the screen.
    next->Transform().SetAnchoredPosition({animated ? Transform().Width() : 0, 0});
    BeginChange(*last, *next);
    if (!animated) return FinishChange(last, next);
    Slide(*next, {}, [=, this] { FinishChange(last, next); });
  });
}

void UIManager::Pop(bool animated) {
  // The last entry stays, so popping cannot empty the stack.
  if (isTransition || list.size() < 2) return;
  isTransition = true;
  const Ref<BaseController> last = list.back();
  list.pop_back();
  const Ref<BaseController> next = list.back();
  if (!last || !next) return FinishChange(last, next);
  next->Transform().SetAnchoredPosition({});  // it may have been on the stack twice, and slid off
  BeginChange(*last, *next);
  if (!animated) return FinishChange(last, next);
  Slide(*last, {Transform().Width(), 0}, [=, this] { FinishChange(last, next); });
}

void UIManager::BeginChange(BaseController& last, BaseController& next) {
  last.ViewWillDisappear(true);
  next.Object().SetActive(true);
  next.ViewWillAppear(true);
}

void UIManager::FinishChange(const Ref<BaseController>& last, const Ref<BaseController>& next) {
  if (last) {
    last->Object().SetActive(false);
    last->ViewDidDisappear(true);
  }
  if (next) next->ViewDidAppear(true);
  // Released only after the notifications, so a Push or Pop made from within them is ignored.
  isTransition = false;
  // The flag is cleared before the call, which sets it again if another slide has to follow.
  if (std::exchange(keepPopping, false)) PopToRootController(true);
}

// Pops at least once if the stack allows it, and stops as soon as the root is on top, even if that
// is a second entry above other screens.
Routine UIManager::PopToRoot() {
  do {
    Pop(false);
    co_await EndOfFrame();
  } while (list.size() > 1 && rootController != currentContrller());
}

void UIManager::PopToRootController(bool animated) {
  while (list.size() > 1 && rootController != currentContrller()) {
    if (isTransition) {
      // With root, A and B, an animated call starts sliding B off, comes round to here and
      // returns; FinishChange then calls again to pop A. Pops without a slide finish inside the
      // loop.
      keepPopping = true;
      return;
    }
    Pop(animated);
  }
}

void UIManager::Show(BaseController* next) {
  if (!next) return;
  // The screen below stays active under the overlay; it is only told that it has disappeared.
  if (BaseController* current = currentContrller()) {
    current->ViewWillDisappear(true);
    current->ViewDidDisappear(true);
  }
  showedList.push_back(next);
  AtNextUpdate(*next, [next] {
    next->Object().SetActive(true);
    next->ViewWillAppear(true);
    next->ViewDidAppear(true);
  });
}

void UIManager::Hide(BaseController* last) {
  const auto entry = std::find(showedList.begin(), showedList.end(), last);
  if (entry == showedList.end()) return;
  // The entry goes before the null check, so that a null one leaves the list too. HideAll would
  // otherwise loop on it forever.
  showedList.erase(entry);
  if (!last) return;
  AtNextUpdate(*last, [this, last] {
    last->ViewWillDisappear(true);
    last->Object().SetActive(false);
    last->ViewDidDisappear(true);
    // Looked up when the action runs, so the notification reaches the screen that is on top by
    // then.
    if (BaseController* current = currentContrller()) {
      current->ViewWillAppear(true);
      current->ViewDidAppear(true);
    }
  });
}

void UIManager::HideAll() {
  while (!showedList.empty()) Hide(showedList.front().Get());
}

// Looks the manager up once and keeps it. The controller must lie below a UIManager, as the result
// is dereferenced.
UIManager& BaseController::Manager() const {
  if (!manager) manager = Object().GetInParent<UIManager>();
  return *manager;
}

void BaseController::Present(BaseController* other) {
  // A controller takes part in one presentation at a time, so presentations cannot be chained.
  if (!other || other == this || other->IsLinked() || IsLinked()) return;
  presentingController = other;
  other->presentedController = this;
  AtNextUpdate(*other, [other] {
    other->Object().SetActive(true);
    other->ViewWillAppear(true);
    other->Transform().SetAnchoredPosition({0, -other->Manager().Transform().Height()});
    Slide(*other, {}, [other] { other->ViewDidAppear(true); });
  });
}

void BaseController::Dismiss() {
  BaseController* other = presentingController.Get();
  if (!other || presentedController) return;
  AtNextUpdate(*other, [other] {
    other->ViewWillDisappear(true);
    Slide(*other, {0, -other->Manager().Transform().Height()}, [other] {
      other->Object().SetActive(false);
      other->ViewDidDisappear(true);
      // Both links are cut only after the slide; until then IsLinked refuses either controller a
      // new Present.
      if (BaseController* presenter = std::exchange(other->presentedController, {}).Get())
        presenter->presentingController = nullptr;
    });
  });
}

}  // namespace carbox
