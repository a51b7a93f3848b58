#pragma once

#include <string_view>

#include "engine/core/game_object.h"
#include "foundation/utility/layer_enum.h"

/// How traffic objects know one another: by the tag on the root of each, and by the layers that their rays see.
namespace carbox::traffic {

inline constexpr std::string_view kCarTag = "Car", kPlayerTag = "Player", kPeopleTag = "People",
                                  kCrossingTag = "PeopleSemaphore", kRiderTag = "Bcycle",
                                  kLaneTriggerTag = "TrafficTrigger";

/// Where each kind of traffic object lives.
inline constexpr int kCarLayer = LayerEnum::TrafficCar;
inline constexpr int kPeopleLayer = LayerEnum::people;
inline constexpr int kRiderLayer = LayerEnum::car;
/// Pedestrian crossings, which cars and riders see with their rays.
inline constexpr int kCrossingLayer = LayerEnum::B;
/// The box over a signalled junction, which only the long look-ahead ray sees.
inline constexpr int kJunctionLayer = LayerEnum::semaphore;

/// What a traffic car's rays meet: other traffic, the player's car, people and crossings.
inline constexpr LayerMask kCarRayMask =
    LayerEnum::Bits({kCarLayer, LayerEnum::DrivenCar, kPeopleLayer, kCrossingLayer});
/// What a pedestrian looks out for.
inline constexpr LayerMask kPeopleViewMask =
    LayerEnum::Bits({kPeopleLayer, kCarLayer, LayerEnum::DrivenCar, kCrossingLayer});

/// The nearest object at or above `object` that carries a tag, or none.
inline GameObject* Tagged(GameObject& object) {
  for (GameObject* each = &object; each; each = each->Parent())
    if (!each->Tag().empty()) return each;
  return nullptr;
}
inline bool HasTag(GameObject* object, std::string_view tag) { return object && object->Tag() == tag; }

}  // namespace carbox::traffic

namespace carbox {
/// How many of a list of components are out and about; pooled ones wait inactive.
template <class T>
int CountActive(const std::vector<Ref<T>>& all) {
  int count = 0;
  for (const auto& each : all) count += each && each->IsActiveAndEnabled();
  return count;
}
}  // namespace carbox
