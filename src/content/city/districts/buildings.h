#pragma once

#include "content/city/city_draft.h"

namespace carbox::content {

/// A plot that is being built on. Its site is in the middle of the front, and the plot lies behind that.
struct Lot {
  CityDraft& city;
  Site site;
  float width, depth;
  std::array<bool, 4> onStreet;  ///< front, right, back, left

  Rect Area() const { return {{-width / 2, 0}, {width / 2, depth}}; }
  Outline Walls() const { return Footprint(Area().min, Area().max); }
};

/// Offices on a podium of shops, taller towards the middle of downtown.
void BuildTower(const Lot& lot);
/// A few floors of flats or offices above shops.
void BuildTownHouse(const Lot& lot);
void BuildOldShop(const Lot& lot);
void BuildFlats(const Lot& lot);
void BuildVilla(const Lot& lot);
void BuildHotel(const Lot& lot);
void BuildWarehouse(const Lot& lot);
/// A department store with its name over the front.
void BuildMall(const Lot& lot, const std::string& name);

/// Lines the streets of every block with the buildings of its district, and plants what is left.
void BuildDistricts(CityDraft& city);

}  // namespace carbox::content
