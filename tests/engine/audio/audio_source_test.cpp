/*
 * Plays a synthesized one-second clip and checks that the playing state follows simulated time,
 * whether or not a device is open.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "support/world_test.h"

namespace carbox {
namespace {

/// The parameter says whether there is a device: OpenAL's own, which plays to nowhere.
class Sound : public WorldTest, public testing::WithParamInterface<bool> {};

TEST_P(Sound, KeepsTimeWithOrWithoutADevice) {
  // Must be set before the device opens, since OpenAL Soft chooses its driver then.
  setenv("ALSOFT_DRIVERS", "null", 1);
  ASSERT_TRUE(!GetParam() || Shared<Mixer>().OpenDevice());
  int samplesMade = 0;
  AudioSource& source = Spawn<AudioSource>();
  source.clip = AudioClip::Synthesize(1, [&](float time) { return ++samplesMade, std::sin(time * 2000); });
  // At double pitch the clip lasts 0.5 s: still playing at 0.4, over at 0.6.
  source.pitch = 2;
  source.Play();
  RunFor(0.4f);
  EXPECT_TRUE(source.IsPlaying());
  RunFor(0.2f);
  EXPECT_FALSE(source.IsPlaying());

  source.loop = true;
  source.Play();
  RunFor(3);
  EXPECT_TRUE(source.IsPlaying());
  source.Object().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  // Samples are made only for a device, and once: the second Play() adds none.
  EXPECT_EQ(samplesMade, GetParam() ? AudioClip::kSampleRate : 0);
}

INSTANTIATE_TEST_SUITE_P(Device, Sound, testing::Bool());

}  // namespace
}  // namespace carbox
