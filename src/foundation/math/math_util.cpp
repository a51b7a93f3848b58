/*
 * Provides free functions for angles, smoothing, ground-plane geometry, ballistics and random
 * choice. The ground plane is x and z, with y as height. The smoothing functions share one step
 * rule and differ in how they measure the gap. The random ones draw on shared generators, so their
 * results depend on earlier draws.
 */
#include "foundation/math/math_util.h"

#include <numeric>

#include "engine/core/resources.h"
#include "foundation/utility/collections.h"

namespace carbox::Tovra::Utility::MathUtil {
namespace {

// The limit applies to the squared length, so vectors shorter than 0.00001 count as zero.
template <int N>
bool IsZero(Vec<N> v) {
  return SqrLength(v) < 1e-10f;
}

/// How far to move across a gap of `distance`; none when that closes it.
std::optional<float> SmoothStepLength(float distance, float smoothSpeed, float dt, float minSpeed) {
  // The proportional part alone would never arrive; the fixed part closes the tail. A gap of 10 at
  // speed 5 and 0.02 s moves by 1 plus that part. A long frame gives a step beyond the gap, hence
  // no value, and the callers return the target instead of overshooting.
  const float step = minSpeed * dt + distance * smoothSpeed * dt;
  return step < distance ? std::optional(step) : std::nullopt;
}

}  // namespace

// fmod keeps the sign of its first argument, hence the two branches: 190 gives 10 - 180 = -170,
// and -190 gives -10 + 180 = 170. At the seam, 180 becomes -180 and -180 becomes 180.
float WrapDegrees(float a) { return a >= 0 ? std::fmod(a + 180, 360.f) - 180 : std::fmod(a - 180, 360.f) + 180; }
// Takes the short way round: from 350 to 10 is 20, not -340.
float RotationDir(float a, float b) { return WrapDegrees(b - a); }

float ClampAngle(float angle, float min, float max) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return Clamp(angle, min, max);
}

// w is the cosine of half the angle. Rounding can push it just past 1, where acos would give NaN.
float Angle(Quat q) { return 2 * std::acos(Clamp(q.w, -1, 1)) * kRadToDeg; }
// The lengths of v1 and v2 cancel out in atan2, but n has to be a unit normal of their plane.
float AngleSigned(Vec3 v1, Vec3 v2, Vec3 n) { return std::atan2(Dot(n, Cross(v1, v2)), Dot(v1, v2)) * kRadToDeg; }
float FindAngle(Vec3 from, Vec3 to, Vec3 up) { return IsZero(to) ? 0 : SignedAngle(from, to, up) * kDegToRad; }
float GetAngleH(Vec3 a, Vec3 b) { return SignedAngle(Flat(a), Flat(b), -kUp); }

float Heading(Vec2 dir) { return IsZero(dir) ? 0 : std::atan2(dir.y, dir.x) * kRadToDeg; }
// Runs from +X towards +Z, so +Z is 90; HeadingToVector3 turns it back into a direction.
float Heading(Vec3 dir) { return Heading(Vec2(dir.x, dir.z)); }
float Heading(Quat q) { return EulerAngles(q).y; }
Vec2 HeadingToVector2(float h) { return {std::cos(h * kDegToRad), std::sin(h * kDegToRad)}; }
Vec3 HeadingToVector3(float h) { return Add(kZero, HeadingToVector2(h)); }
float Pitch(Vec3 dir) { return IsZero(dir) ? 0 : std::asin(Clamp(dir.y / Length(dir), -1, 1)) * kRadToDeg; }

float Roll(Vec3 vForward, Vec3 vRolledUp) {
  // Horizontal and square to vForward. Crossed with vForward again, it gives the up direction
  // without roll, from which the roll is measured.
  const Vec3 right = Cross(vForward, kUp);
  return Length(right) < 0.0001f ? 0 : SignedAngle(vRolledUp, Cross(right, vForward), vForward);
}

