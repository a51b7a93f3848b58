#pragma once

#include "engine/core/game_object.h"

namespace carbox {

/// Rides on a player's car. It remembers where the car last drove safely, and the one on the local player's car is the
/// anchor from which the world measures what is near.
class PlayerPoint : public Component {
 public:
  /// The anchor; none without a car.
  static PlayerPoint* Instance();
  /// Whether there is an anchor and `point` is nearer to it than `distence` metres.
  static bool IsIn(const GameObject& point, float distence);
  /// The same, for a point that is also ahead of the car.
  static bool IsInForward(const GameObject& point, float distence);
  static bool IsIn(Vec3 point, float distence);
  static bool IsInForward(Vec3 point, float distence);
  /// Whether something that appeared at `point` could catch the player's eye: within 150 m of the car, or within
  /// 300 m ahead of it. Traffic comes out only elsewhere.
  static bool MaySee(Vec3 point) { return IsIn(point, 150) || IsInForward(point, 300); }

  void SavePosition();
  /// Puts the car back at the saved place, if there is one, at the speed that it has.
  void ResetPosition();

  void Awake() override;
  void Start() override { StartRoutine(SaveOnceSettled()); }
  void Update() override;

 private:
  Routine SaveOnceSettled();

  Vec3 lastLocalPosition;  ///< zero while nothing is saved
  Vec3 lastLocalEulerAngles;
};

}  // namespace carbox
