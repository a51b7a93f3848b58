#pragma once

#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "world/traffic/car_ai_controller.h"

namespace carbox::content {

/// What a designer tunes about the city's traffic: assets/traffic/traffic.json.
struct TrafficTuning {
  struct Cars {
    float density = 0.05f, highWayDensity = 0.035f;
    int maxCars = 60;
    float createDistance = 500,
          removeDistance = 600;  ///< m from a street's district at which its traffic comes and goes
    std::vector<std::string> models, paints;

    void Fields(auto& field) {
      field("density", density);
      field("createDistance", createDistance);
      field("removeDistance", removeDistance);
      field("highWayDensity", highWayDensity);
      field("maxCars", maxCars);
      field.Required("models", models);
      field.Required("paints", paints);
    }
  };
  struct People {
    float density = 0.012f;
    int maxPeople = 60;
    float walkSpeed = 1.25f, runSpeed = 3;             ///< m/s
    float createDistance = 250, removeDistance = 300;  ///< m

    void Fields(auto& field) {
      field("density", density);
      field("maxPeople", maxPeople);
      field("walkSpeed", walkSpeed);
      field("runSpeed", runSpeed);
      field("createDistance", createDistance);
      field("removeDistance", removeDistance);
    }
  };
  struct Lights {
    float greenTime = 18, yellowTime = 3, redTime = 2;  ///< s

    void Fields(auto& field) {
      field("greenTime", greenTime);
      field("yellowTime", yellowTime);
      field("redTime", redTime);
    }
  };

  std::vector<std::string> levelTypes;  ///< the kinds of level whose streets have traffic
  Cars cars;
  People people;
  Lights lights;

  void Fields(auto& field) {
    field("levelTypes", levelTypes);
    field.Required("cars", cars);
    field("people", people);
    field("lights", lights);
  }
};

const TrafficTuning& Tuning();
std::vector<Prefab> TrafficCarTemplates();
std::vector<Prefab> PeopleTemplates();
std::vector<Prefab> StandingPeopleTemplates();
std::vector<Prefab> RiderTemplates();
/// Buses and trucks, for the bus and truck lists.
std::vector<Prefab> HeavyVehicleTemplates(NPCCarType type);

}  // namespace carbox::content
