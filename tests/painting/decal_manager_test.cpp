/*
 * Drives the decal manager of a loaded editor scene and judges the outcome mostly by reading the
 * car's decal texture back and counting texels of one exact colour. The fixture loads the scene
 * anew for its tests, which add layers, let frames pass so that the paint reaches the texture, and
 * then count. Selection, order and the current settings live in the manager singleton, so the
 * order of calls on it matters. The last test needs no scene and checks only the arithmetic of the
 * size and angle knob.
 */
#include "painting/decals/decal_manager.h"

#include "content/content.h"
#include "engine/core/scenes.h"
#include "engine/core/settings.h"
#include "engine/render/texture.h"
#include "painting/decals/paintable_texture.h"
#include "painting/schemes/painting_manager.h"
#include "painting/tools/decal_tool_view.h"
#include "support/world_test.h"
#include "vehicle/assembly/base_car.h"
#include "vehicle/catalogue/database.h"

namespace carbox {
namespace {

/// The editor's scene, whose camera looks at the flank of a real car.
class DecalLayers : public WorldTest {
 protected:
  DecalLayers() {
    Settings::SetDevMode(true);
    content::RegisterContent();
    Scenes::Load("PaintingEditorScene");
    RunFor(1);
  }

  static DecalManager& Manager() { return *DecalManager::Instance(); }
  static CommandManager& Layers() { return Manager().commandManager; }
  // Apply comes first because it lets go of the selected layer: otherwise the new colour would go
  // to that layer, and AddDecal would change its picture instead of starting another.
  static void Add(std::string_view stickerId, Color color) {
    Manager().Apply();
    Manager().currentColor = color;
    Manager().AddDecal(Catalogue().GetStickerData(stickerId));
  }
  /// How many texels of the car are painted in exactly that colour.
  static long Covered(Color color) {
    const MaterialPtr paint = Manager().target->GetInChildren<PaintableTexture>()->TargetMaterial();
    const auto texture = std::dynamic_pointer_cast<RenderTexture>(paint->GetTexture(kDecalTextureProperty));
    // Without a render texture in the property nothing has been painted, which counts as no
    // texels.
    if (!texture) return 0;
    const Bitmap pixels = texture->ReadPixels();
    // The match is exact, so texels blended at a picture's rim are left out, and the tests compare
    // with margins.
    return std::count(pixels.Pixels().begin(), pixels.Pixels().end(), Pixel::From(color));
  }

