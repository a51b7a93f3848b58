#pragma once

#include "engine/math/color.h"
#include "vehicle/catalogue/catalogue_assets.h"

namespace carbox {

struct WrapCategory : DescriptionScriptableData {};

/// A pattern that covers a whole body.
struct WrapData : BaseScriptableData {
  std::shared_ptr<WrapCategory> category;
  ui::Sprite image;
  AssetLink textureAsset;
  int price = 0;

  std::shared_ptr<Texture> GetTexture() const;
  /// The wrap without a picture stands for bare paint.
  bool IsNone() const { return !image; }
};

struct DecalCategoryData : DescriptionScriptableData {
  ui::Sprite icon;
};

/// A decal or a sticker.
struct DecalData : BaseScriptableData {
  ui::Sprite image;
  AssetLink textureAsset;
  std::shared_ptr<DecalCategoryData> category;
  int price = 0;

  std::shared_ptr<Texture> GetTexture() const;
};

/// One stored layer: a decal and the projector that puts it on the car.
struct DecalStoreRowData {
  std::string decalId;  ///< among the catalogue's decals, or else its stickers
  Vec3 position;        ///< car space
  Quat rotation{0, 0, 0, 0};
  Vec3 cameraTargetPosition;  ///< car space
  Quat cameraRotation{0, 0, 0, 0};
  Color color = kClear;
  float degree = 0;  ///< roll
  float decalSize = 1;
  bool flip = false;    ///< drawn mirrored
  bool mirror = false;  ///< also painted on the other flank

  void Fields(auto& field) {
    field("decalId", decalId);
    field("position", position);
    field("rotation", rotation);
    field("cameraTargetPosition", cameraTargetPosition);
    field("cameraRotation", cameraRotation);
    field("color", color);
    field("degree", degree);
    field("decalSize", decalSize);
    field("flip", flip);
    field("mirror", mirror);
  }
  bool operator==(const DecalStoreRowData&) const = default;
};

/// A car's stored layers, in paint order.
struct DecalStoreData {
  std::vector<DecalStoreRowData> rowDatas;

  void Fields(auto& field) { field("rowDatas", rowDatas); }
  bool operator==(const DecalStoreData&) const = default;
};

}  // namespace carbox
