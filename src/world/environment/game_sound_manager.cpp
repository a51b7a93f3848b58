/*
 * Plays clips through the scene manager's audio source and keeps three sound switches in the
 * preferences. The overloads that take a name load the clip and hand it to those that take a clip.
 * Playing doesn't consult the switches, so a caller that should obey one has to ask first.
 */
#include "world/environment/game_sound_manager.h"

#include "engine/core/resources.h"
#include "engine/math/random.h"
#include "engine/store/prefs.h"

namespace carbox {
namespace {

// Players' choices are stored under these names; renaming one would bring back its default.
constexpr std::string_view kEnvironmentKey = "EnvironmentSoundOpen", kVehicleKey = "VehicleSoundOpen",
                           kNavigationKey = "NavigationSoundOpen";

AudioClipPtr Find(std::string_view soundName) {
  return Resources::Load<AudioClip>("Sounds/Game/" + std::string(soundName));
}

// Null without a manager, and also when the manager has no source assigned.
AudioSource* Source() { return GameSoundManager::Exists() ? GameSoundManager::Instance()->audioSource.Get() : nullptr; }

/// Read from the preferences once a run.
bool IsOpen(std::string_view key, int& cached) {
  // A negative cache means not yet read. A missing key counts as 1, so the switch starts on.
  if (cached < 0) cached = Prefs::GetInt(key, 1) != 0;
  return cached != 0;
}

void SetOpen(std::string_view key, int& cached, bool open) {
  // The cache is written along with the store, because IsOpen won't read the preference again.
  cached = open;
  Prefs::SetBool(key, open);
}

}  // namespace

void GameSoundManager::PlayOneShot(std::string_view soundName) { PlayOneShot(Find(soundName)); }

void GameSoundManager::PlayOneShot(AudioClipPtr audioClip) {
  if (AudioSource* source = Source(); source && audioClip) source->PlayOneShot(std::move(audioClip));
}

void GameSoundManager::PlayClip(std::string_view soundName) { PlayClip(Find(soundName)); }

void GameSoundManager::PlayClip(AudioClipPtr audioClip) {
  AudioSource* source = Source();
  if (!source) return;
  // A null clip is assigned too, so the old one doesn't stay on the source. The test below reads
  // the source's clip because the parameter has been moved from.
  source->clip = std::move(audioClip);
  source->clip ? source->Play() : source->Stop();
}

void GameSoundManager::PlayOneShotRandom(std::span<const AudioClipPtr> audioClipList) {
  // An empty list has nothing to pick from.
  if (!audioClipList.empty()) PlayOneShot(Random::Global().Pick(audioClipList));
}

bool GameSoundManager::EnvironmentSoundOpen() { return IsOpen(kEnvironmentKey, environmentSoundOpenInt); }
bool GameSoundManager::VehicleSoundOpen() { return IsOpen(kVehicleKey, vehicleSoundOpenInt); }
bool GameSoundManager::NavigationSoundOpen() { return IsOpen(kNavigationKey, navigationSoundOpenInt); }
void GameSoundManager::SetEnvironmentSoundOpen(bool open) { SetOpen(kEnvironmentKey, environmentSoundOpenInt, open); }
void GameSoundManager::SetVehicleSoundOpen(bool open) { SetOpen(kVehicleKey, vehicleSoundOpenInt, open); }
void GameSoundManager::SetNavigationSoundOpen(bool open) { SetOpen(kNavigationKey, navigationSoundOpenInt, open); }

}  // namespace carbox
