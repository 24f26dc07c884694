/*
 * Works the sound settings with simulated clicks and judges them by the mixed signal that the
 * output captures. The mute checks take a peak over sixty frames and hold it against a loud and a
 * quiet threshold. The volume check compares the power heard at two slider points and sets the
 * drop against the mixer's own figure. Both measurements step the world and then record one
 * frame's length, so clicks must come before them.
 */
#include <cmath>
#include <random>

#include "Backend/Audio/AudioOutput.h"
#include "Check/Robot/MenuPath.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Ui/UiEvents.h"
#include "Support/WorldTest.h"

namespace {

constexpr float kAudible = 0.005f;
constexpr float kSilent = 0.0005f;

class SoundSettingsTest : public WorldTest {
 protected:
  // Once the last click has died away.
  float Level() {
    Run(3);
    output.Record(0.2f);
    float peak = 0;
    for (int frame = 0; frame < 60; ++frame) {
      Step();
      peak = std::max(peak, output.Record(kFrame));
    }
    return peak;
  }

  // How much quieter the second point of a slider sounds than the first, in decibels. The hand takes
  // turns between them for uneven stretches, so that what plays meanwhile weighs the same on both
  // whatever its beat.
  float Lowering(Vec2 first, Vec2 second) {
    Run(3);
    std::minstd_rand chance;
    double squares[2] = {};
    for (int turn = 0; turn < 40; ++turn) {
      // Turns run 0, 1, 1, 0 and repeat, so each point gets 20 of the 40 and a steady drift in
      // loudness falls on both alike.
      const int point = turn % 4 == 0 || turn % 4 == 3 ? 0 : 1;
      hand.ClickAt(point == 0 ? first : second);
      const int frames = std::uniform_int_distribution(12, 36)(chance);
      for (int frame = 0; frame < frames; ++frame) {
        Step();
        output.Record(kFrame);
        if (frame >= 2) squares[point] += output.MeanSquare();
      }
    }
    // Mean squares are power, hence 10 and not 20: a quarter of the power gives about -6.
    return 10 * std::log10(float(squares[1] / squares[0]));
  }

  // Needs both sounds on at the start and leaves them on, or a later check for silence would prove
  // nothing.
  void ExpectEachMuteButtonToAct() {
    hand.Click("MusicSound");
    hand.Click("FXSound");
    EXPECT_LT(Level(), kSilent);
    hand.Click("MusicSound");
    EXPECT_GT(Level(), kAudible);
    hand.Click("FXSound");
  }

  AudioOutput output{Home() / "mix.wav"};
  Hand hand{*this};
};

TEST_F(SoundSettingsTest, TheMenusButtonsAndSlidersActOnWhatIsHeard) {
  OpenMenu(*this);
  hand.Click("Settings_Button");
  ExpectEachMuteButtonToAct();
  const Rect slider = UiEvents::ScreenRect(*FindObject("VolumeText/Slider")).value();
  hand.Drag(slider.Center(), slider.At({-0.1f, 0.5f}));
  EXPECT_LT(Level(), kSilent);
}

TEST_F(SoundSettingsTest, TheVolumeSliderLowersWhatIsHeardInProportion) {
  OpenMenu(*this);
  hand.Click("Settings_Button");
  const Rect slider = UiEvents::ScreenRect(*FindObject("VolumeText/Slider")).value();
  const float heard = Lowering(slider.At({1, 0.5f}), slider.At({0.7f, 0.5f}));
  hand.ClickAt(slider.At({0.7f, 0.5f}));
  const float asked = Service<AudioMixer>().Volume("MasterVol");
  EXPECT_LT(asked, -6);
  EXPECT_NEAR(heard, asked, 1);
}

TEST_F(SoundSettingsTest, ThePauseMenusButtonsActOnWhatIsHeard) {
  OpenMenu(*this);
  EnterMatch(hand, {.traveller = 1});
  hand.Click("Pause_Button");
  ExpectEachMuteButtonToAct();
}

}  // namespace
