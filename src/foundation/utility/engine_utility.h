#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace carbox {

class Camera;
class GameObject;
class Tracked;
struct RaycastHit;
namespace ui {
class RectTransform;
class Sprite;
}  // namespace ui

namespace EngineUtility {

/// The camera that follows `character`, or else one that follows nothing. With no character, any following camera.
Camera* FindCamera(const GameObject* character);
Camera* SearchForCamera(const GameObject* character);

/// `name`, saying so when `fullName` is that of a first-person or a third-person type.
std::string GetFriendlyName(std::string_view fullName, std::string_view name);

// Marks for what has been dealt with already. With `autoClear` they are all dropped before the next frame's update.
bool HasUpdatedObject(const Tracked& obj);
void AddUpdatedObject(const Tracked& obj, bool autoClear = false);
void ClearUpdatedObjects();
inline void ClearCache() { ClearUpdatedObjects(); }

/// Gives a rectangle the pixel size of a sprite's texture, if it has one.
void SizeSprite(const ui::Sprite& sprite, ui::RectTransform& rect);

/// Orders hits by distance, and those of nothing last.
struct RaycastHitComparer {
  bool operator()(const RaycastHit& x, const RaycastHit& y) const;
};

/// Both halves of what an unordered set of hits needs.
struct RaycastHitEqualityComparer {
  bool operator()(const RaycastHit& x, const RaycastHit& y) const;
  size_t operator()(const RaycastHit& hit) const;
};

}  // namespace EngineUtility

namespace GizmosUtil {

/// A label for an editor's view, of which the game has none.
inline void DrawString(std::string_view /*text*/, Vec3 /*worldPos*/, float /*oX*/, float /*oY*/, Color /*colour*/) {}

}  // namespace GizmosUtil
}  // namespace carbox
