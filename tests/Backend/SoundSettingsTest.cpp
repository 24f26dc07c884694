#include "Backend/Audio/AudioOutput.h"
#include "Check/Robot/MenuPath.h"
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

TEST_F(SoundSettingsTest, ThePauseMenusButtonsActOnWhatIsHeard) {
  OpenMenu(*this);
  EnterMatch(hand, {.traveller = 1});
  hand.Click("Pause_Button");
  ExpectEachMuteButtonToAct();
}

}  // namespace
