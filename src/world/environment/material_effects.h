#pragma once

#include <memory>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/game_object.h"

namespace carbox {

class Material;

/// Lets one glowing material of its object's renderer drift from colour to colour.
class MaterialEmissionColorChange : public Component {
 public:
  int materialID = 0;    ///< the renderer's slot
  float changeTime = 3;  ///< s of real time from one colour to the next
  float intensity = 2;   ///< the colours are brightened by 2 to this power
  bool isRandom = false;
  std::vector<Color> colors;

  void GetMaterial();
  /// For authoring: appends white.
  void AddCurrentColor() { colors.push_back(kWhite); }

  void Awake() override { GetMaterial(); }
  void Update() override;

 private:
  std::shared_ptr<Material> material;  ///< none when nothing glows
  Color targetColor, currentColor;
  Tween colorTweener;
  int currentID = 0;
};

/// Scrolls the texture of its object's renderer.
class UVMove : public Component {
 public:
  Vec2 moveSpeed;  ///< repeats of the texture a second
  Vec2 defaultOffect;

  void Awake() override;
  void Update() override;

 private:
  std::shared_ptr<Material> material;
};

}  // namespace carbox
