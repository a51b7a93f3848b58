#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace carbox::content {

/// A spot in the city: `{"at": [x, z], "yaw": 90}`. It lies on the ground unless it has a height "y".
struct Place {
  Vec2 at;
  float yaw = 0;  ///< degrees; 0 faces +Z
  std::optional<float> y;

  Vec3 Position() const;
  Quat Rotation() const { return Euler(0, yaw, 0); }

  void Fields(auto& field) {
    field.Required("at", at);
    field("yaw", yaw);
    field("y", y);
  }
};

/// A checkpoint, passed in the direction of its yaw.
struct GatePlace : Place {
  float width = 12;  ///< m

  void Fields(auto& field) {
    Place::Fields(field);
    field("width", width);
  }
};

/// One flight of the opening fly-through.
struct FlightPlan {
  struct View {
    Vec3 from, look;  ///< where the camera is, and the point that it looks at

    void Fields(auto& field) {
      field.Required("from", from);
      field.Required("look", look);
    }
  };

  float seconds = 2;
  std::vector<View> views;

  void Fields(auto& field) {
    field("seconds", seconds);
    field.Required("views", views);
  }
};

/// What a level's file puts into the scene. The same file holds its LevelData, and what AddProps reads.
struct LevelLayout {
  std::optional<Place> spawn;
  std::vector<Place> spawns;  ///< for an online room
  /// Where an air drop may come down; the last is a spare. They become the level's last child.
  std::vector<Place> dropPoints;
  std::optional<Place> bay;
  std::vector<GatePlace> checkpoints;
  std::vector<Place> keys;  ///< their order numbers them in the save: add new ones last
  /// None makes a level with a bay or checkpoints open on its goal and then swoop down to the car.
  std::optional<std::vector<FlightPlan>> flyThrough;
  Json config;  ///< the fields of a GameConfigController, if the level needs one

  void Fields(auto& field) {
    field("spawn", spawn);
    field("spawns", spawns);
    field("dropPoints", dropPoints);
    field("bay", bay);
    field("checkpoints", checkpoints);
    field("keys", keys);
    field("flyThrough", flyThrough);
    field("config", config);
  }
};

}  // namespace carbox::content
