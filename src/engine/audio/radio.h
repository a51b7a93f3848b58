#pragma once

#include <memory>
#include <vector>

#include "engine/audio/sample_stream.h"
#include "engine/core/component.h"

namespace carbox {

class StreamOutput;

struct RadioStation {
  std::string name;
  std::function<std::unique_ptr<SampleStream>()> tuneIn;
};

/// Plays one station, in real time: it goes on through a pause.
class RadioPlayer : public Component {
 public:
  explicit RadioPlayer(RadioStation radioStation);
  ~RadioPlayer() override;

  float volume = 0.6f;
  Event<const RadioStation&> playbackStarted, playbackEnded;
  /// Raised when buffering ends, and when it has to begin again.
  Event<const RadioStation&> audioStarted, audioStalled;

  const RadioStation& Station() const { return station; }
  void Play();
  void Stop();
  void PlayOrStop() { IsPlayback() ? Stop() : Play(); }

  /// From Play until Stop or the stream's end.
  bool IsPlayback() const { return stream != nullptr; }
  bool IsBuffering() const { return stream && !output; }
  bool IsAudioPlaying() const { return output != nullptr; }
  /// Whether the last playback ended because the stream did.
  bool IsDead() const { return dead; }

  void Update() override;

 private:
  RadioStation station;
  std::unique_ptr<SampleStream> stream;
  std::unique_ptr<StreamOutput> output;
  bool dead = false;
};

/// A scene's radio: a player for each of the authored stations, and for each web stream in the setting "radio.streams",
/// a list of {"name": …, "url": …}.
class RadioManager : public Component {
 public:
  std::vector<RadioStation> stations;
  Event<> providersReady;

  std::vector<Ref<RadioPlayer>> PlayersByName() const;

  void Start() override;
};

}  // namespace carbox
