/*
 * Keeps a level's collectible keys and remembers in Prefs which were found. The group gathers its
 * keys in Awake and numbers them in Start; touching one pays the wallet, stores its flag and hides
 * it. An active object therefore means a key still to be found, which both GetKey and NearestKey
 * rely on.
 */
#include "modes/levels/goals/level_keys.h"

#include "engine/store/prefs.h"
#include "foundation/wallet/player_data_manager.h"
#include "modes/levels/goals/player_touch.h"
#include "modes/levels/level_data_manager.h"

namespace carbox {

void LevelKeyUnit::Init(int nID) {
  const LevelDataPtr& level = LevelDataManager::currentLevelData;
  // Level "city" and number 2 give "Keycity2".
  KeyID = "Key" + (level ? level->levelID() : "") + std::to_string(nID);
  Object().SetActive(!HaveGet());
}

bool LevelKeyUnit::HaveGet() const { return Prefs::GetInt(KeyID) != 0; }
void LevelKeyUnit::SetHaveGet(bool value) { Prefs::SetBool(KeyID, value); }

void LevelKeyUnit::OnTriggerEnter(Collider& other) {
  if (IsPlayerCar(other)) GetKey();
}

void LevelKeyUnit::GetKey() {
  constexpr float kEffectSeconds = 10;
  // A second collider of the same car finds the object inactive and isn't paid again.
  if (!Object().ActiveSelf()) return;
  PlayerDataManager::AddKey(1);
  SetHaveGet(true);
  Object().SetActive(false);
  if (particlePrefab) Destroy(Instantiate(particlePrefab, Object().Position(), Object().Rotation()), kEffectSeconds);
}

void KeyGroupController::Awake() {
  SingletonBehaviour::Awake();
  for (LevelKeyUnit* key : Object().GetAllInChildren<LevelKeyUnit>()) keys.push_back(key);
}

void KeyGroupController::Start() {
  for (int i = 0; i < TotalKeyCount(); ++i) keys[i]->Init(i);
}

int KeyGroupController::GetKeyCount() const {
  return static_cast<int>(std::count_if(keys.begin(), keys.end(), [](const auto& key) { return key->HaveGet(); }));
}

// On equal distances the earlier key stays.
LevelKeyUnit* KeyGroupController::NearestKey(Vec3 from) const {
  LevelKeyUnit* nearest = nullptr;
  const auto distance = [&](const LevelKeyUnit& key) { return Distance(key.Object().Position(), from); };
  for (const Ref<LevelKeyUnit>& key : keys)
    if (key->Object().ActiveSelf() && (!nearest || distance(*key) < distance(*nearest))) nearest = key.Get();
  return nearest;
}

}  // namespace carbox
