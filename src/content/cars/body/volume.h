#pragma once

#include <functional>
#include <vector>

#include "content/cars/body/sheet.h"
#include "content/cars/car_description.h"

namespace carbox::content {

/// The right half of a rounded block: a wall around a plan, which turns over a shoulder into the top.
class Volume {
 public:
  struct Options {
    float spacing = 0.15f;  ///< between the lines of the mesh along the car
    int endColumns = 6;     ///< faces across half an end, up to its corner
    bool coarse = false;    ///< fewer faces in the corners and the shoulder
    const Volume* standsOn = nullptr;
    std::function<float(float z, float y)> flare;  ///< widens the flank
  };

  Volume(const VolumeDescription& description, Options options);

  /// The height of the top over a point of the plan.
  float TopAt(float x, float z) const;
  /// The line around the wall where the mesh has its `row`, from the middle of the nose to the middle of the tail.
  Path Ring(size_t row) const;
  /// The same at a height above the ground, as far as the wall reaches it.
  Path RingAt(float y) const;
  /// The line up the wall where the flank begins behind the front corner, as (z, height 0..1).
  Outline FrontPillar() const;
  /// The faces are tagged with `volume`, and have their place in the paint atlas.
  Sheet ToSheet(int volume) const;

 private:
  struct Station {
    Vec2 plan;    ///< (share of the half width, z)
    float flank;  ///< 1 on the flank, 0 on the ends
  };
  using Column = std::vector<SheetVertex>;

  void LayOutPlan();
  Vec2 PlanAt(const Station& station, float height, float shoulder) const;
  Column Raise(const Station& station) const;
  void Unfold();
  SheetVertex TopVertex(size_t across, size_t along) const;

  const VolumeDescription& shape;
  Options options;
  Profile halfWidth, bottom, top, edge, crown, section, frontInset, rearInset;
  std::vector<Station> stations;
  std::vector<Column> columns;
  size_t topColumns = 0;  ///< the station where the front end of the top meets its side
};

}  // namespace carbox::content
