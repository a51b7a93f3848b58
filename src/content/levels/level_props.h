#pragma once

namespace carbox {
class GameObject;
class Json;
}  // namespace carbox

namespace carbox::content {

/// Dresses a level in the city from its file: the arrows of its "guide", its "props", and its "hour" of the day.
/// docs/adding-content.md describes them.
void AddProps(GameObject& root, const Json& level);

}  // namespace carbox::content
