#pragma once

#include <memory>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace carbox {
class Texture;
}

namespace carbox::ui {

/// A map seen from above that follows a target: small in a corner of the screen, or full-screen. It draws a picture
/// of the ground and places an icon over each thing that it is told to mark; the target is an arrow at its heading.
class MiniMap : public Graphic {
 public:
  /// A thing marked on the map. `marker` is the interface object that the map keeps over it.
  struct Icon {
    Ref<GameObject> target;
    Sprite sprite;
    Color color = kWhite;
    float size = 28;  ///< canvas units at a multiplier of 1
    Ref<GameObject> marker;
  };

  Ref<GameObject> target;              ///< followed; none leaves the map where it was
  std::shared_ptr<Texture> picture;    ///< of the ground between `worldMin` and `worldMax`
  Vec2 worldMin{-500}, worldMax{500};  ///< (x, z) in metres
  float viewSize = 320;                ///< metres across the small map
  Vec2 fullScreenMapSize{1080};        ///< canvas units
  Vec3 fullScreenMapPosition;          ///< from the middle of the parent
  float iconSizeMultiplier = 1;
  Color frameColor{1, 1, 1, 0.85f};

  bool IsFullScreen() const { return fullScreen; }
  /// Switches between the small and the full-screen form.
  void ToggleSize();
  /// Adds an icon over `thing`; its marker is made at once, for a caller to give it behaviour.
  GameObject& AddIcon(GameObject& thing, Sprite sprite, Color color = kWhite, float size = 28);
  const std::vector<Icon>& Icons() const { return icons; }
  /// Where on the map, in its local space, a point of the world lies.
  Vec2 MapPoint(Vec3 world) const;

  void Paint(Painter& painter) override;
  void LateUpdate() override;

 private:
  /// The part of the world that the map shows now.
  Rect WorldView() const;

  std::vector<Icon> icons;
  bool fullScreen = false;
  struct Placement {
    Vec2 anchorMin, anchorMax, pivot, position, size;
  } small;
  Vec3 lastTarget{0};
  float heading = 0;
};

}  // namespace carbox::ui
