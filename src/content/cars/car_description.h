#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/cars/car_models.h"
#include "engine/geometry/outline.h"

namespace carbox {
class Json;
}

/// What a file in assets/cars/ says about a car. Lengths are metres in the car's space, and only the right half is
/// described. docs/adding-content.md shows how the numbers fit together.
namespace carbox::content {

/// One end of a volume, seen from above and from the side.
struct VolumeEnd {
  float z = 0;         ///< its furthest point
  float bow = 0.1f;    ///< how far the corners lie behind the middle
  Vec2 corner{0.2f};   ///< how far the rounding of a corner reaches across and along the car
  Outline inset;       ///< (height 0..1, how far the face lies back there)
  float shoulder = 0;  ///< how far its rounding into the top reaches over the top
};

/// A soft bulge or hollow whose height is the product of two profiles.
struct Swell {
  Outline along;   ///< (z, metres)
  Outline across;  ///< (x on the top or y on a flank, factor)
};

/// A rounded block: the body below the windows, or the cabin on it.
struct VolumeDescription {
  VolumeEnd front, rear;
  Outline halfWidth;                                            ///< (z, x)
  Outline bottom;                                               ///< (z, y); a cabin stands on the body instead
  Outline top;                                                  ///< (z, y) along the centre line
  Outline edge;                                                 ///< (z, y) where the flank meets the top
  Outline crown{{0, 0}, {0.3f, 0.08f}, {0.7f, 0.48f}, {1, 1}};  ///< (x 0..1, 0 at the height of `top`, 1 of `edge`)
  /// (height 0..1, inset) of the flank. Each key is a line of the mesh, so two close ones make a crease, and the
  /// rounding into the top starts at the last but one.
  Outline section;
  float shoulder = 0.08f;  ///< how far that rounding reaches over the top
  std::vector<Swell> flankSwells, topSwells;
};

/// A lamp, grille, vent, handle or stripe: a shape drawn on the body from one direction.
struct Feature {
  std::string view;  ///< "front", "rear" (x, y), "side" (z, y), "top" (x, z), "frontCorner" or "rearCorner"
  std::string finish = "black";
  Outline outline;       ///< its shape is this polygon,
  float round = 0;       ///< with corners of this radius,
  Vec3 circle{0};        ///< or this centre and radius,
  Outline line;          ///< or this line
  float width = 0.012f;  ///< of this width
  int count = 1;         ///< copies,
  Vec2 step{0};          ///< each this much further
  float depth = 0;       ///< sunk into the body by this much; when negative, standing out
  std::string bezel;     ///< the finish of a frame around it, if any
  float bezelWidth = 0.014f;
  float pod = 0;                 ///< makes a circle a barrel of this length with a rim: a round lamp or a tail pipe
  std::vector<Feature> details;  ///< drawn on it from the same direction, and trimmed to it
};

struct WheelsDescription {
  float wheelbase = 2.6f;
  float radius = 0.34f;
  float width = 0.24f;
  float archGap = 0.035f;  ///< between tyre and arch
  float archLip = 0.035f;  ///< the width of the band around an arch
  std::string archFinish = "paint";
  float flare = 0.03f;  ///< how far the wings swell around the arches
};

struct GlazingDescription {
  /// Where the side windows end, front to back, as z at their bottom and at their top. Pillars stand between them.
  Outline sideWindows;
  float round = 0.06f;
  std::string frame = "carbon";  ///< the finish around the side windows
  std::string roof = "paint";
  Vec2 rearWindow{0.12f, 0.84f};  ///< its bottom and top, as heights 0..1 of the cabin
  float rearWindowWidth = 0.8f;   ///< as a share of the cabin's
};

/// Where the skin is cut into panels.
struct PanelsDescription {
  Vec2 frontBumper{0.5f}, rearBumper{0.5f};  ///< the height of the upper edge at the wheel arch and at the end
  float sill = 0.3f;                         ///< the upper edge of the skirts
  std::vector<Outline> doors;                ///< side views, front door first, reaching above the body
  Outline bonnet, boot;                      ///< top views; the bumpers stay whole below them
  float bootSill = 0;                        ///< the lower edge of the boot lid, where that is above the bumper
  bool tailgate = false;                     ///< the boot lid takes the rear window with it
  bool chromeBumpers = false;
  std::string cladding;  ///< the finish of the skirts when they are not painted
};

struct CabinFittings {
  Vec3 seat{0.36f, 0.42f, -0.2f};  ///< the passenger's hip joint
  float recline = 22;              ///< degrees
  bool rearSeats = true;
  Color upholstery = Color::Gray(0.3f);
};

struct CarDescription : CarModelInfo {
  WheelsDescription wheels;
  VolumeDescription body, cabin;
  GlazingDescription glazing;
  PanelsDescription panels;
  std::vector<Feature> features;
  CabinFittings interior;
  Vec2 plateHeights{0.4f, 0.6f};                    ///< front and rear
  Vec2 spoiler{0};                                  ///< z and half width of the edge that carries a spoiler
  std::map<std::string, std::string> factoryParts;  ///< the variant by category, where it is not the plainest

  bool IsOffRoader() const { return type == "SUV"; }
  float AxleZ(int axle) const { return (axle == 0 ? 0.5f : -0.5f) * wheels.wheelbase; }
};

/// Throws a DataError that names the field at fault.
CarDescription ReadCarDescription(std::string id, const Json& json);
/// Loads a description on first use. Throws for an id that is not in the index.
const CarDescription& DescriptionOf(std::string_view carId);

}  // namespace carbox::content
