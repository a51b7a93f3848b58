/*
 * Collects engine helpers: finding the camera for a vehicle, marking objects as dealt with, sizing
 * sprites and comparing ray hits. The marks live in one shared set of ids, which can clear itself
 * through a one-time subscription to the input phase. The other helpers keep no state.
 */
#include "foundation/utility/engine_utility.h"

#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "vehicle/camera/camera_controller.h"

namespace carbox {
namespace {

struct UpdatedObjects : Tracked {
  // Ids rather than pointers, so nothing here refers to an object that has been destroyed.
  std::unordered_set<ObjectId> ids;
};

}  // namespace

Camera* EngineUtility::FindCamera(const GameObject* character) {
  if (Camera* own = SearchForCamera(character)) return own;
  Camera* any = SearchForCamera(nullptr);
  // SearchForCamera only returns cameras whose object has a CameraController, so this one is used
  // unchecked. A camera busy with another vehicle is not handed over.
  return any && !any->Object().Get<CameraController>()->Vehicle() ? any : nullptr;
}

Camera* EngineUtility::SearchForCamera(const GameObject* character) {
  // A null character matches any rig, not just one without a vehicle.
  const auto follows = [&](const CameraController* rig) { return rig && (!character || rig->Vehicle() == character); };
  if (Camera* main = Camera::Main(); main && follows(main->Object().Get<CameraController>())) return main;
  for (const CameraController* rig : GameObject::FindAll<CameraController>())
    if (follows(rig)) return rig->Object().Get<Camera>();
  return nullptr;
}

std::string EngineUtility::GetFriendlyName(std::string_view fullName, std::string_view name) {
  const auto mentions = [&](std::string_view word) { return fullName.find(word) != fullName.npos; };
  const char* view = mentions("FirstPersonController")   ? "First Person "
                     : mentions("ThirdPersonController") ? "Third Person "
                                                         : "";
  return view + std::string(name);
}

bool EngineUtility::HasUpdatedObject(const Tracked& obj) { return Shared<UpdatedObjects>().ids.contains(obj.Id()); }

void EngineUtility::AddUpdatedObject(const Tracked& obj, bool autoClear) {
  auto& updated = Shared<UpdatedObjects>();
  updated.ids.insert(obj.Id());
  // The clearing empties the whole set, marks added without `autoClear` included.
  if (autoClear) World::On(Phase::Input).Subscribe(updated, ClearUpdatedObjects);
}

void EngineUtility::ClearUpdatedObjects() {
  auto& updated = Shared<UpdatedObjects>();
  updated.ids.clear();
  // Makes the clearing a single event; the next `autoClear` subscribes again.
  World::On(Phase::Input).Unsubscribe(updated);
}

// The UV size is the sprite's share of its texture: 0.25 by 0.5 of 512 x 256 pixels gives 128 x
// 128.
void EngineUtility::SizeSprite(const ui::Sprite& sprite, ui::RectTransform& rect) {
  if (const auto texture = sprite.GetTexture())
    rect.SetSizeDelta(sprite.Uv().Size() * Vec2(texture->Width(), texture->Height()));
}

bool EngineUtility::RaycastHitComparer::operator()(const RaycastHit& x, const RaycastHit& y) const {
  // Two misses compare false both ways and so count as equal, which sorting requires.
  return x.collider && (!y.collider || x.distance < y.distance);
}

bool EngineUtility::RaycastHitEqualityComparer::operator()(const RaycastHit& x, const RaycastHit& y) const {
  return x.distance == y.distance && x.point == y.point && x.normal == y.normal && x.collider == y.collider;
}

// Leaves the collider out. Equal hits still hash alike, and hits that differ only in collider are
// told apart by the comparison above.
size_t EngineUtility::RaycastHitEqualityComparer::operator()(const RaycastHit& hit) const {
  size_t hash = 0;
  for (const float part :
       {hit.distance, hit.point.x, hit.point.y, hit.point.z, hit.normal.x, hit.normal.y, hit.normal.z})
    hash = hash * 31 + std::hash<float>()(part);
  return hash;
}

}  // namespace carbox
