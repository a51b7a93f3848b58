/*
 * Runs each station through states that two pointers express: a stream alone is buffering, a
 * stream with an output is sounding, and neither is stopped. Update polls the stream and moves
 * between them, raising an event at each change.
 */
#include "engine/audio/radio.h"

#include "engine/audio/mp3_stream.h"
#include "engine/audio/stream_output.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"

namespace carbox {
namespace {
constexpr float kSecondsBeforeStart = 1.5f;  ///< of sound in hand, to ride out a slow network
}

RadioPlayer::RadioPlayer(RadioStation radioStation) : station(std::move(radioStation)) {}

// Defined here because deleting the output needs the full StreamOutput, which the header only
// declares.
RadioPlayer::~RadioPlayer() = default;

void RadioPlayer::Play() {
  if (IsPlayback()) return;
  dead = false;
  stream = station.tuneIn();
  playbackStarted(station);
}

void RadioPlayer::Stop() {
  if (!IsPlayback()) return;
  output.reset();
  stream.reset();
  playbackEnded(station);
}

void RadioPlayer::Update() {
  if (!stream) return;
  const float inHand = stream->Poll();
  // Asked after Poll, which may be what finds the end.
  const std::string ended = stream->Ended();
  if (output) {
    if (output->Feed(*stream, volume)) return;
    // Back to buffering: the full 1.5 s must be in hand again before sound returns.
    output.reset();
    audioStalled(station);
  } else if (inHand >= kSecondsBeforeStart || (!ended.empty() && inHand > 0)) {
    // A stream that ended with, say, 0.4 s in hand gets here too, as it can never reach 1.5 s.
    output = std::make_unique<StreamOutput>();
    audioStarted(station);
  } else if (!ended.empty()) {
    Log::Warning("Radio station {} is off the air: {}", station.name, ended);
    // Set before Stop, so that handlers of playbackEnded can already read it.
    dead = true;
    Stop();
  }
}

std::vector<Ref<RadioPlayer>> RadioManager::PlayersByName() const {
  std::vector<RadioPlayer*> players = Object().GetAll<RadioPlayer>();
  std::ranges::stable_sort(players, {}, [](const RadioPlayer* player) { return player->Station().name; });
  return {players.begin(), players.end()};
}

void RadioManager::Start() {
  for (const RadioStation& station : stations) Object().Add<RadioPlayer>(station);
  for (const Json& entry : Settings::Find("radio.streams").Items()) {
    if (!entry.IsObject() || !entry["name"].IsString() || !entry["url"].IsString()) {
      Log::Warning("Skipped a station in radio.streams: it needs a name and a url");
      continue;
    }
    const auto url = entry["url"].As<std::string>();
    // Only the address is kept; the connection is opened when Play tunes in.
    Object().Add<RadioPlayer>(RadioStation{entry["name"].As<std::string>(), [url] { return OpenMp3Stream(url); }});
  }
  providersReady();
}

}  // namespace carbox
