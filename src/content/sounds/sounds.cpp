/*
 * Provides the game's short jingles and fills a scene with its sound manager and radio. The
 * jingles are lists of notes that ProvideJingle mixes into clips, while each station read from the
 * JSON file becomes a function that starts its music.
 */
#include "content/sounds/sounds.h"

#include "content/sounds/music.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/radio.h"
#include "engine/core/json.h"
#include "engine/core/scenes.h"
#include "engine/math/random.h"
#include "world/environment/game_sound_manager.h"

namespace carbox::content {
namespace {

void ProvideJingle(const std::string& name, std::vector<Note> notes) {
  Resources::Provide<AudioClip>("Sounds/Game/" + name, [notes = std::move(notes)] {
    // The clip ends with the last note in the list, so the list must not be empty and that note
    // must be the last to fade.
    return AudioClip::Synthesize(notes.back().End(), [notes](float time) {
      float mix = 0;
      for (const Note& note : notes) mix += note.At(time);
      return mix;
    });
  });
}

/// Bells that strike one after another.
std::vector<Note> Chime(std::initializer_list<int> keys, float gap) {
  std::vector<Note> notes;
  // The size before the push spaces the strikes: a gap of 0.07 gives 0, 0.07 and 0.14.
  for (int key : keys) notes.push_back({Instrument::Bell, gap * notes.size(), 0.5f, Hertz(key), 0.3f});
  return notes;
}

}  // namespace

void RegisterSounds() {
  const auto beep = [](float start, float length, int key) {
    return Note{Instrument::Lead, start, length, Hertz(key), 0.55f};
  };
  ProvideJingle("倒计时", {beep(0, 0.12f, 72), beep(1, 0.12f, 72), beep(2, 0.12f, 72), beep(3, 0.55f, 84)});
  ProvideJingle("检查点", Chime({79, 84, 91}, 0.07f));
  ProvideJingle("钥匙", Chime({84, 88, 91, 96}, 0.05f));
}

void AddGameSounds(SceneBuilder& scene) {
  GameObject& sounds = scene.Add("GameSoundManager");
  sounds.Add<GameSoundManager>().audioSource = sounds.Add<AudioSource>();

  auto& radio = scene.Add("RadioManager").Add<RadioManager>();
  for (const auto& style : Json::LoadAsset("sounds/stations.json").As<std::vector<MusicStyle>>()) {
    // The style is captured by value, as the loop's own is gone by the time a station plays.
    radio.stations.push_back({style.name, [style] { return PlayMusic(style, Random::Global().Bits()); }});
  }
}

}  // namespace carbox::content
