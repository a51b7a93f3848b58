/*
 * Turns a camera's pose and lens settings into matrices, and converts points between world,
 * viewport and screen. Screen positions are first made relative to PixelArea, and its shape gives
 * the aspect on which the projection and the rays both rely, so drawing and picking agree. Enabled
 * cameras sit in the shared RenderList, where Main looks for one.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/render/passes/camera_pass.h"
#include "engine/render/render_list.h"
#include "engine/render/texture.h"

namespace carbox {

Camera* Camera::Main() {
  Camera* first = nullptr;
  for (Camera* camera : Shared<RenderList>().cameras) {
    // The tag wins even for a camera that draws to a texture; otherwise the first enabled one
    // without a texture is taken, or null.
    if (camera->Object().Tag() == "MainCamera") return camera;
    if (!first && !camera->targetTexture) first = camera;
  }
  return first;
}

void Camera::Render() {
  if (targetTexture) DrawCamera(*this, *targetTexture);
}

Rect Camera::PixelArea() const {
  const Vec2 size = targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height()) : Screen::Size();
  // Rounding the edges rather than the size lets two viewports that share an edge meet without a
  // gap or overlap.
  return {glm::round(viewport.min * size), glm::round(viewport.max * size)};
}

float Camera::Aspect() const {
  const Vec2 size = glm::max(PixelArea().Size(), 1.f);
  return fixedAspect > 0 ? fixedAspect : size.x / size.y;
}

float Camera::ShownFieldOfView() const {
  const float aspect = Aspect();
  if (aspect >= narrowestAspect) return fieldOfView;
  // Widens the vertical angle so that the width seen stays that of the narrowest aspect: 60° at
  // half that aspect becomes about 98°.
  return 2 * std::atan(std::tan(fieldOfView * kDegToRad / 2) * narrowestAspect / aspect) * kRadToDeg;
}

Mat4 Camera::WorldToCameraMatrix() const {
  const Quat back = Inverse(Object().Rotation());
  // The translation applies after the rotation, so the position is rotated too.
  return Trs(back * -Object().Position(), back);
}

Mat4 Camera::ProjectionMatrix() const {
  if (!orthographic) return glm::perspectiveLH_NO(ShownFieldOfView() * kDegToRad, Aspect(), nearClip, farClip);
  const Vec2 half = Vec2(Aspect(), 1) * orthographicSize;
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

View Camera::GetView() const {
  return {Object().Position(), Object().Rotation(), ProjectionMatrix() * WorldToCameraMatrix()};
}

Vec3 Camera::ViewportToCamera(Vec2 point, float distance) const {
  // Half the visible height at that depth: with a 90° angle it equals the distance, while an
  // orthographic view has the same height everywhere.
  const float halfHeight = orthographic ? orthographicSize : std::tan(ShownFieldOfView() * kDegToRad / 2) * distance;
  return {(point * 2.f - 1.f) * Vec2(Aspect(), 1) * halfHeight, distance};
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
  const Vec3 offset = Object().Rotation() * ViewportToCamera(point, nearClip);
  // Both kinds start on the near plane; perspective rays fan out from the camera, orthographic
  // ones run parallel.
  return {Object().Position() + offset, orthographic ? Object().Forward() : Normalized(offset)};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Rect area = PixelArea();
  return ViewportPointToRay((point - area.min) / area.Size());
}

Vec3 Camera::WorldToViewportPoint(Vec3 position) const {
  const Vec4 seen = WorldToCameraMatrix() * Vec4(position, 1);
  const Vec4 clip = ProjectionMatrix() * seen;
  // A point level with a perspective camera has w = 0 and is reported at the centre. Z is the
  // depth in world units, negative behind the camera.
  return {clip.w == 0 ? Vec2(0.5f) : Vec2(clip) / clip.w * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 position) const {
  const Vec3 point = WorldToViewportPoint(position);
  const Rect area = PixelArea();
  return {area.min + Vec2(point) * area.Size(), point.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  const Rect area = PixelArea();
  return Object().Position() + Object().Rotation() * ViewportToCamera((Vec2(point) - area.min) / area.Size(), point.z);
}

void Camera::OnEnable() { Shared<RenderList>().cameras.push_back(this); }
// The list holds plain pointers, so a camera must leave it before it goes away.
void Camera::OnDisable() { std::erase(Shared<RenderList>().cameras, this); }

}  // namespace carbox
