/*
 * Paints a car by giving its surfaces their own copies of a catalogue material, mixed with the
 * colours and wrap of the blueprint. Init applies the body's paint, then that of each part, then
 * the decals, and finally starts a routine that sets the layer. SetMaterial and SetItemMaterial
 * also serve for later changes, because Repaint carries over the textures that must outlive a
 * change of paint. They rely on the surfaces and the car that Init has stored.
 */
#include "vehicle/assembly/material_controller.h"

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/utility/layer_enum.h"
#include "painting/decals/decal_manager.h"
#include "painting/decals/paintable_texture.h"
#include "vehicle/assembly/base_car.h"
#include "vehicle/blueprint/blueprint_check.h"

namespace carbox {
namespace {

constexpr std::string_view kWrapTexture = "_DiffuseTex";

/// A copy of the catalogue's material in the record's colours, or none. Slots without a colour keep the material's.
MaterialPtr MixPaint(const MaterialDisplayData& display) {
  const auto finish = display.MaterialData();
  if (!finish || !finish->material) return nullptr;
  // Cloned because the colours set below would otherwise change the catalogue's material for
  // whatever else uses it.
  MaterialPtr paint = finish->material->Clone();
  // The shorter list decides: with three colour slots and two saved colours, the third slot keeps
  // the material's own colour.
  for (size_t i = 0; i < std::min(finish->colorSlots.size(), display.colors.size()); ++i)
    paint->SetColor(finish->colorSlots[i], display.colors[i]);
  return paint;
}

/// Gives a surface its own copy of `paint`, with the `kept` textures of the material that it had.
void Repaint(PaintableTexture& surface, const Material& paint, std::initializer_list<std::string_view> kept) {
  auto* renderer = surface.Object().Get<MeshRenderer>();
  if (!renderer) return;
  // One copy for each surface, since the decal texture put into it belongs to that surface alone.
  const MaterialPtr fresh = paint.Clone();
  // Without an old material there is nothing to carry over, and the copy keeps the textures of
  // `paint`.
  if (const MaterialPtr old = renderer->SharedMaterial(surface.targetMaterialIdx))
    for (const std::string_view property : kept) fresh->SetTexture(property, old->GetTexture(property));
  renderer->SetMaterial(fresh, surface.targetMaterialIdx);
}

/// The painter moves meshes to a layer of its own and back, so the car's layer has to wait for it.
Routine JoinCarLayerWhenPainted(Ref<BaseCar> car) {
  co_await EndOfFrame();
  co_await EndOfFrame();
  Log::Info("UpdateDecalCallback");
  car->SetLayer(LayerEnum::DrivenCar);
}

}  // namespace

void MaterialController::Init(BaseCar& baseCar) {
  // Comes first because SetItemMaterial, called below, finds its slots through it.
  car = baseCar;
  GameObject& root = baseCar.Object();
  const auto surfaces = root.GetAllInChildren<PaintableTexture>();
  paintableTextures.assign(surfaces.begin(), surfaces.end());
  PaintableTexture::FitWrap(root);
  const auto config = baseCar.BlueprintConfigData();
  if (!config) return;

  // A blueprint set on the car is used as it is, while the one from the store is checked first.
  const BlueprintCombineData source =
      baseCar.OptionalCombineData ? *baseCar.OptionalCombineData
                                  : CheckedBlueprint(baseCar.BlueprintRuntimeData(), *config, baseCar.SaveSlotId);
  // The body's paint covers the surfaces of parts too, so it must come before theirs; in the other
  // order it would paint over them.
  if (const auto* body = source.GetRowData(kBodyRowId)) SetMaterial(body->materialDisplayData);
  for (const auto& detail : config->itemBlueprintCategory->blueprintCategoryDetailDatas)
    if (const auto* row = source.GetRowData(detail.itemCategory->ID()))
      SetItemMaterial(*detail.itemCategory, row->materialDisplayData);

  Log::Info("pos = {}", root.Position());
  Log::Info("rot = {}", root.Rotation());
  // Without a decal manager the car still gets its paint and wrap.
  if (auto* decals = DecalManager::Instance()) {
    decals->SetTarget(root);
    decals->Deserialize(source.GetDecalStoreData());
    decals->commandManager.sequence.Execute();
  }
  baseCar.StartRoutine(JoinCarLayerWhenPainted(car));
}

void MaterialController::SetMaterial(const MaterialDisplayData& materialDisplayData) {
  const MaterialPtr paint = MixPaint(materialDisplayData);
  if (!paint) return;
  // The wrap goes into `paint` before the surfaces take their copies, so each copy has it. With no
  // wrap chosen, the material's own texture stays.
  if (const auto wrap = materialDisplayData.WrapData(); wrap && !wrap->IsNone())
    paint->SetTexture(kWrapTexture, wrap->GetTexture());
  // Only the decals are kept here, since the wrap has to come from the new paint.
  for (const auto& surface : paintableTextures)
    if (surface) Repaint(*surface, *paint, {kDecalTextureProperty});
}

void MaterialController::SetItemMaterial(const ItemCategory& category, const MaterialDisplayData& materialDisplayData) {
  const auto config = car ? car->BlueprintConfigData() : nullptr;
  const auto* row = config ? config->GetRowData(category) : nullptr;
  // The configuration links a category to a slot. The surfaces are then searched for under that
  // slot, so a part mounted after Init is found although paintableTextures lacks it.
  const ItemSlot* slot = row ? car->GetSlot(row->slotName) : nullptr;
  const MaterialPtr paint = MixPaint(materialDisplayData);
  if (!slot || !paint) return;
  for (PaintableTexture* surface : slot->Object().GetAllInChildren<PaintableTexture>())
    Repaint(*surface, *paint, {kDecalTextureProperty, kWrapTexture});
}

}  // namespace carbox
