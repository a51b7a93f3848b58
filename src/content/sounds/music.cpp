#include "content/sounds/music.h"

#include "engine/math/random.h"

namespace carbox::content {
namespace {

constexpr int kRate = 32000;
constexpr int kSteps = 16;  ///< in a bar
constexpr int kBarsPerPart = 8;
constexpr std::string_view kForm = "ivcvccb";  ///< intro, verses, choruses and a break

/// Two-bar rhythms for a melody, in the notation of the patterns.
constexpr std::string_view kRhythms[] = {"x--x--x-x---x-x-x-----x-x-------", "x-x-x---x-x-x---x---x---x-------",
                                         "..x-x-x-x--x--x-x---x-x-x-----..", "x-----x-x---x---x--x--x---------",
                                         "x---x-x---x-x---..x-x-x-x-------"};

/// The key of a step of the five-note scale, which goes with any chord of its major key.
int Pentatonic(int degree) {
  constexpr int kKeys[] = {0, 2, 4, 7, 9};
  return 12 * (degree / 5) + kKeys[degree % 5];
}

/// Two bars of melody.
struct Phrase {
  std::string_view rhythm;
  std::array<int, 2 * kSteps> degrees;

  Phrase() = default;
  Phrase(Random& random, int degree) : rhythm(random.Pick(kRhythms)) {
    constexpr int kMoves[] = {-2, -1, -1, -1, 0, 1, 1, 1, 2};
    for (size_t step = 0; step < degrees.size(); ++step) {
      if (rhythm[step] == 'x') degree = std::clamp(degree + random.Pick(kMoves), 3, 11);
      degrees[step] = degree;
    }
  }
};

class Music : public SampleStream {
 public:
  Music(MusicStyle musicStyle, uint64_t seed)
      : style(std::move(musicStyle)),
        random(seed),
        stepSeconds(15 / style.beatsPerMinute),
        echo(3 * stepSeconds * kRate) {
    ComposeSong();
    bar = kBarsPerPart;  // a listener tunes in to a song that is under way
    ComposeBar();
  }

  float Poll() override { return kInfinity; }
  int SampleRate() const override { return kRate; }

  size_t Read(std::span<int16_t> samples) override {
    for (int16_t& sample : samples) {
      if (position >= kSteps * stepSeconds * kRate) NextBar();
      const float time = static_cast<float>(position++) / kRate;
      float mix = 0;
      for (const Note& note : notes) mix += note.At(time);
      float& delayed = echo[echoPosition++ % echo.size()];
      mix += delayed;
      mellowed = Lerp(mellowed, mix, 0.3f);
      delayed = 0.2f * mellowed;
      sample = static_cast<int16_t>(32000 * mix / std::sqrt(1 + mix * mix));  // a soft limit
    }
    return samples.size();
  }

 private:
  void ComposeSong() {
    root = random.Range(55, 62);
    for (size_t i = 0; i < phrases.size(); ++i) phrases[i] = Phrase(random, i < 3 ? 5 : 8);
    bar = 0;
  }

  void NextBar() {
    const float elapsed = static_cast<float>(std::exchange(position, 0)) / kRate;
    for (Note& note : notes) note.start -= elapsed;
    std::erase_if(notes, [](const Note& note) { return note.End() <= 0; });
    if (++bar == std::ssize(kForm) * kBarsPerPart) ComposeSong();
    ComposeBar();
  }

  /// Adds a note for each strike of a pattern; `keyAt(step, soft)` gives its pitch.
  void Play(std::string_view pattern, Instrument instrument, float gain, auto keyAt) {
    for (size_t step = 0; step < pattern.size(); ++step) {
      const bool soft = pattern[step] == 'o';
      if (!soft && pattern[step] != 'x') continue;
      const size_t end = std::min(pattern.find_first_not_of('-', step + 1), pattern.size());
      notes.push_back({instrument, (step + step % 2 * style.swing) * stepSeconds, (end - step - 0.5f) * stepSeconds,
                       Hertz(root + keyAt(step, soft)), gain * (soft ? 0.6f : 1) * random.Range(0.88f, 1.f)});
    }
  }

  void ComposeBar() {
    const char part = kForm[bar / kBarsPerPart];
    const auto& progression = part == 'c' ? style.chorus : style.verse;
    const auto chord = progression.empty() ? std::array<int, 4>{} : progression[bar % progression.size()];
    const auto drum = [](int, bool) { return 0; };

    for (int voice = 0, turn = 0; voice < (style.arpeggio ? 1 : 4); ++voice) {
      Play(style.chords, style.harmony, style.arpeggio ? 0.15f : 0.085f,
           [&](int, bool) { return chord[(voice + style.arpeggio * turn++) % 4]; });
    }
    Play(style.hat, Instrument::Hat, 0.09f, drum);
    if (part == 'b') return;
    Play(style.bass, Instrument::Bass, 0.26f, [&](int, bool soft) { return (chord[0] + 12) % 12 - (soft ? 12 : 24); });
    Play(style.kick, Instrument::Kick, 0.42f, drum);
    if (part == 'i') return;
    Play(style.snare, Instrument::Snare, 0.17f, drum);
    ComposeMelody(part == 'c', chord);
  }

  /// A part states a phrase, answers it, states it again and closes.
  void ComposeMelody(bool chorus, const std::array<int, 4>& chord) {
    constexpr int kOrder[] = {0, 1, 0, 2};
    const Phrase& phrase = phrases[3 * chorus + kOrder[bar % kBarsPerPart / 2]];
    const int first = bar % 2 * kSteps;
    const auto inChord = [&](int degree) {
      return std::ranges::any_of(chord, [&](int key) { return (key - Pentatonic(degree)) % 12 == 0; });
    };
    Play(phrase.rhythm.substr(first, kSteps), chorus ? style.chorusMelody : style.melody, 0.22f, [&](int step, bool) {
      const int degree = phrase.degrees[first + step];
      // Strong beats rest on a note of the chord.
      if (step % 8 != 0 || inChord(degree)) return Pentatonic(degree);
      return Pentatonic(inChord(degree - 1) ? degree - 1 : degree + 1);
    });
  }

  MusicStyle style;
  Random random;
  float stepSeconds;
  std::vector<float> echo;
  size_t echoPosition = 0;
  float mellowed = 0;

  int root = 60, bar = 0;
  std::array<Phrase, 6> phrases;  ///< three for the verse, three for the chorus
  std::vector<Note> notes;        ///< timed from the start of this bar
  int position = 0;               ///< samples into this bar
};

}  // namespace

std::unique_ptr<SampleStream> PlayMusic(MusicStyle style, uint64_t seed) {
  return std::make_unique<Music>(std::move(style), seed);
}

}  // namespace carbox::content