Vec3 forwardAxis(Quat q) { return Inverse(q) * kForward; }
Vec3 TransformVector(Quat q, Vec3 v) { return q * v; }

Quat GetRotFromGyroQuat(Quat qGyro, Vec3& forwardAxis, Vec3& upAxis) {
  const Vec3 x = qGyro * kRight, z = qGyro * kForward;
  // Both axes go through the same map, (x, -z, y), and upAxis is the negated image of the gyro's
  // right. The caller gets them along with the rotation.
  forwardAxis = {z.x, -z.z, z.y};
  upAxis = {-x.x, x.z, -x.y};
  return LookRotation(forwardAxis, upAxis);
}

float SmoothTo(float current, float dest, float smoothSpeed, float dt, float extraMovementEpsilon) {
  const auto step = SmoothStepLength(std::abs(dest - current), smoothSpeed, dt, extraMovementEpsilon);
  return step ? MoveTowards(current, dest, *step) : dest;
}

Vec3 SmoothTo(Vec3 current, Vec3 dest, float smoothSpeed, float dt, float extraMovementEpsilon) {
  const auto step = SmoothStepLength(Distance(current, dest), smoothSpeed, dt, extraMovementEpsilon);
  return step ? MoveTowards(current, dest, *step) : dest;
}

float SmoothToDegrees(float current, float dest, float smoothSpeed, float dt, float extraMovementEpsilon) {
  const float turn = RotationDir(current, dest);
  const auto step = SmoothStepLength(std::abs(turn), smoothSpeed, dt, extraMovementEpsilon);
  // The result is not wrapped on the way: going from 350 to 10 it climbs past 360, then becomes
  // exactly 10 on arrival.
  return step ? current + Sign(turn) * *step : dest;
}

Vec3 Add(Vec3 v1, Vec2 v2) { return v1 + Vec3(v2.x, 0, v2.y); }
float Distance2d(Vec3 a, Vec3 b) { return Length(Flat(a - b)); }

Vec3 ClosestPointOnLineSegment(Vec3 pos, Vec3 p0, Vec3 p1) {
  const Vec3 along = p1 - p0;
  // The factor is the share of the segment at the foot of the perpendicular: for (3, 4, 0) and a
  // segment from the origin to (10, 0, 0) it is 30 / 100 = 0.3. A segment without length would
  // divide by zero.
  return IsZero(along) ? p0 : Lerp(p0, p1, Dot(pos - p0, along) / SqrLength(along));
}

// Edges count on one side only: r1 ending where r2 begins overlaps, r1 beginning where r2 ends
// does not. The order of the arguments therefore matters.
bool Overlap(const Rect& r1, const Rect& r2) {
  return r1.max.x >= r2.min.x && r1.min.x < r2.max.x && r1.max.y >= r2.min.y && r1.min.y < r2.max.y;
}

bool IsInScrollView(const Rect& r, const Rect& scrollView, const Rect& scrollPosition, Vec2 scroll) {
  // Carries r from the content's coordinates to those of scrollPosition: a view at 100, scrolled
  // by 30, with content starting at 0, shifts it by 70.
  const Vec2 offset = scrollPosition.min - scroll - scrollView.min;
  return Overlap({r.min + offset, r.max + offset}, scrollPosition);
}

float ClampScale(float f, float c1, float c2, float s1, float s2) {
  return c1 == c2 ? s2 : Lerp(s1, s2, InverseLerp(c1, c2, f));
}

int ClampScaleInt(float f, float c1, float c2, int s1, int s2) {
  // Stretching to s2 + 1 gives s2 a share of the range instead of its last point alone. For 0..1
  // onto 0..3, 0.5 gives 2, and 1 gives 4, clamped to 3. s1 must not exceed s2.
  return std::clamp(SaturatingCast<int>(ClampScale(f, c1, c2, s1, s2 + 1)), s1, s2);
}

