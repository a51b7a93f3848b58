/*
 * Lays marks along a quadratic curve between two points and moves a marker from mark to mark.
 * Reflash runs Init, which places the middle point and samples the curve, and then CreateLine,
 * which replaces the marks. Update follows the marks and not the samples, so Init alone, as the
 * gizmo drawing calls it, leaves the marker's route unchanged.
 */
#include "foundation/curves/bezier_path_pane.h"

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "foundation/curves/bezier.h"

namespace carbox {
namespace {

constexpr float kBow = 200;            ///< canvas units from the straight line to the control point
constexpr float kArrivalDistance = 5;  ///< canvas units
constexpr float kFirstAlpha = 0.3f;

/// Turns a mark that is drawn pointing right so that it points along `step`.
void PointAlong(GameObject& object, Vec3 step) {
  // The angle from up has no side, so the sign of x supplies it: a step to the right turns by 90 -
  // 90 = 0, one to the left by 90 + 90 = 180.
  const float fromUp = Angle(step, kUp);
  object.SetEulerAngles({0, 0, step.x > 0 ? 90 - fromUp : 90 + fromUp});
}

}  // namespace

void BezierPathPane::Reflash() {
  Init();
  CreateLine();
}

void BezierPathPane::Init() {
  if (!IsComplete()) return;
  const Vec2 start = startPoint->AnchoredPosition(), end = endPoint->AnchoredPosition();
  // The bow is at right angles to the line: from (0, 0) to (100, 0) the normal is (0, -1), which
  // puts the control point at (50, 200).
  middlePoint->SetAnchoredPosition((start + end) / 2.f - Normalized(Vec2(end.y - start.y, start.x - end.x)) * kBow);
  const Ref<GameObject> wayPoint[] = {startPoint->Object(), middlePoint->Object(), endPoint->Object()};
  // Ends 100 apart with a `pointDis` of 20 give 5 samples; ends closer than one spacing give none.
  const int pointCount = pointDis > 0 ? static_cast<int>(Distance(start, end) / pointDis) : 0;
  linePointList = SampleBezier(wayPoint, pointCount);
}

void BezierPathPane::CreateLine() {
  for (const Ref<GameObject>& mark : std::exchange(lineUnitList, {}))
    if (mark) Destroy(*mark);
  if (!IsComplete()) return;

  const int count = static_cast<int>(linePointList.size());
  for (int k = 0; k < count; ++k) {
    GameObject& mark = Instantiate(k + 1 < count ? lineUnitClone : finalUnitClone, startPoint->Object().Parent());
    mark.SetSiblingIndex(k);  // under the points and the marker
    mark.SetPosition(linePointList[k]);
    // The last mark has none after it and takes the direction of the step before. A single mark
    // gives -1 and is not turned.
    const int from = std::min(k, count - 2);
    if (from >= 0) PointAlong(mark, linePointList[from + 1] - linePointList[from]);
    if (auto* image = mark.Get<ui::Image>())
      image->color = kWhite.WithAlpha(Lerp(kFirstAlpha, 1, static_cast<float>(k) / static_cast<float>(count)));
    lineUnitList.push_back(mark);
  }

  const Vec3 start = startPoint->Object().Position(), end = endPoint->Object().Position();
  player->Object().SetPosition(start);
  lineItem = 1;
  for (const auto& part : {startPoint, endPoint, middlePoint, player}) part->Object().SetActive(start != end);
  PointAlong(middlePoint->Object(), end - start);
}

void BezierPathPane::Update() {
  // With fewer than two marks, index 1 is already past the list and the marker stays where it is.
  if (!player || lineItem >= std::ssize(lineUnitList) || !lineUnitList[lineItem] || !lineUnitList[0]) return;
  GameObject& marker = player->Object();
  const Vec3 target = lineUnitList[lineItem]->LocalPosition();
  PointAlong(marker, target - marker.LocalPosition());
  marker.SetLocalPosition(MoveTowards(marker.LocalPosition(), target, moveSpeed * Time::Delta()));
  if (Distance(marker.LocalPosition(), target) >= kArrivalDistance || ++lineItem < std::ssize(lineUnitList)) return;
  lineItem = 1;
  marker.SetLocalPosition(lineUnitList[0]->LocalPosition());
}

void BezierPathPane::OnDrawGizmos(Gizmos& gizmos) {
  Init();
  for (size_t i = 1; i < linePointList.size(); ++i)
    gizmos.ScreenLine(Vec2(linePointList[i - 1]), Vec2(linePointList[i]), Color::Hex(0xFFFF00));
}

}  // namespace carbox
