#pragma once

#include "engine/core/resources.h"
#include "engine/physics/contacts.h"
#include "foundation/templates/singleton.h"

namespace carbox {

/// One gate of a timed level; it needs a trigger collider.
class CheckPointUnit : public Component, public TriggerListener {
 public:
  Prefab finishEffectPrefab;  ///< without it a pass is silent too

  void SetShow(bool isShow) { Object().SetActive(isShow); }

  void OnTriggerEnter(Collider& other) override;

 private:
  bool isFinish = false;
};

/// The gates under its object, of which only the next is there to be passed. The last one wins the level.
class CheckPointManager : public SingletonBehaviour<CheckPointManager> {
 public:
  int Count() const { return static_cast<int>(checkPointUnits.size()); }
  int PassedCount() const { return currentID; }
  /// None before the first, and after the last.
  CheckPointUnit* lastCheckPoint() const { return Unit(std::min(currentID, Count()) - 1); }
  CheckPointUnit* nextCheckPoint() const { return Unit(currentID); }

  void AddCheck();
  void Finish();

  void Start() override;

 private:
  CheckPointUnit* Unit(int index) const {
    return index >= 0 && index < Count() ? checkPointUnits[index].Get() : nullptr;
  }
  void ShowNextOnly();

  std::vector<Ref<CheckPointUnit>> checkPointUnits;
  int currentID = 0;
};

}  // namespace carbox
