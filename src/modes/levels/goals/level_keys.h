#pragma once

#include "engine/core/resources.h"
#include "engine/physics/contacts.h"
#include "foundation/templates/singleton.h"

namespace carbox {

/// A key that lies in the city; it needs a trigger collider. It pays once and stays collected for good.
class LevelKeyUnit : public Component, public TriggerListener {
 public:
  Prefab particlePrefab;

  /// Gives it its number in the level, and hides it if it has been collected.
  void Init(int nID);
  bool HaveGet() const;
  void SetHaveGet(bool value);
  void GetKey();

  void OnTriggerEnter(Collider& other) override;

 private:
  std::string KeyID;  ///< of its stored flag
};

/// The keys under its object. Their order numbers them in the save, so new ones go last.
class KeyGroupController : public SingletonBehaviour<KeyGroupController> {
 public:
  int TotalKeyCount() const { return static_cast<int>(keys.size()); }
  int GetKeyCount() const;
  /// Of those still to be found; none when all are.
  LevelKeyUnit* NearestKey(Vec3 from) const;

  void Awake() override;
  void Start() override;

 private:
  std::vector<Ref<LevelKeyUnit>> keys;
};

}  // namespace carbox
