#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/math/rotation.h"
#include "engine/math/shapes.h"
#include "foundation/math/interp_float.h"

namespace carbox {

class Component;
class GameObject;
class Prefab;

inline namespace Tovra {
inline namespace Utility {

/// Angles, smoothing, small geometry and chance. Angles are in degrees unless said otherwise.
namespace MathUtil {

struct PosRot {
  Vec3 pos;
  Quat rot = kIdentity;
};

// ---- Angles and headings

/// Into -180..180.
float WrapDegrees(float a);
/// The signed turn from `a` to `b`.
float RotationDir(float a, float b);
/// Takes off one whole turn, if there is one, before clamping.
float ClampAngle(float angle, float min, float max);
float Angle(Quat q);
float AngleSigned(Vec3 v1, Vec3 v2, Vec3 n);
/// In radians.
float FindAngle(Vec3 from, Vec3 to, Vec3 up);
/// On the ground plane; negative for a turn to the right.
float GetAngleH(Vec3 a, Vec3 b);
/// Measured from +X.
float Heading(Vec2 dir);
float Heading(Vec3 dir);
/// The yaw, in 0..360.
float Heading(Quat q);
Vec2 HeadingToVector2(float h);
Vec3 HeadingToVector3(float h);
float Pitch(Vec3 dir);
/// 0 when `vForward` is vertical, where no direction is level.
float Roll(Vec3 vForward, Vec3 vRolledUp);
Vec3 forwardAxis(Quat q);
Vec3 TransformVector(Quat q, Vec3 v);
/// A gyroscope's attitude as a rotation of the world's axes.
Quat GetRotFromGyroQuat(Quat qGyro, Vec3& forwardAxis, Vec3& upAxis);

// ---- Approaches that always arrive: they move at least `extraMovementEpsilon` a second.

float SmoothTo(float current, float dest, float smoothSpeed, float dt, float extraMovementEpsilon = 0.002f);
Vec3 SmoothTo(Vec3 current, Vec3 dest, float smoothSpeed, float dt, float extraMovementEpsilon = 0.002f);
float SmoothToDegrees(float current, float dest, float smoothSpeed, float dt, float extraMovementEpsilon = 1);

// ---- Geometry and ranges

/// Adds `v2` on the ground plane.
Vec3 Add(Vec3 v1, Vec2 v2);
float Distance2d(Vec3 a, Vec3 b);
Vec3 ClosestPointOnLineSegment(Vec3 pos, Vec3 p0, Vec3 p1);
bool Overlap(const Rect& r1, const Rect& r2);
bool IsInScrollView(const Rect& r, const Rect& scrollView, const Rect& scrollPosition, Vec2 scroll);
/// Maps c1..c2 onto s1..s2, clamped.
float ClampScale(float f, float c1, float c2, float s1, float s2);
int ClampScaleInt(float f, float c1, float c2, int s1, int s2);
// Both step within min..max, which excludes max.
constexpr int IncWrap(int val, int max, int min = 0) { return val + 1 < max ? val + 1 : min; }
constexpr int DecWrap(int val, int max, int min = 0) { return val - 1 >= min ? val - 1 : max - 1; }
/// The flatter launch velocity that hits `end`; when that is out of reach, the slowest that does.
Vec3 computeTrajectoryBySpeed(Vec3 start, Vec3 end, float speed, float gravity);

// ---- Chance

Vec3 randomPointInBounds(const Bounds& bounds);
/// The numbers below `length`, shuffled.
std::vector<int> GetRandomSequence(int length);
/// An index, each as likely as its weight.
int RandomChoice(std::span<const float> weights);

// ---- Objects and text

/// Takes all of `points` and orders them by their distance from `start`.
std::vector<Component*> GetMovingLine(std::vector<Component*>& points, Vec3 start);
GameObject& InstantiateAtGob(const Prefab& prefab, const GameObject& dest);
std::string ToString(Vec3 v);
std::string ToString(const Bounds& bounds, bool asMinMax = false);

}  // namespace MathUtil
}  // namespace Utility
}  // namespace Tovra
}  // namespace carbox
