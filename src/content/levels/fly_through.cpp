#include "content/city/city.h"
#include "content/levels/level_builder.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "vehicle/camera/movie_camera.h"

namespace carbox::content {
namespace {

constexpr int kCoverOrder = 20;

/// From `offset` in the axes of `place`, looking at a point that far `ahead` of it.
Flight::View ViewOf(const Place& place, Vec3 offset, float ahead = 0) {
  return {place.Position() + place.Rotation() * offset, place.Position() + place.Rotation() * Vec3(0, 0.8f, ahead)};
}

/// The goal from above, then down along the car to where the drive camera takes over. It keeps over the middle of the
/// way, where no building stands.
std::vector<Flight> UsualFlights(const LevelLayout& layout) {
  if (!layout.spawn || (!layout.bay && layout.checkpoints.empty())) return {};
  const Place &start = *layout.spawn, &goal = layout.bay ? *layout.bay : layout.checkpoints.front();
  const float reach = layout.bay ? 1 : 2;
  return {{1.8f, {ViewOf(goal, Vec3(-2, 10, -13) * reach), ViewOf(goal, Vec3(1.5f, 4, -8) * reach)}},
          {1.8f, {ViewOf(start, {-3.6f, 1, 5}), ViewOf(start, {-4.4f, 1.8f, -3}, 1)}}};
}

void AddFlight(GameObject& movie, const Flight& flight) {
  GameObject& path = movie.AddChild("Path");
  float length = 0;
  for (const Flight::View& view : flight.views) {
    if (const GameObject* last = path.Child(path.ChildCount() - 1)) length += Distance(last->LocalPosition(), view.from);
    path.AddChild("Point", view.from, LookRotation(view.look - view.from));
  }
  path.Add<MovieCameraPathUnit>().speed = std::max(length, 0.01f) / std::max(flight.seconds, 0.01f);
}

}  // namespace

void AddFlyThrough(GameObject& root, const LevelLayout& layout) {
  const std::vector<Flight> flights = layout.flyThrough ? *layout.flyThrough : UsualFlights(layout);
  if (flights.empty()) return;
  GameObject& movie = root.AddChild("MovieCamera");
  auto& controller = movie.Add<MovieCameraController>();
  for (const Flight& flight : flights) AddFlight(movie, flight);

  controller.movieCamera = movie.AddChild("Camera");
  auto& camera = controller.movieCamera->Add<Camera>();
  camera.fieldOfView = 50;
  camera.farClip = kCityFarClip;
  camera.depth = 1;

  // Beside the fly-through, not under it: the last dip to black ends after that has switched itself off.
  GameObject& cover = root.AddChild("MovieCameraCanvas");
  ui::AddCanvas(cover, kCoverOrder).keepToSafeArea = false;
  controller.movieCameraCanvas = cover.Add<MovieCameraCanvas>();
  ui::Box().Background(kBlack).Opacity(0).PassThrough().Bind(controller.movieCameraCanvas->blackCover).Build(cover);
}

}  // namespace carbox::content
