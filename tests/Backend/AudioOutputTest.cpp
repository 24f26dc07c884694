/*
 * Records what the mixer plays, frame by frame, and compares the loudest sample of a stretch of
 * time with two thresholds, one for sound and one for silence.
 */
#include "Backend/Audio/AudioOutput.h"
#include "Platform/Audio/AudioMixer.h"
#include "Support/WorldTest.h"

namespace {

constexpr float kAudible = 0.01f;
constexpr float kSilent = 0.001f;

class AudioOutputTest : public WorldTest {
 protected:
  AudioOutputTest() { source.clip = {"fx/coin-1"}; }

  float PeakOver(float seconds) {
    float peak = 0;
    stepper = [&] {
      GetWorld().Step(kFrame);
      peak = std::max(peak, output.Record(kFrame));
    };
    Run(seconds);
    // The stepper refers to the local `peak`, so it must be gone before this method returns.
    stepper = nullptr;
    return peak;
  }

  AudioOutput output{Home() / "mix.wav"};
  AudioSource& source = GetWorld().Root().AddChild("Source").Add<AudioSource>();
};

TEST_F(AudioOutputTest, AClipIsHeardOnce) {
  EXPECT_LT(PeakOver(0.1f), kSilent);
  source.Play();
  EXPECT_GT(PeakOver(source.clip.Length() + 0.2f), kAudible);
  EXPECT_LT(PeakOver(3), kSilent);
}

TEST_F(AudioOutputTest, ALoopGoesOnUntilItIsMutedOrStopped) {
  Step();
  source.loop = true;
  source.Play();
  const float round = source.clip.Length() + 0.1f;
  // Runs the loop for five seconds first, so that the next round shows it still repeating.
  PeakOver(5);
  EXPECT_GT(PeakOver(round), kAudible);

  Service<AudioMixer>().SetVolume("SfxVol", -80);
  // Lets the change take effect before silence is measured; the same is done after Stop.
  PeakOver(0.1f);
  EXPECT_LT(PeakOver(round), kSilent);
  Service<AudioMixer>().SetVolume("SfxVol", 0);
  EXPECT_GT(PeakOver(round), kAudible);

  source.Stop();
  PeakOver(0.1f);
  EXPECT_LT(PeakOver(round), kSilent);
}

}  // namespace
