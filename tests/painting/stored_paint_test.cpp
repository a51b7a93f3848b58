#include <sys/wait.h>
#include <unistd.h>

#include "content/garage/catalogue.h"
#include "content/garage/garage.h"
#include "engine/core/files.h"
#include "engine/core/scenes.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/store/save_file.h"
#include "painting/decals/paintable_texture.h"
#include "painting/schemes/car_painting_data.h"
#include "support/world_test.h"
#include "vehicle/assembly/base_car.h"
#include "vehicle/catalogue/database.h"
#include "vehicle/showroom/car_show_create.h"

namespace carbox {
namespace {

constexpr float kFrame = 1.f / 60;

/// As the game starts: with the save in the data folder, and the garage on show.
void OpenShowroom(World& world) {
  Shared<SaveFile>().Open(Files::DataFolder());
  content::RegisterGarage();
  Scenes::Register("Showroom", content::AddShowroom);
  Scenes::Load("Showroom");
  for (int frame = 0; frame < 90; ++frame) world.Step(kFrame, frame % 10 == 9);
}

/// How many points of the car's paint on the flank on the side of `side` (-1 left, 1 right) show a decal. Each
/// triangle is sampled at a few points.
int PaintedOn(GameObject& car, float side) {
  static constexpr Vec3 kSamples[] = {{1 / 3.f, 1 / 3.f, 1 / 3.f}, {0.7f, 0.15f, 0.15f}, {0.15f, 0.7f, 0.15f},
                                      {0.15f, 0.15f, 0.7f},        {0.45f, 0.45f, 0.1f}, {0.1f, 0.45f, 0.45f}};
  int painted = 0;
  for (PaintableTexture* surface : car.GetAllInChildren<PaintableTexture>()) {
    const auto* renderer = surface->Object().Get<MeshRenderer>();
    const auto decals = std::dynamic_pointer_cast<RenderTexture>(surface->TargetMaterial()->GetTexture("_DecalTex"));
    if (!renderer || !decals) continue;
    const Bitmap pixels = decals->ReadPixels();
    const MeshData& mesh = renderer->SharedMesh()->Data();
    if (mesh.uvs.empty()) continue;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
      for (const Vec3& w : kSamples) {
        const Vec3 point = surface->Object().TransformPoint(mesh.positions[a] * w.x + mesh.positions[b] * w.y +
                                                            mesh.positions[c] * w.z);
        if (point.x * side < 0.5f) continue;
        painted += pixels.Sample(mesh.uvs[a] * w.x + mesh.uvs[b] * w.y + mesh.uvs[c] * w.z).a > 0.5f;
      }
    }
  }
  return painted;
}

TEST(StoredPaint, AWrapAndMirroredDecalsShowOnBothFlanksAfterARestart) {
  TempFolder folder;
  Files::SetDataFolder(folder.Path());
  // The first run stores the blueprint and ends; the game is started again in a process of its own.
  const pid_t firstRun = fork();
  ASSERT_GE(firstRun, 0);
  if (firstRun == 0) {
    {
      World world;
      OpenShowroom(world);
      // What the painting screen saves: a wrap, and decals on the right flank that are mirrored onto the left.
      BlueprintRuntimeData blueprint = content::CatalogueCars().front()->PaintingData().runtimeData;
      blueprint.GetRowData(kBodyRowId)->materialDisplayData.wrapId = Catalogue().wrapDatas.back()->ID();
      const auto& decals = Catalogue().decalDatas;
      for (int i = 0; i < 4; ++i)
        blueprint.decalStoreData->rowDatas.push_back({.decalId = decals[i % decals.size()]->ID(),
                                                     .position = {2, 0.6f, -1.2f + 0.8f * i},
                                                     .rotation = LookRotation(-kRight),
                                                     .color = kWhite,
                                                     .decalSize = 0.5f,
                                                     .mirror = true});
      // Every edit is written into the working copy at once, and saving it as a scheme copies it.
      RuntimeDatabase::SetBlueprintRuntimeData(blueprint.id, blueprint);
      blueprint.saveSlotId = "0";
      blueprint.id = blueprint.configId + "_0";
      RuntimeDatabase::SetBlueprintRuntimeData(blueprint.id, blueprint);
      world.Step(kFrame);
    }
    _exit(0);
  }
  int status = -1;
  waitpid(firstRun, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  World world;
  OpenShowroom(world);
  GameObject* car = CarShowCreate::Instance()->currentShowCar.Get();
  ASSERT_NE(car, nullptr);
  const std::string& wrapId = Catalogue().wrapDatas.back()->ID();
  const BaseCar& built = *car->Get<BaseCar>();
  EXPECT_EQ(built.BlueprintRuntimeData().GetRowData(kBodyRowId)->materialDisplayData.wrapId, wrapId);
  const TexturePtr wrap = Catalogue().GetWrapData(wrapId)->GetTexture();
  const auto* body = car->GetInChildren<PaintableTexture>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->TargetMaterial()->GetTexture("_DiffuseTex"), wrap);

  const int right = PaintedOn(*car, 1), left = PaintedOn(*car, -1);
  EXPECT_GT(right, 40);
  EXPECT_GT(left, 40);
  EXPECT_NEAR(static_cast<float>(left) / static_cast<float>(right), 1, 0.5f) << left << " against " << right;
}

}  // namespace
}  // namespace carbox
