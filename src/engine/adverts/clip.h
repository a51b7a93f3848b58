#pragma once

#include <optional>

#include "engine/core/json.h"

namespace carbox::adverts {

/// A short cartoon with a tip: pictures that move over a backdrop. The clips are in assets/adverts/clips.json.
struct Clip {
  /// Positions are canvas units from the middle of a stage of this size.
  static constexpr Vec2 kStageSize{1680, 700};
  static constexpr float kSeconds = 5;

  struct Pose {
    Vec2 position;
    float angle = 0;  ///< degrees, counter-clockwise
    float scale = 1;
  };

  struct Actor {
    /// Eases through the keys without overshooting, and rests at the first and the last.
    Pose At(float time) const;

    std::string sprite;
    Color color;
    Vec2 size;
    std::vector<std::array<float, 5>> keys;  ///< time, x, y, angle, scale
    std::optional<Vec2> skid;                ///< from when to when it leaves tyre marks and smoke

    void Fields(auto& field) {
      field.Required("sprite", sprite);
      field("color", color);
      field.Required("size", size);
      field.Required("keys", keys);
      field("skid", skid);
    }
  };

  /// `number` wraps round.
  static const Clip& Numbered(int number);

  std::string title, tip, icon, backdrop;
  std::vector<Actor> actors;

  void Fields(auto& field) {
    field.Required("title", title);
    field.Required("tip", tip);
    field.Required("icon", icon);
    field.Required("backdrop", backdrop);
    field("actors", actors);
  }
};

}  // namespace carbox::adverts
