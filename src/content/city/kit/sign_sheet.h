#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/render/bitmap.h"

namespace carbox {
class Texture;
}

namespace carbox::content {

/// A shop as assets/city/shops.json lists it.
struct Shop {
  std::string name;
  std::string trade;  ///< two characters, for the sign that sticks out into the street
  Color board, letters;
  bool tables = false;       ///< serves food or drink
  bool traditional = false;  ///< belongs in the old town

  void Fields(auto& field) {
    field.Required("name", name);
    field.Required("trade", trade);
    field.Required("board", board);
    field("letters", letters);
    field("tables", tables);
    field("traditional", traditional);
  }
};

/// The one picture that holds all lettering, painted as it is asked for. What is transparent in it shines at night.
class SignSheet {
 public:
  SignSheet();

  /// A shop's ground floor with its name above the windows, twice as wide as high.
  Rect ShopFront(const Shop& shop);
  /// A board four times as wide as high.
  Rect Board(const std::string& text, Color board, Color letters = kWhite);
  /// A board twice as high as wide, with two characters one above the other.
  Rect Upright(const std::string& text, Color board, Color letters = kWhite);
  /// A poster twice as wide as high.
  Rect Poster(const std::string& headline, const std::string& line, Color color);

  const Bitmap& Picture() const { return sheet; }
  /// The sheet painted afresh from what was placed on it: the same picture.
  Bitmap Repainted() const { return Painted(signs); }
  /// The finished sheet as a texture that keeps no copy of its 8 MB once they are on the GPU.
  std::shared_ptr<Texture> ToTexture() &&;

 private:
  struct Shelf {
    int top, height, used;
  };
  /// One picture on the sheet, and how to paint it again.
  struct Sign {
    int x, y, width, height;
    std::function<void(Bitmap&)> paint;
  };

  static Bitmap Blank();
  static Bitmap Painted(const std::vector<Sign>& signs);
  /// The UVs of the picture of that name; `paint` is only called for a new one.
  Rect Place(const std::string& name, int width, int height, std::function<void(Bitmap&)> paint);

  Bitmap sheet;
  std::vector<Sign> signs;
  std::vector<Shelf> shelves;
  std::map<std::string, Rect> placed;
};

}  // namespace carbox::content
