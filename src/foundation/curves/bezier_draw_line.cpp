/*
 * Init samples the curve, and Update puts the player on the next sample whenever more than `_time`
 * has built up.
 */
#include "foundation/curves/bezier_draw_line.h"

#include "engine/core/time.h"
#include "foundation/curves/bezier.h"

namespace carbox {

void BezierDrawLine::Init() {
  linePointList = SampleBezier(wayPoint, pointCount);
  isMove = linePointList.size() >= 2;
  // Init also runs on each gizmo drawing, so a list that has become shorter must not leave the
  // index past its end.
  if (lineItem >= linePointList.size()) lineItem = 1;
}

void BezierDrawLine::Update() {
  if (!isMove || !player) return;
  _curTimer += Time::Delta();
  if (_curTimer <= _time) return;
  _curTimer = 0;
  player->LookAt(targetTransform ? targetTransform->Position() : linePointList[lineItem]);
  player->SetLocalPosition(linePointList[lineItem]);
  if (++lineItem == linePointList.size()) lineItem = 1;
}

void BezierDrawLine::OnDrawGizmos(Gizmos& gizmos) {
  Init();
  gizmos.Polyline(linePointList, Color::Hex(0xFFFF00));
}

}  // namespace carbox
