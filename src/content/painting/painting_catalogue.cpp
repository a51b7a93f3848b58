/*
 * Turns the JSON files under painting/ into rows of the database: finishes first, then wraps,
 * decals and stickers through one template, and the palette last. The same set of claimed ids is
 * handed to the reader of finishes and to the three artwork reads. Artworks become lazy textures
 * whose drawing functions hold their own copies, so they do not depend on the parsed JSON staying
 * alive.
 */
#include "content/painting/painting_catalogue.h"

#include <set>

#include "content/painting/artwork.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/geometry/shapes.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "vehicle/catalogue/database.h"

namespace carbox::content {
namespace {

constexpr int kIconSize = 192;
constexpr int kDecalSize = 512;
constexpr int kWrapWidth = 1536, kWrapHeight = 1024;
constexpr Color kSampleColor = Color::Hex(0xD81E24);
constexpr Color kUnderWraps = Color::Hex(0x4A5568);

/// The unlock flags are stored by id alone, so no two items of any kind may share one.
class Ids {
 public:
  std::string Claim(const Json& entry) {
    auto id = entry["id"].As<std::string>();
    if (!taken.insert(id).second) entry["id"].Fail("is the id of another item");
    return id;
  }

 private:
  std::set<std::string> taken;
};

std::shared_ptr<MaterialData> ReadFinish(const Json& entry, Ids& ids) {
  const PaintFinish finish{.clearCoat = entry["clearCoat"].Or(1.f),
                           .roughness = entry["roughness"].Or(0.f),
                           .metallic = entry["metallic"].Or(0.f),
                           .pearl = entry["pearl"].Or(0.f),
                           .chrome = entry["chrome"].Or(0.f),
                           .carbon = entry["carbon"].Or(0.f)};
  auto data = std::make_shared<MaterialData>();
  data->name = ids.Claim(entry);
  data->descriptionName = entry["name"].As<std::string>();
  data->price = entry["price"].Or(0);
  data->material = Material::CarPaint(kSampleColor, finish);
  // Captures the material and not data: if the icon keeps this function, a captured data would own
  // itself through its icon.
  const auto ball = [paint = data->material](GameObject& root) {
    root.Add<MeshRenderer>(Mesh::Create(SphereMesh(0.2f, 40)), paint);
  };
  data->icon = PictureOf(ball, {.width = kIconSize, .height = kIconSize, .fill = 0.84f});
  return data;
}

TexturePtr TextureOf(const Artwork& art, int width, int height) {
  // The capture by value copies the artwork behind the reference, which is a loop variable in
  // ReadArtworks and gone by the time the texture is drawn.
  return Texture::Lazy(
      width, height, [=] { return art.Draw(width, height); }, Sampling::Clamped());
}

AssetLink Provide(const Artwork& art, int width, int height) {
  const std::string path = "Painting/" + art.id;
  Resources::Provide<Texture>(path, [=] { return TextureOf(art, width, height); });
  return AssetLink(path);
}

void Fill(DecalData& decal, const Artwork& art) {
  decal.image = TextureOf(art, kIconSize, kIconSize);
  decal.textureAsset = Provide(art, kDecalSize, kDecalSize);
}

// An empty artwork leaves image and textureAsset as they were constructed, so such a wrap has no
// picture.
void Fill(WrapData& wrap, const Artwork& art) {
  if (art.IsEmpty()) return;
  const auto swatch = [art] {
    Bitmap bitmap(kIconSize, kIconSize, kUnderWraps);
    // Draws the wrap at 288 x 192, the 3:2 shape of the full 1536 x 1024 texture, and shifts it by
    // -48, so the square icon shows the middle and loses 48 pixels on either side.
    bitmap.Draw(art.Draw(kIconSize * 3 / 2, kIconSize), -kIconSize / 4, 0);
    return bitmap;
  };
  wrap.image = Texture::Lazy(kIconSize, kIconSize, swatch, Sampling::Clamped());
  wrap.textureAsset = Provide(art, kWrapWidth, kWrapHeight);
}

template <class Category, class Item>
void ReadArtworks(std::string_view file, Ids& ids, Assets<Category>& categories, Assets<Item>& items) {
  for (const Json& group : Json::LoadAsset(file).Items()) {
    const auto category = categories.emplace_back(std::make_shared<Category>());
    category->name = ids.Claim(group);
    category->descriptionName = group["name"].As<std::string>();
    for (const Json& entry : group["items"].Items()) {
      const auto art = entry.As<Artwork>();
      // Checked while loading because drawing is lazy: a missing picture would otherwise surface
      // only once the item is shown.
      if (!art.picture.empty() && !Files::AssetExists(art.PicturePath())) entry["picture"].Fail("names no file");
      // The reference is to the shared object, not to the vector's slot, so it holds when the
      // vector grows.
      Item& item = *items.emplace_back(std::make_shared<Item>());
      item.name = ids.Claim(entry);
      item.category = category;
      item.price = art.price;
      Fill(item, art);
      if constexpr (requires { category->icon; }) {
        // The first item with an image lends it to the category; an empty wrap in front is passed
        // over.
        if (!category->icon) category->icon = item.image;
      }
    }
  }
}

}  // namespace

void AddPaintingCatalogue(Database& database) {
  Ids ids;
  for (const Json& entry : Json::LoadAsset("painting/finishes.json").Items()) {
    database.materialDatas.push_back(ReadFinish(entry, ids));
  }
  ReadArtworks("painting/wraps.json", ids, database.wrapCategories, database.wrapDatas);
  ReadArtworks("painting/decals.json", ids, database.decalCategorys, database.decalDatas);
  ReadArtworks("painting/stickers.json", ids, database.stickerCategorys, database.stickerDatas);
  // The palette is replaced, whereas the lists above are appended to.
  database.colors = Json::LoadAsset("painting/palette.json").As<std::vector<Color>>();
}

}  // namespace carbox::content
