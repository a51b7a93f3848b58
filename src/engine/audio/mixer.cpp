/*
 * Once a frame, in the Present phase, walks the list of sounds: works out how each is heard, drops
 * those that have ended, and gives an OpenAL source to the audible ones. The clock in `played`,
 * not the device, decides when a sound ends, so a voice can be deleted at any moment and made
 * again at the right place.
 */
#include "engine/audio/mixer.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace carbox {
namespace {

constexpr float kInaudible = 0.002f;
constexpr float kFreeMinDistance = 8, kFreeMaxDistance = 150;

/// Inverse distance, faded so that it reaches silence at the far limit.
float Attenuation(float distance, float near, float far) {
  // With near 4 and far 120, a sound at 96 m gets 4 / 96, about 0.042, times a fade that is
  // halfway between 72 m and 120 m, so 0.021. The max keeps the first factor at 1 or less, even at
  // distance zero.
  return near / std::max(distance, near) * InverseLerp(far, 0.6f * far, distance);
}

}  // namespace

Mixer::Mixer() { World::On(Phase::Present).Subscribe(*this, &Mixer::Advance); }

Mixer::~Mixer() {
  // Voices go first, since OpenAL deletes them through the context that is still current.
  for (Sound& sound : sounds) Silence(sound);
  sounds.clear();
  if (!hasDevice) return;
  ALCcontext* context = alcGetCurrentContext();
  // The device has to be read from the context before that is destroyed, and a context must not be
  // current when it is.
  ALCdevice* device = alcGetContextsDevice(context);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

bool Mixer::OpenDevice() {
  ALCdevice* device = alcOpenDevice(nullptr);
  ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
  if (!context) {
    if (device) alcCloseDevice(device);
    Log::Warning("There is no sound device; the game runs silently.");
    return false;
  }
  alcMakeContextCurrent(context);
  // Hear works out the distance itself; OpenAL would otherwise weaken the sound a second time.
  alDistanceModel(AL_NONE);
  hasDevice = true;
  return true;
}

void Mixer::Start(Sound sound) {
  // A length of zero must stay out: the fmod in Advance would give NaN for a looping clip, which
  // never passes the test for the end.
  if (sound.clip && sound.clip->Length() > 0) sounds.push_back(std::move(sound));
}

void Mixer::Stop(const AudioSource& source, bool oneShotsToo) {
  std::erase_if(sounds, [&](Sound& sound) {
    const bool ends = sound.source.Id() == source.Id() && (oneShotsToo || sound.isRunningClip);
    // A Sound does not free its voice when it is erased, so this comes first.
    if (ends) Silence(sound);
    return ends;
  });
}

bool Mixer::IsPlaying(const AudioSource& source) const {
  return std::any_of(sounds.begin(), sounds.end(),
                     [&](const Sound& sound) { return sound.isRunningClip && sound.source == &source; });
}

void Mixer::Advance() {
  std::erase_if(listeners, [](const auto& listener) { return !listener || !listener->IsActiveAndEnabled(); });
  const GameObject* ears = listeners.empty() ? nullptr : &listeners.back()->Object();
  if (hasDevice) alListenerf(AL_GAIN, masterVolume);

  std::erase_if(sounds, [&](Sound& sound) {
    if (paused) {
      // Only the voice goes; `played` stands still, and Voice later resumes from it.
      Silence(sound);
      return false;
    }
    const Heard heard = Hear(sound, ears);
    // Wrapped before the test for the end, so a loop never meets it: 2.3 s into a 2 s clip becomes
    // 0.3 s.
    if (heard.loop) sound.played = std::fmod(sound.played, sound.clip->Length());
    if (sound.played >= sound.clip->Length()) {
      Silence(sound);
      return true;
    }
    if (hasDevice) Voice(sound, heard);
    // Counts seconds of the clip, heard or not: at pitch 2, a 2 s clip is over after 1 s.
    sound.played += Time::RealDelta() * heard.pitch;
    return false;
  });
}

Mixer::Heard Mixer::Hear(const Sound& sound, const GameObject* ears) const {
  Heard heard{sound.volume, sound.pitch, false};
  std::optional<Vec3> position = sound.position;
  float near = kFreeMinDistance, far = kFreeMaxDistance;
  if (const AudioSource* source = sound.source.Get()) {
    heard = {source->mute ? 0 : sound.volume * source->volume, source->pitch, sound.isRunningClip && source->loop};
    if (source->spatial) position = source->Object().Position();
    near = source->minDistance;
    far = source->maxDistance;
  }
  // Above zero, so that the clock in Advance always moves on and the sound can end.
  heard.pitch = Clamp(heard.pitch, 0.05f, 8);
  // Only the gain drops; the clock runs on real time, so a short sound may end unheard.
  if (position && Time::Scale() <= Time::kPausedScale) heard.gain = 0;
  if (position && ears) {
    const Vec3 offset = ears->InverseTransformDirection(*position - ears->Position());
    heard.gain *= Attenuation(Length(offset), near, far);
    // Pulled to the front, so that a sound close by does not jump from ear to ear.
    heard.direction = Normalized(offset + kForward * near);
  }
  return heard;
}

void Mixer::Voice(Sound& sound, const Heard& heard) {
  // Written as a negation so that a gain of NaN is silenced too.
  if (!(heard.gain > kInaudible)) return Silence(sound);
  const bool starts = sound.voice == 0;
  if (starts) {
    alGenSources(1, &sound.voice);
    // The device may have no source to spare; the sound keeps its time and tries again next frame.
    if (sound.voice == 0) return;
    alSourcei(sound.voice, AL_BUFFER, static_cast<ALint>(BufferOf(*sound.clip)));
    // Set only on a new voice, for a seek in every frame would break up the sound.
    alSourcef(sound.voice, AL_SEC_OFFSET, sound.played);
  }
  alSourcef(sound.voice, AL_GAIN, heard.gain);
  alSourcef(sound.voice, AL_PITCH, heard.pitch);
  alSourcei(sound.voice, AL_LOOPING, heard.loop);
  // OpenAL's listener looks along negative z by default, hence the changed sign.
  alSource3f(sound.voice, AL_POSITION, heard.direction.x, heard.direction.y, -heard.direction.z);
  if (starts) alSourcePlay(sound.voice);
}

void Mixer::Silence(Sound& sound) {
  if (sound.voice != 0) alDeleteSources(1, &sound.voice);
  sound.voice = 0;
}

unsigned Mixer::BufferOf(AudioClip& clip) {
  if (clip.buffer != 0) return clip.buffer;
  std::vector<int16_t> samples;
  // Clamped first, as a sample of 1.2 would not fit into 16 bits; it becomes 32767.
  for (const float sample : clip.Render()) samples.push_back(static_cast<int16_t>(Clamp(sample, -1, 1) * INT16_MAX));
  alGenBuffers(1, &clip.buffer);
  alBufferData(clip.buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
               AudioClip::kSampleRate);
  return clip.buffer;
}

}  // namespace carbox
