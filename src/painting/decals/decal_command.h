#pragma once

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "painting/records/decal_records.h"

namespace carbox {

/// A step of decorating a car.
class ICommand {
 public:
  virtual ~ICommand() = default;
  virtual void Execute() = 0;
  virtual void Unexecute() = 0;
};

/// One layer: a decal and the projector that throws it onto the car. Its pose is in the car's space and is painted as a
/// world pose, so the car must stand at the origin.
class DecalCommand : public ICommand {
 public:
  std::shared_ptr<DecalData> decal;  ///< none when the catalogue no longer has it; such a layer paints nothing
  Vec3 position;
  Quat rotation{0, 0, 0, 0};
  Vec3 cameraTargetPosition;  ///< the point on the car that the editing camera looks at
  Quat cameraRotation{0, 0, 0, 0};
  Color color = kClear;
  float degree = 0;  ///< roll
  float decalSize = 1;
  bool flip = false;          ///< drawn mirrored
  bool mirror = false;        ///< also painted on the other flank
  std::string storedDecalId;  ///< stands for a missing `decal`, so that its row is stored again as it was

  void Init(const DecalCommand& other) { *this = other; }
  /// Queues the layer with the painter, for the decal manager's car.
  void Execute() override;
  void Unexecute() override {}
};

/// Commands in the order in which they paint one car.
class CommandSequence : public ICommand {
 public:
  std::vector<std::shared_ptr<ICommand>> commands;
  Ref<GameObject> target;

  void Execute() override;
  /// Wipes every decal off the car.
  void Unexecute() override;
};

/// A car's layers, from the lowest up, and the selected one.
class CommandManager {
 public:
  static constexpr int kNone = -1;

  std::vector<std::shared_ptr<DecalCommand>> commands;
  CommandSequence sequence;  ///< the same layers
  int currentIdx = kNone;

  bool Has(int idx) const { return idx >= 0 && idx < static_cast<int>(commands.size()); }
  /// The selected layer, or none.
  DecalCommand* current() const { return Has(currentIdx) ? commands[currentIdx].get() : nullptr; }
  /// Also selects it.
  void Add(std::shared_ptr<DecalCommand> command);
  // Both leave nothing selected.
  void Remove(int idx);
  void RemoveAll();
};

/// Layers to stored rows and back.
namespace DecalCommandUtil {
DecalStoreRowData ToStoreData(const DecalCommand& command);
std::shared_ptr<DecalCommand> FromStoreData(const DecalStoreRowData& data);
}  // namespace DecalCommandUtil

}  // namespace carbox
