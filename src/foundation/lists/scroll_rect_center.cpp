/*
 * Snaps a scroll view's content so that one child stands in the middle. Init records, in child
 * order, the content position that centres each child. The end of a drag or a click on a child's
 * button picks one through SelectItem; Update then eases the content there and raises the event on
 * arrival, while a new drag cancels the snap. ScrollViewRC works on its own and only slides its
 * content back within its ends.
 */
#include "foundation/lists/scroll_rect_center.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/tweens.h"

namespace carbox {
namespace {

constexpr float kArrivalDistance = 0.2f;
constexpr float kButtonDelay = 0.01f;  ///< s

}  // namespace

void ScrollRectCenter::Init() {
  // Emptied before the checks, so that after a failed Init SelectItem rejects every index.
  _childrenPos.clear();
  _scrollView = Object().Get<ui::ScrollView>();
  if (!_scrollView || !_scrollView->content) return Log::Error("ScrollRect is null");
  _content = _scrollView->content->Object();
  // Centring the first or last child leaves a gap beyond it, which a bounded view would pull shut.
  _scrollView->movement = ui::ScrollView::Movement::Unrestricted;
  _scrollView->inertia = false;  // it would fight the snap

  if (CheckLayout(_content->Get<ui::LayoutGroup>())) {
    // The positions read below are right only once the layout has run.
    ui::LayOutNow(Object());
    const Vec2 middle = ui::RectOf(*_content->Parent()).LocalRect().Center();
    for (GameObject* child : _content->Children()) {
      // The local position is that of the pivot; adding the rectangle's centre gives the child's
      // middle for any pivot.
      const Vec2 centre = Vec2(child->LocalPosition()) + ui::RectOf(*child).LocalRect().Center();
      // With the middle at 0, a child centred at 300 needs the content at -300.
      _childrenPos.push_back((middle - centre)[Axis()]);
    }
  }
  Invoke(kButtonDelay, [this] { InitButton(); });
}

bool ScrollRectCenter::CheckLayout(const ui::LayoutGroup* layout) const {
  if (!layout) Log::Error("LayoutGroup component is null");
  const auto* line = dynamic_cast<const ui::LinearLayout*>(layout);
  // A group that is not a LinearLayout passes for either direction.
  if (layout && (!line || line->Axis() == Axis())) return true;
  Log::Error(Dir == ScrollDir::Horizontal ? "Horizontal ScrollView is using VerticalLayoutGroup"
                                          : "Vertical ScrollView is using HorizontalLayoutGroup");
  return false;
}

void ScrollRectCenter::InitButton() {
  for (int i = 0; _content && i < _content->ChildCount(); ++i) {
    auto* button = _content->Child(i)->Get<ui::Button>();
    if (!button) continue;
    // Init may run again; dropping the old handler first keeps a click from selecting twice.
    button->onClick.Unsubscribe(*this);
    button->onClick.Subscribe(*this, [this, i] { SelectItem(i); });
  }
}

// Only sets the target, and Update does the moving. The -1 that a search without children yields
// is turned away here.
void ScrollRectCenter::SelectItem(int index) {
  if (index < 0 || index >= std::ssize(_childrenPos)) return;
  _curCenterChildIndex = index;
  _targetPos = _childrenPos[index];
  _isCentering = true;
}

GameObject* ScrollRectCenter::CurCenterChildItem() const {
  return _content ? _content->Child(_curCenterChildIndex) : nullptr;
}

float ScrollRectCenter::FindClosestChildPos(float currentPos, int& index) const {
  // For targets 0, -300 and -600 and a position of -200 the distances are 200, 100 and 400, so
  // index 1 wins. On a tie the earlier child does.
  const auto closest = std::min_element(_childrenPos.begin(), _childrenPos.end(), [=](float a, float b) {
    return std::abs(a - currentPos) < std::abs(b - currentPos);
  });
  index = _childrenPos.empty() ? -1 : static_cast<int>(closest - _childrenPos.begin());
  return index < 0 ? 0 : *closest;
}

float ScrollRectCenter::FindClosestChildPos(int index) const {
  if (index < 0) index = _curCenterChildIndex;
  return index >= 0 && index < std::ssize(_childrenPos) ? _childrenPos[index] : 0;
}

void ScrollRectCenter::OnBeginDrag(const ui::PointerEvent&) {
  _curCenterChildIndex = -1;
  _isCentering = false;
}

void ScrollRectCenter::OnEndDrag(const ui::PointerEvent&) {
  if (!_content) return;
  int index = -1;
  FindClosestChildPos(_content->LocalPosition()[Axis()], index);
  SelectItem(index);
}

void ScrollRectCenter::Update() {
  if (!_isCentering || !_content) return;
  Vec3 position = _content->LocalPosition();
  float& along = position[Axis()];
  // Covers a share of the remaining way each frame: at speed 10 and 0.02 s, a fifth of it. Such
  // steps keep shrinking, so the last 0.2 is closed by a jump to the exact target.
  along = Lerp(along, _targetPos, MoveToCenterSpeed * Time::Delta());
  _isCentering = std::abs(along - _targetPos) >= kArrivalDistance;
  if (!_isCentering) along = _targetPos;
  _content->SetLocalPosition(position);
  // Comes last, when the content is in place and the flag is down, so a handler may call
  // SelectItem to start another snap.
  if (!_isCentering) SelectItemEvent(_curCenterChildIndex);
}

void ScrollViewRC::OnEndDrag(const ui::PointerEvent&) {
  constexpr float kScreenWidth = 1620, kSeconds = 0.1f;
  if (!conton) return;
  const Vec2 position = conton->AnchoredPosition();
  // Content 2000 wide may stand from -380 to 0. For content narrower than the screen the lower
  // limit becomes 0 too, which holds it at the left end.
  const float x = Clamp(position.x, std::min(kScreenWidth - conton->Width(), 0.f), 0);
  if (x != position.x) tween::Slide(*conton, {x, position.y}, kSeconds);
}

}  // namespace carbox
