#pragma once

#include <map>
#include <memory>
#include <string>

#include "content/cars/body/cockpit.h"
#include "content/cars/car_geometry.h"
#include "content/cars/piece_meshes.h"

namespace carbox::content {

/// The meshes of one model, each made on first use and kept for the run.
class CarKit {
 public:
  using Hull = std::shared_ptr<const MeshData>;

  struct Lamp {
    Surface surface;
    std::shared_ptr<Mesh> mesh;
  };
  struct Body {
    PieceMeshes outside, interior, engine, steeringWheel, needle;
    std::vector<Lamp> lamps;
    std::vector<Hull> hulls;
  };
  struct Panel {
    std::string name;
    CarArea area;
    Vec3 center;
    PieceMeshes meshes;
    Hull hull;
    Hinge hinge;
  };
  struct Part {
    PieceMeshes fixed;
    std::vector<Panel> panels;
    DetailLevels wheel;  ///< of a hub, tyre or caliper, which has nothing else
    Surface wheelSurface = Surface::Metal;
  };

  static CarKit& Of(std::string_view carId);
  explicit CarKit(const CarDescription& description);

  const Body& BodyMeshes();
  const Part& PartMeshes(std::string_view category, std::string_view variant);

  const Shell shell;
  const CockpitLayout cockpit;
  const Bounds bounds;  ///< of the skin, down to the ground
  const CarLook look;

 private:
  std::unique_ptr<Body> body;
  std::map<std::string, Part> parts;
};

}  // namespace carbox::content
