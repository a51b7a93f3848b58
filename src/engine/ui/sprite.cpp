/*
 * Resolves a name, a path or a maker function to a texture, putting the loading off until
 * GetTexture is called.
 */
#include "engine/ui/sprite.h"

#include "engine/render/texture.h"

namespace carbox::ui {

Sprite::Sprite(const std::string& nameOrPath) {
  const bool isIcon = !nameOrPath.empty() && nameOrPath.find('.') == std::string::npos;
  path = isIcon ? "icons/" + nameOrPath + ".svg" : nameOrPath;
}

Sprite Sprite::Lazy(Source make) {
  Sprite sprite;
  sprite.held = std::make_shared<Held>(Held{nullptr, std::move(make)});
  return sprite;
}

std::shared_ptr<Texture> Sprite::GetTexture() const {
  if (!held) return path.empty() || path.ends_with(".svg") ? nullptr : Texture::Load(path, Sampling::Clamped());
  // Emptying the maker before it is called makes it run once for all copies, which share `held`.
  if (held->make) held->texture = std::exchange(held->make, {})();
  return held->texture;
}

}  // namespace carbox::ui
