#pragma once

#include <utility>

namespace carbox::gpu {

/// Owns one GL object. It reads as empty once its context is gone, so that its owner simply uploads again.
class Handle {
 public:
  enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

  Handle() = default;
  /// Makes the object, and an offscreen context first when there is none.
  explicit Handle(Kind kind);
  Handle(Handle&& other) noexcept { Swap(other); }
  Handle& operator=(Handle&& other) noexcept {
    Swap(other);
    return *this;
  }
  ~Handle();

  explicit operator bool() const;
  unsigned Name() const { return name; }

 private:
  void Swap(Handle& other) {
    std::swap(kind, other.kind);
    std::swap(name, other.name);
    std::swap(generation, other.generation);
  }

  Kind kind = Kind::Texture;
  unsigned name = 0;
  int generation = 0;
};

}  // namespace carbox::gpu
