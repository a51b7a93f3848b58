#pragma once

#include <array>
#include <string>

#include "engine/animation/animator.h"
#include "engine/math/color.h"

namespace carbox::content {

/// How one person looks. All figures share one build and one skeleton.
struct FigureLook {
  std::string id;
  Color skin, hair, shirt, trousers, shoes;
  std::string hairStyle = "short";      ///< "short", "long" or "cap"
  Color accent = Color::Hex(0xFF9A1F);  ///< of a cap
};

/// The joints of a standing figure, relative to its hip joint, which is `kHipHeight` above its soles.
inline constexpr float kHipHeight = 0.95f;

using FigureBones = std::array<Ref<GameObject>, static_cast<size_t>(HumanBone::Count)>;

/// Builds the skeleton under `root`, whose origin is the hip joint; each bone carries its piece of the body. The
/// pieces of each look are made once.
FigureBones BuildFigure(GameObject& root, const FigureLook& look);

}  // namespace carbox::content
