#include "world/environment/game_sound_manager.h"

#include "engine/core/resources.h"
#include "engine/math/random.h"
#include "engine/store/prefs.h"

namespace carbox {
namespace {

constexpr std::string_view kEnvironmentKey = "EnvironmentSoundOpen", kVehicleKey = "VehicleSoundOpen",
                           kNavigationKey = "NavigationSoundOpen";

AudioClipPtr Find(std::string_view soundName) {
  return Resources::Load<AudioClip>("Sounds/Game/" + std::string(soundName));
}

AudioSource* Source() { return GameSoundManager::Exists() ? GameSoundManager::Instance()->audioSource.Get() : nullptr; }

bool IsOpen(std::string_view key) { return Prefs::GetInt(key, 1) != 0; }

}  // namespace

void GameSoundManager::PlayOneShot(std::string_view soundName) { PlayOneShot(Find(soundName)); }

void GameSoundManager::PlayOneShot(AudioClipPtr audioClip) {
  if (AudioSource* source = Source(); source && audioClip) source->PlayOneShot(std::move(audioClip));
}

void GameSoundManager::PlayClip(std::string_view soundName) { PlayClip(Find(soundName)); }

void GameSoundManager::PlayClip(AudioClipPtr audioClip) {
  AudioSource* source = Source();
  if (!source) return;
  source->clip = std::move(audioClip);
  source->clip ? source->Play() : source->Stop();
}

void GameSoundManager::PlayOneShotRandom(std::span<const AudioClipPtr> audioClipList) {
  if (!audioClipList.empty()) PlayOneShot(Random::Global().Pick(audioClipList));
}

bool GameSoundManager::EnvironmentSoundOpen() { return IsOpen(kEnvironmentKey); }
bool GameSoundManager::VehicleSoundOpen() { return IsOpen(kVehicleKey); }
bool GameSoundManager::NavigationSoundOpen() { return IsOpen(kNavigationKey); }
void GameSoundManager::SetEnvironmentSoundOpen(bool open) { Prefs::SetBool(kEnvironmentKey, open); }
void GameSoundManager::SetVehicleSoundOpen(bool open) { Prefs::SetBool(kVehicleKey, open); }
void GameSoundManager::SetNavigationSoundOpen(bool open) { Prefs::SetBool(kNavigationKey, open); }

}  // namespace carbox
