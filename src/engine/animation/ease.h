#pragma once

namespace carbox {

/// The shape of a movement over time: "in" starts gently, "out" ends gently.
enum class Ease {
  Linear,
  // clang-format off
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  // clang-format on
};

/// Exactly 0 at `t` = 0 and 1 at 1; back and elastic curves overshoot in between.
float Eased(Ease ease, float t);

}  // namespace carbox
