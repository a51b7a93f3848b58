#pragma once

#include "engine/math/shapes.h"

namespace carbox {

/// The size of the picture, in pixels. Screen points count from the bottom left.
class Screen {
 public:
  static int Width() { return width; }
  static int Height() { return height; }
  static Vec2 Size() { return Vec2(width, height); }
  static float Aspect() { return Size().x / Size().y; }
  /// The part that no notch or rounded corner covers.
  static Rect SafeArea() { return {insets.min, Size() - insets.max}; }

  static void SetSize(int newWidth, int newHeight) {
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
  }
  static void SetSafeInsets(Vec2 leftBottom, Vec2 rightTop) { insets = {leftBottom, rightTop}; }

 private:
  static inline int width = 1280, height = 720;
  static inline Rect insets;
};

}  // namespace carbox
