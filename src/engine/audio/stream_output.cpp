/*
 * Hands a stream to OpenAL as a queue of 0.05 s buffers, at most eight, so about 0.4 s lies ahead.
 * Each Feed frees what was played and tops the queue up. A zero voice means no device, and Feed
 * then just reads what the frame lasted.
 */
#include "engine/audio/stream_output.h"

#include <AL/al.h>

#include <vector>

#include "engine/audio/mixer.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace carbox {
namespace {

constexpr float kPieceSeconds = 0.05f;
constexpr int kPiecesQueued = 8;

int Count(ALuint voice, ALenum what) {
  ALint count = 0;
  alGetSourcei(voice, what, &count);
  return count;
}

void DropPlayedPieces(ALuint voice) {
  for (int played = Count(voice, AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(voice, 1, &buffer);
    alDeleteBuffers(1, &buffer);
  }
}

}  // namespace

StreamOutput::StreamOutput() {
  if (!Shared<Mixer>().HasDevice()) return;
  alGenSources(1, &voice);
  alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
}

StreamOutput::~StreamOutput() {
  if (!voice) return;
  // Stopping marks every queued buffer as processed, which is what lets the next line free them
  // all.
  alSourceStop(voice);
  DropPlayedPieces(voice);
  alDeleteSources(1, &voice);
}

bool StreamOutput::Feed(SampleStream& stream, float volume) {
  // At 44100 Hz a piece is 2205 samples.
  std::vector<int16_t> piece(stream.SampleRate() * (voice ? kPieceSeconds : Time::RealDelta()));
  if (!voice) return stream.Read(piece) == piece.size();

  DropPlayedPieces(voice);
  while (Count(voice, AL_BUFFERS_QUEUED) < kPiecesQueued) {
    const size_t count = stream.Read(piece);
    if (count == 0) break;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, piece.data(), count * sizeof(int16_t), stream.SampleRate());
    alSourceQueueBuffers(voice, 1, &buffer);
    // A short piece is still queued, but shows that the stream has no more for now.
    if (count < piece.size()) break;
  }
  alSourcef(voice, AL_GAIN, volume * Audio::MasterVolume());
  if (Count(voice, AL_BUFFERS_QUEUED) == 0) return false;
  // Covers the first start, and a voice that ran dry between two frames and stopped by itself.
  if (Count(voice, AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(voice);
  return true;
}

}  // namespace carbox
