/*
 * Drives the painting editor scene by taps and drags and judges the result by the stored
 * blueprint, not by what is drawn. The first test takes one decal through its edits, a copy, a
 * save and a restart. The second sets parts, colour, wrap and tyres in one pass and then reads
 * them all back.
 */
#include <gtest/gtest.h>

#include "support/pilot.h"

namespace carbox {
namespace {

constexpr Vec2 kCentre{640, 360};
constexpr Vec2 kKnob = kCentre + Vec2(75, 75);

Json Blueprint(const Player& player) { return player.StoredObject("Blueprint_breeze_0"); }

TEST(PaintingEditor, ADecalIsDraggedSizedTurnedMirroredDuplicatedAndKept) {
  Player player({"--dev", "--set", "scene=PaintingEditorScene"});
  const auto openDecals = [&] {
    player.Step(1);
    for (const char* label : {"开始涂装", "@ToDecal", "赛车"}) player.Tap(label);
  };
  openDecals();
  player.Tap("@DecalCell");
  // Read before the first drag, as the baseline that the final position is subtracted from.
  const Json placed = Blueprint(player)["decalStoreData"]["rowDatas"][0];

  player.Drag(kCentre, kCentre + Vec2(100, 0));
  player.Step(0.2f);
  // Measured from kCentre, the knob goes from (75, 75) to (150, -150): twice as far out, about 106
  // to 212 pixels, and a quarter turn round, hence the 90 degrees expected below.
  player.Drag(kKnob, kCentre + Vec2(150, -150));
  player.Tap("镜像");
  player.Step(0.2f);
  player.Tap("复制");
  player.Tap("@SaveButton");
  EXPECT_FALSE(player.CanTap("镜像"));

  Json rows = Blueprint(player)["decalStoreData"]["rowDatas"];
  ASSERT_EQ(rows.Size(), 2u);
  const Vec3 moved = rows[0]["cameraTargetPosition"].As<Vec3>() - placed["cameraTargetPosition"].As<Vec3>();
  EXPECT_NEAR(moved.z, 0.67f, 0.1f);
  EXPECT_NEAR(moved.y, 0, 0.1f);
  EXPECT_NEAR(rows[0]["decalSize"].As<float>(), 1.13f, 0.05f);
  EXPECT_NEAR(rows[0]["degree"].As<float>(), 90, 2);
  // Mirroring came before the copy, so the copy in row 1 must carry it too.
  EXPECT_TRUE(rows[1]["mirror"].As<bool>());

  player.Quit();
  openDecals();
  player.Tap("@DecalCommandCell");
  player.Tap("@DeleteButton");
  EXPECT_EQ(Blueprint(player)["decalStoreData"]["rowDatas"].Size(), 1u);
}

TEST(PaintingEditor, PartsPaintWrapAndTyresAreStored) {
  Player player({"--dev", "--set", "scene=PaintingEditorScene"});
  player.Step(1);
  for (const char* label : {"开始涂装", "@ToBody", "@ItemCell", "@BackButton", "@ToPaintColor", "@ColorCell", "电镀",
                            "@BackButton", "@ToWrap", "@WrapCell", "@BackButton", "@ToWheel", "@Thickness"}) {
    player.Tap(label);
  }
  const Json blueprint = Blueprint(player);
  for (const Json& row : blueprint["itemBlueprintRowDatas"].Items()) {
    const Json paint = row["materialDisplayData"];
    // The blue is expected on every row, but MaterialData_7 on the Body row alone.
    const bool isBody = row["id"].As<std::string>() == "Body";
    EXPECT_EQ(paint["materialId"].As<std::string>(), isBody ? "MaterialData_7" : "MaterialData_1");
    EXPECT_GT(paint["colors"][0]["b"].As<float>(), 0.95f);
  }
  EXPECT_NEAR(blueprint["tireDisplayDatas"][0]["thickness"].As<float>(), 50, 1);
}

}  // namespace
}  // namespace carbox