  static constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0};
};

TEST_F(DecalLayers, LaterLayersCoverEarlierOnesUntilReorderedOrRemoved) {
  Add("StickerData_circle", kRed);
  Add("StickerData_square", kGreen);
  Step(4);
  ASSERT_EQ(Layers().currentIdx, 1);
  EXPECT_LT(Covered(kRed), 50);

  // The second layer is put first, so red is painted last and comes out on top. The selection
  // follows its layer, green, from index 1 to 0.
  Manager().SetReorderedCommands({Layers().commands[1], Layers().commands[0]});
  Step();
  EXPECT_EQ(Layers().currentIdx, 0);
  EXPECT_GT(Covered(kRed), 500);

  // Index 1 is the red circle by now. Removing it also drops the selection, although the selected
  // green layer remains and is still painted.
  Manager().RemoveCommandDecal(1);
  Step();
  EXPECT_EQ(Layers().current(), nullptr);
  EXPECT_EQ(Covered(kRed), 0);
  EXPECT_GT(Covered(kGreen), 500);
}

TEST_F(DecalLayers, TheSelectedLayerFollowsTheSettingsAndKeepsItsSizeForAnotherPicture) {
  Add("StickerData_circle", kRed);
  Manager().currentSize = 0.6f;
  Step(4);
  const long oneFlank = Covered(kRed);
  Manager().currentMirror = true;
  Step(4);
  EXPECT_NEAR(Covered(kRed), 2 * oneFlank, oneFlank / 10.0);

  // No frame passes before the next call, so the layer itself still has size 0.6. Changing its
  // picture sets the current size back to that.
  Manager().currentSize = 2;
  Manager().AddDecal(Catalogue().GetStickerData("StickerData_star"));
  ASSERT_EQ(Layers().commands.size(), 1u);
  EXPECT_EQ(Manager().currentSize, 0.6f);
  EXPECT_EQ(Manager().Serialize().rowDatas[0].decalId, "StickerData_star");
}

TEST_F(DecalLayers, AnUnknownDecalKeepsItsRowAndTheOthersStillPaint) {
  Add("StickerData_circle", kRed);
  DecalStoreData stored = Manager().Serialize();
  // insert returns the new first row, so only the copy gets the unknown id and the row behind it
  // still names a real sticker.
  stored.rowDatas.insert(stored.rowDatas.begin(), stored.rowDatas[0])->decalId = "Withdrawn";
  Manager().Deserialize(stored);
  EXPECT_EQ(Layers().current(), nullptr);
  EXPECT_EQ(Manager().Serialize(), stored);
  Manager().Refresh();
  Step();
  EXPECT_GT(Covered(kRed), 500);
}

TEST_F(DecalLayers, AStoredWrapAndMirroredDecalComeBackOnTheNextCar) {
  Manager().currentMirror = true;
  Add("StickerData_star", kRed);
  Step(4);
  const long painted = Covered(kRed);
  // Decals and wrap go into a copy of the blueprint, which has to be stored under its id before
  // the scene loads again, because the next car is built from what is stored.
  BlueprintRuntimeData blueprint = PaintingManager::Instance()->currentCar->BlueprintRuntimeData();
  blueprint.decalStoreData = Manager().Serialize();
  blueprint.GetRowData(kBodyRowId)->materialDisplayData.wrapId = "WrapData_flames";
  RuntimeDatabase::SetBlueprintRuntimeData(blueprint.id, blueprint);

  Scenes::Load("PaintingEditorScene");
  RunFor(1);
  EXPECT_NEAR(Covered(kRed), painted, painted / 20.0);
  for (const PaintableTexture* panel : Manager().target->GetAllInChildren<PaintableTexture>()) {
    EXPECT_EQ(panel->TargetMaterial()->GetTexture("_DiffuseTex"),
              Catalogue().GetWrapData("WrapData_flames")->GetTexture());
  }
}

TEST_F(DecalLayers, EveryPictureOfTheCatalogueDrawsAndStickersAreWhite) {
  // Only fully opaque pixels are collected, so soft edges count neither towards the size nor
  // against the whiteness.
  const auto inked = [](const ui::Sprite& image) {
    std::vector<Pixel> solid;
    for (Pixel pixel : image.GetTexture()->Pixels().Pixels()) {
      if (pixel.a == 255) solid.push_back(pixel);
    }
    return solid;
  };
  for (const auto& decal : Catalogue().decalDatas) EXPECT_GT(inked(decal->image).size(), 500u) << decal->ID();
  for (const auto& sticker : Catalogue().stickerDatas) {
    const auto pixels = inked(sticker->image);
    EXPECT_GT(pixels.size(), 500u) << sticker->ID();
    EXPECT_TRUE(std::ranges::all_of(pixels, [](Pixel p) { return std::min({p.r, p.g, p.b}) > 245; })) << sticker->ID();
  }
}

TEST(ScaleKnob, SizesAndTurnsTheLayer) {
  const Vec2 rest(100, 0);
  // Within the rest distance the size shrinks in proportion: 50 of 100 gives half of 0.33. Beyond
  // it the growth is gentler than that: three times the distance gives 1.33, not 0.99 more.
  EXPECT_FLOAT_EQ(ScaleView::SizeFor({0, 300}, rest, 0.33f), 1.33f);
  EXPECT_FLOAT_EQ(ScaleView::SizeFor({50, 0}, rest, 0.33f), 0.165f);
  EXPECT_FLOAT_EQ(ScaleView::SizeFor({0, 0}, rest, 0.33f), 0);
  // A quarter turn from the rest direction adds 90 to 150, and 240 wraps round to -120.
  EXPECT_NEAR(ScaleView::DegreeFor({0, 100}, rest, 150), -120, 1e-3f);
}

}  // namespace
}  // namespace carbox
