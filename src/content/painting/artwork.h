#pragma once

#include <string>
#include <vector>

#include "engine/render/bitmap.h"

namespace carbox::content {

/// A line of text on a decal. Lengths are in a square 200 across, from its top left, as in the decals' SVG files.
struct ArtworkText {
  std::string text;
  Vec2 at{100, 100};  ///< its centre
  float size = 40;
  Color color = kWhite;
  float slant = 0;  ///< how far it leans to the right for each unit of height
  float outline = 0;
  Color outlineColor = kBlack;

  void Fields(auto& field) {
    field.Required("text", text);
    field("at", at);
    field("size", size);
    field("color", color);
    field("slant", slant);
    field("outline", outline);
    field("outlineColor", outlineColor);
  }
};

/// A wrap, decal or sticker as assets/painting/ lists it: an SVG picture, lettering over it, or both.
struct Artwork {
  std::string id;
  int price = 0;
  std::string picture;  ///< under assets/painting/
  std::vector<ArtworkText> lettering;

  void Fields(auto& field) {
    field.Required("id", id);
    field("price", price);
    field("picture", picture);
    field("lettering", lettering);
  }

  bool IsEmpty() const { return picture.empty() && lettering.empty(); }
  std::string PicturePath() const { return "painting/" + picture; }
  Bitmap Draw(int width, int height) const;
};

}  // namespace carbox::content
