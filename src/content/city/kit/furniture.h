#pragma once

#include "content/city/kit/site.h"

/// The small things of a street. Each faces the road with its front (-z).
namespace carbox::content {

/// A mast whose arm reaches `arm` metres over the road; a `twin` has a second arm to the back.
void BuildStreetLamp(const Site& site, float arm, bool twin = false);
/// A short post with a lantern, for parks and the old town.
void BuildLanternPost(const Site& site, Color lantern);
void BuildFloodlight(const Site& site);
void BuildBench(const Site& site);
void BuildBins(const Site& site);
void BuildHydrant(const Site& site);
void BuildPlanter(const Site& site, Color flowers);
void BuildBusStop(const Site& site, const Rect& poster);
/// A picture of the sign sheet on both sides of an upright rectangle.
void HangSign(const Site& site, Vec2 min, Vec2 max, const Rect& picture, float thickness = 0.06f);
/// A round paper lantern.
void HangLantern(const Site& site, Vec3 centre, float radius);
/// A solid railing along a line in the site's axes.
void BuildRailing(const Site& site, const Polyline& line, Color color);

}  // namespace carbox::content
