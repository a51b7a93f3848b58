#include "content/city/city.h"
#include "content/garage/fly_through.h"
#include "content/levels/level_builder.h"

namespace carbox::content {
namespace {

/// From `offset` in the axes of `place`, looking at a point that far `ahead` of it.
FlightPlan::View ViewOf(const Place& place, Vec3 offset, float ahead = 0) {
  return {place.Position() + place.Rotation() * offset, place.Position() + place.Rotation() * Vec3(0, 0.8f, ahead)};
}

/// Down towards the goal along its approach, where no building stands, and then past the waiting car.
std::vector<FlightPlan> UsualFlights(const LevelLayout& layout) {
  if (!layout.spawn || (!layout.bay && layout.checkpoints.empty())) return {};
  const Place &start = *layout.spawn, &goal = layout.bay ? *layout.bay : layout.checkpoints.front();
  const float reach = layout.bay ? 1 : 2;
  return {{1.8f, {ViewOf(goal, Vec3(-2, 10, -13) * reach), ViewOf(goal, Vec3(1.5f, 4, -8) * reach)}},
          {1.8f, {ViewOf(start, {-3.6f, 1, 5}), ViewOf(start, {-4.4f, 1.8f, -3}, 1)}}};
}

Flight Timed(const FlightPlan& plan) {
  Flight flight;
  float length = 0;
  for (const FlightPlan::View& view : plan.views) {
    if (!flight.points.empty()) length += Distance(flight.points.back().position, view.from);
    flight.points.push_back({view.from, LookRotation(view.look - view.from)});
  }
  flight.speed = std::max(length, 0.01f) / std::max(plan.seconds, 0.01f);
  return flight;
}

}  // namespace

void AddLevelIntro(GameObject& root, const LevelLayout& layout) {
  std::vector<Flight> flights;
  for (const FlightPlan& plan : layout.flyThrough ? *layout.flyThrough : UsualFlights(layout))
    flights.push_back(Timed(plan));
  if (!flights.empty()) AddFlyThrough(root, flights, kCityFarClip);
}

}  // namespace carbox::content
