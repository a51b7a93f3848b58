#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/shapes.h"

namespace carbox {
class Texture;
}

namespace carbox::ui {

/// A picture for an Image, or none. It is a cheap value, and nothing is loaded until it is drawn.
class Sprite {
 public:
  using Source = std::function<std::shared_ptr<Texture>()>;

  Sprite() = default;
  /// An icon's name ("money" is assets/icons/money.svg) or the path of a picture under assets/ ("art/title.svg").
  /// An SVG is drawn afresh for the size at which it is shown.
  Sprite(const std::string& nameOrPath);
  Sprite(const char* nameOrPath) : Sprite(std::string(nameOrPath)) {}
  template <std::derived_from<Texture> T>
  Sprite(std::shared_ptr<T> texture, Rect uv = {Vec2(0), Vec2(1)}) : uv(uv) {
    if (texture) held = std::make_shared<Held>(Held{std::move(texture)});
  }
  /// `make` runs when the sprite is first drawn and may itself draw: for pictures rendered from models.
  static Sprite Lazy(Source make);

  explicit operator bool() const { return !path.empty() || held; }
  bool operator==(const Sprite&) const = default;

  /// Under assets/; empty for a texture.
  const std::string& Path() const { return path; }
  /// None for an SVG.
  std::shared_ptr<Texture> GetTexture() const;
  Rect Uv() const { return uv; }

 private:
  struct Held {
    std::shared_ptr<Texture> texture;
    Source make;
  };

  std::string path;
  std::shared_ptr<Held> held;
  Rect uv{Vec2(0), Vec2(1)};
};

}  // namespace carbox::ui
