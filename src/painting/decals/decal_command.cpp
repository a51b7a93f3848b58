/*
 * Turns decal layers into work for the painter and into stored rows. A sequence executes its
 * commands in list order, and a layer fills in the shared painter's settings before it calls
 * Create. Wiping is done for the whole car at once, since a single layer's Unexecute does nothing.
 * The command manager keeps its own list and the sequence's in step, index by index.
 */
#include "painting/decals/decal_command.h"

#include "engine/core/log.h"
#include "painting/decals/decal_manager.h"
#include "painting/projector/paint_controller.h"
#include "vehicle/catalogue/database.h"

namespace carbox {
namespace {

constexpr int kDecalTextureSize = 2048;

void CopyPlacement(const auto& from, auto& to) {
  to.position = from.position;
  to.rotation = from.rotation;
  to.cameraTargetPosition = from.cameraTargetPosition;
  to.cameraRotation = from.cameraRotation;
  to.color = from.color;
  to.degree = from.degree;
  to.decalSize = from.decalSize;
  to.flip = from.flip;
  to.mirror = from.mirror;
}

}  // namespace

void DecalCommand::Execute() {
  PaintController* painter = PaintController::Instance();
  const DecalManager* manager = DecalManager::Instance();
  const TexturePtr texture = decal ? decal->GetTexture() : nullptr;
  // A layer without a texture returns here, so the layers after it in a sequence still paint.
  if (!painter || !manager || !manager->target || !texture) return;

  // These settings live on in the shared painter, so each is written before Create; one left out
  // would carry over from the layer before.
  painter->newWidth = painter->newHeight = kDecalTextureSize;
  painter->Edit_As_SharedMaterial = false;
  painter->Shader_Property_Name = kDecalTextureProperty;
  painter->Angle_in_Degrees = degree;
  painter->Decal_Color = color;
  painter->Normalized_Deep_Alpha = 1;
  painter->Decal_Size = decalSize;
  painter->mirror = mirror;
  painter->Create(*manager->target, position, rotation, flip ? kFlippedSpotScale : kOne, texture);
}

void CommandSequence::Execute() {
  Log::Info("CommandSequence Execute");
  for (const auto& command : commands) command->Execute();
}

void CommandSequence::Unexecute() {
  if (PaintController* painter = PaintController::Instance()) painter->Clear(target.Get());
}

void CommandManager::Add(std::shared_ptr<DecalCommand> command) {
  // Taken before the push, the size is the new layer's index: with two layers present it is 2.
  currentIdx = static_cast<int>(commands.size());
  sequence.commands.push_back(command);
  commands.push_back(std::move(command));
}

void CommandManager::Remove(int idx) {
  if (Has(idx)) {
    commands.erase(commands.begin() + idx);
    sequence.commands.erase(sequence.commands.begin() + idx);
  }
  // Later layers move down by one, so a kept index could mean another layer. The selection goes
  // even if `idx` was out of range.
  currentIdx = kNone;
}

void CommandManager::RemoveAll() {
  commands.clear();
  sequence.commands.clear();
  currentIdx = kNone;
}

DecalStoreRowData DecalCommandUtil::ToStoreData(const DecalCommand& command) {
  DecalStoreRowData row{.decalId = command.decal ? command.decal->ID() : command.storedDecalId};
  CopyPlacement(command, row);
  return row;
}

std::shared_ptr<DecalCommand> DecalCommandUtil::FromStoreData(const DecalStoreRowData& data) {
  auto command = std::make_shared<DecalCommand>();
  command->decal = Catalogue().GetDecalData(data.decalId);
  // Decals are searched first, and stickers only when no decal has the id.
  if (!command->decal) command->decal = Catalogue().GetStickerData(data.decalId);
  if (!command->decal) Log::Warning("The decal {} is not in the catalogue; its layer paints nothing", data.decalId);
  command->storedDecalId = data.decalId;
  CopyPlacement(data, *command);
  return command;
}

}  // namespace carbox
