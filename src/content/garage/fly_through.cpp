/*
 * Builds a MovieCamera object under the level, with a controller, its camera and a path per
 * flight, and a separate canvas for the black cover. Paths are added in the order of the flights,
 * and points in the order of each flight's poses.
 */
#include "content/garage/fly_through.h"

#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "vehicle/camera/movie_camera.h"

namespace carbox::content {

void AddFlyThrough(GameObject& level, const std::vector<Flight>& flights, float farClip) {
  GameObject& root = level.AddChild("MovieCamera");
  auto& movie = root.Add<MovieCameraController>();
  movie.movieCamera = root.AddChild("Camera");
  auto& camera = movie.movieCamera->Add<Camera>();
  camera.depth = 1;
  camera.farClip = farClip;

  for (const Flight& flight : flights) {
    GameObject& path = root.AddChild("Path");
    for (const Pose& point : flight.points) path.AddChild("Point", point.position, point.rotation);
    path.Add<MovieCameraPathUnit>().speed = flight.speed;
  }

  // Beside the fly-through, which switches itself off at the blackest moment: the last dip still fades out.
  GameObject& canvas = level.AddChild("MovieCameraCanvas");
  ui::AddCanvas(canvas, 5).keepToSafeArea = false;
  movie.movieCameraCanvas = canvas.Add<MovieCameraCanvas>();
  // Fully transparent at first, so the level is visible until something raises the bound cover's
  // opacity.
  ui::Box().Background(kBlack).PassThrough().Opacity(0).Bind(movie.movieCameraCanvas->blackCover).Build(canvas);
}

}  // namespace carbox::content
