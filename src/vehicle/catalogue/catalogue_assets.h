#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/ui/sprite.h"
#include "vehicle/catalogue/asset_link.h"

namespace carbox {

class Material;

/// A table of catalogue assets.
template <class T>
using Assets = std::vector<std::shared_ptr<T>>;

/// A catalogue asset. Assets point at each other directly; stored and sent records name them by `ID`.
struct BaseScriptableData {
  std::string name;

  const std::string& ID() const { return name; }
};

/// A catalogue asset that lists show by a name for the player.
struct DescriptionScriptableData : BaseScriptableData {
  std::string descriptionName;
};

/// A row or stored record with an identity.
struct BaseData {
  std::string id;
};

struct DescriptionData : BaseData {
  std::string descriptionName;
};

/// The first of `rows` with that id, or none.
auto* FindRow(auto& rows, std::string_view id) {
  const auto found = std::find_if(rows.begin(), rows.end(), [&](const BaseData& row) { return row.id == id; });
  return found == rows.end() ? nullptr : &*found;
}

/// A kind of part; its `ID` names blueprint rows.
struct ItemCategory : DescriptionScriptableData {};

/// One part that can be mounted on a car.
struct ItemEntity : DescriptionScriptableData {
  ui::Sprite icon;
  std::shared_ptr<ItemCategory> category;
  AssetLink assetLink;  ///< its object template; an item that stands for "no part" loads nothing
  int price = 0;

  /// A new copy of the part, or none.
  GameObject* GetPrefab() const {
    const auto prefab = assetLink.Asset<Prefab>();
    return prefab ? &Instantiate(*prefab) : nullptr;
  }
};

struct ItemModifiedRangeData : BaseScriptableData {
  std::shared_ptr<ItemCategory> category;
  Assets<ItemEntity> items;
};

/// A paint finish.
struct MaterialData : DescriptionScriptableData {
  ui::Sprite icon;
  std::shared_ptr<Material> material;
  std::vector<std::string> colorSlots{"_MainColor"};  ///< the colour properties of `material` that the player sets
  int price = 0;
};

}  // namespace carbox