Vec3 computeTrajectoryBySpeed(Vec3 start, Vec3 end, float speed, float gravity) {
  const Vec3 way = end - start;
  // Straight above or below there is no range to divide by. The speed is raised if it cannot climb
  // that far: 5 up under gravity 10 needs the root of 100, so 6 becomes 10.
  if (SqrLength(Flat(way)) < 0.00001f)
    return kUp * (Square(speed) < 2 * gravity * way.y ? std::sqrt(2 * gravity * way.y) : speed);

  // The height at the target is quadratic in the launch slope: drop · (1 + slope²) + range · slope = way.y.
  const float range = Length(Flat(way));
  // The height lost while covering the range at a level launch; it is negative under positive
  // gravity. It divides below, so gravity must not be 0.
  const auto dropAt = [&](float v) { return -0.5f * gravity * Square(range / v); };
  const float drop = dropAt(speed);
  const float discriminant = Square(range) - 4 * drop * (drop - way.y);
  float slope;
  // No slope reaches the target at this speed. The slowest speed that does has a single solution,
  // the double root: for a level range of 10 under gravity 10 the speed is 10 and the slope 1.
  if (discriminant < 0) {
    speed = range * std::sqrt(gravity / (Length(way) - way.y));
    slope = -0.5f * range / dropAt(speed);
  } else {
    const float one = (std::sqrt(discriminant) - range) / (2 * drop),
                other = (-range - std::sqrt(discriminant)) / (2 * drop);
    slope = std::abs(one) < std::abs(other) ? one : other;
  }
  return Normalized(Flat(way) / range + kUp * slope) * speed;
}

Vec3 randomPointInBounds(const Bounds& bounds) {
  Vec3 point;
  for (int axis = 0; axis < 3; ++axis) point[axis] = Random::Global().Range(bounds.min[axis], bounds.max[axis]);
  return point;
}

std::vector<int> GetRandomSequence(int length) {
  std::vector<int> numbers(std::max(length, 0));
  std::iota(numbers.begin(), numbers.end(), 0);
  return ListExtension::Shuffle(numbers);
}

int RandomChoice(std::span<const float> weights) {
  float left = Random::Global().Range(0.f, std::accumulate(weights.begin(), weights.end(), 0.f));
  // With weights 1 and 3, a draw of 2.5 leaves 1.5 after the first and falls below 0 at the
  // second, giving index 1.
  for (size_t i = 0; i < weights.size(); ++i)
    if ((left -= weights[i]) <= 0) return static_cast<int>(i);
  // Reached when rounding leaves a small remainder, and for an empty list, which gives -1.
  return static_cast<int>(weights.size()) - 1;
}

std::vector<Component*> GetMovingLine(std::vector<Component*>& points, Vec3 start) {
  // Leaves the caller's list empty. The entries are dereferenced while sorting, so none may be
  // null.
  std::vector<Component*> line = std::exchange(points, {});
  const auto distance = [&](const Component* point) { return SqrLength(point->Object().Position() - start); };
  // Each distance is measured from `start`, not from the previous point; equal ones keep their
  // order.
  std::stable_sort(line.begin(), line.end(), [&](auto* a, auto* b) { return distance(a) < distance(b); });
  return line;
}

GameObject& InstantiateAtGob(const Prefab& prefab, const GameObject& dest) {
  return Instantiate(prefab, dest.Position(), dest.Rotation());
}

std::string ToString(Vec3 v) { return fmt::format("({0}, {1}, {2})", v.x, v.y, v.z); }

std::string ToString(const Bounds& bounds, bool asMinMax) {
  const auto list = [](Vec3 v) { return fmt::format("{}, {}, {}", v.x, v.y, v.z); };
  return asMinMax ? fmt::format("(min:{} max:{})", list(bounds.min), list(bounds.max))
                  : fmt::format("(center:{} extents:{})", list(bounds.Center()), list(bounds.Size() / 2.f));
}

}  // namespace carbox::Tovra::Utility::MathUtil
