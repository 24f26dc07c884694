#include "Check/Listen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "Backend/Audio/AudioOutput.h"
#include "Check/Robot/MenuPath.h"
#include "Check/Robot/Referee.h"
#include "Check/Robot/Robot.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Render/Camera.h"
#include "Platform/Scene/Time.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Layout.h"
#include "Platform/Ui/UiEvents.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Menu/GameManagerMenuScript.h"

namespace {

constexpr float kInaudible = 0.002f;  // a peak below it is not heard
constexpr float kSilent = 0.0002f;    // a peak below it is nothing at all
constexpr float kLongestSilence = 5;
// Long enough for a control's own click to die away.
constexpr float kSettle = 1;
constexpr float kWindow = 3;
// How far a change of level that a slider asks for may be from the change heard, in decibels.
constexpr float kProportionTolerance = 1;
constexpr float kLowered = -12;  // the level that the volume slider is moved to
// How far a restored level may be from the level before, as what plays goes on changing, in decibels.
constexpr float kRestoredTolerance = 4;

// A scene change is silent on purpose.
bool IsLoading() {
  if (GameManager::gm) return GameManager::gm->loadingPanel->IsActive();
  if (GameManagerMenuScript::gm) return GameManagerMenuScript::gm->loadingPanel->IsActive();
  return true;
}

std::string ScreenName() {
  const Ref<Camera> camera = Camera::Top();
  return fmt::format("{}/{}", World::Current().SceneName(), camera ? camera->Object().Name() : "none");
}

struct Meter {
  void Add(float framePeak, float meanSquare) {
    peak = std::max(peak, framePeak);
    squares += meanSquare;
    ++frames;
  }
  // Of the mean square, with 0 dB at a full-scale square wave.
  float Decibels() const { return squares > 0 ? 10 * std::log10(float(squares / frames)) : -120; }
  bool IsSilent() const { return peak < kSilent; }
  bool IsHeard() const { return peak > kInaudible; }

  float peak = 0;
  double squares = 0;
  long frames = 0;
};

struct Screen {
  float seconds = 0;
  float peak = 0;
};

// Works the sound controls by hand and measures what the recording makes of them.
class Listener {
 public:
  Listener(Sandbox& game, Hand& hand) : game_(game), hand_(hand) {}

  // Once a frame, with what was just recorded.
  void Hear(float framePeak, float meanSquare) {
    if (meter_) meter_->Add(framePeak, meanSquare);
  }

  // The level of the next window, once the last action has settled, printed under `name`.
  Meter Measure(std::string_view name) {
    game_.Run(kSettle);
    return MeasureNow(name);
  }

  // The controls' own silences are wanted.
  bool IsWorking() const { return working_; }

  bool Failed() const { return failure_.has_value(); }
  const std::string& Failure() const { return *failure_; }

  void Expect(bool holds, const std::string& what) {
    if (!holds && !failure_) failure_ = what;
  }

  // The menu's settings: the volume slider, then the mute buttons. Music is left muted, for the match to
  // find it so.
  void WorkTheMenu() {
    working_ = true;
    hand_.Click("Settings_Button");
    const Meter full = Measure("menu_full");
    CheckProportion();
    MoveVolume(0);
    const Meter lowest = Measure("menu_volume_lowest");
    Expect(lowest.IsSilent(), "the volume slider at its lowest leaves the menu sounding");
    MoveVolume(1);
    const Meter restored = Measure("menu_volume_restored");
    Expect(std::abs(restored.Decibels() - full.Decibels()) < kRestoredTolerance,
           "the volume slider does not restore the level");

    Press("MusicSound", "isMusicMuted", 1);
    const Meter effects = Measure("menu_music_muted");
    Expect(effects.IsHeard() && effects.Decibels() < full.Decibels() - 1,
           "the menu's music button does not mute the music alone");
    Press("FXSound", "isFxMuted", 1);
    const Meter none = Measure("menu_both_muted");
    Expect(none.IsSilent(), "the menu is heard with music and effects muted");
    Press("FXSound", "isFxMuted", 0);
    const Meter back = Measure("menu_effects_unmuted");
    Expect(std::abs(back.Decibels() - effects.Decibels()) < kRestoredTolerance,
           "unmuting the menu's effects does not restore them");
    hand_.Click("Settings_Panel/Close_Button");
    working_ = false;
  }

  // The pause menu of a match that has found the music muted by the menu.
  void WorkThePauseMenu() {
    working_ = true;
    hand_.Click("Pause_Button");
    Expect(FindObject("Menu_Panel/MusicSound/MusicOff")->IsActive(),
           "the pause menu does not show the music muted in the menu");
    const Meter effects = Measure("match_music_muted");
    Expect(effects.IsHeard(), "the match is silent with only its music muted");
    Press("Menu_Panel/FXSound", "isFxMuted", 1);
    const Meter none = Measure("match_both_muted");
    Expect(none.IsSilent(), "the match is heard with music and effects muted");
    Press("Menu_Panel/MusicSound", "isMusicMuted", 0);
    AwaitMusic();
    const Meter music = MeasureNow("match_effects_muted");
    fmt::print("match_music_volume_db {:.0f}\n", Service<AudioMixer>().Volume("MusicVol"));
    Expect(music.IsHeard(), "unmuting the music in the match does not bring it back");
    Press("Menu_Panel/FXSound", "isFxMuted", 0);
    const Meter both = Measure("match_both_unmuted");
    Expect(both.IsHeard() && both.Decibels() > effects.Decibels() - kRestoredTolerance,
           "unmuting the effects in the match does not bring them back");
    hand_.Click("Resume_Button");
    working_ = false;
  }

 private:
  Meter MeasureNow(std::string_view name) {
    Meter meter;
    meter_ = &meter;
    game_.Run(kWindow);
    meter_ = nullptr;
    Report(name, meter);
    return meter;
  }

  void Press(std::string_view button, const char* key, int stored) {
    hand_.Click(button);
    Expect(Prefs::GetInt(key) == stored,
           fmt::format("pressing \"{}\" does not store \"{}\" = {}", button, key, stored));
  }

  // To a fraction of the slider's travel.
  void MoveVolume(float along) {
    const Ref<SceneObject> object = FindObject("VolumeText/Slider");
    const Slider& slider = *object->Get<Slider>();
    const float width = Layout::FrameOf(*object)->rect.Size().x;
    const Rect rect = UiEvents::ScreenRect(*object).value();
    hand_.ClickAt(rect.At({(along * (width - 2 * slider.margin) + slider.margin) / width, 0.5f}));
  }

  // Takes turns between the top of the volume slider and a lowered level for uneven stretches, so that
  // what the menu plays meanwhile weighs the same on both whatever its beat.
  void CheckProportion() {
    constexpr int kTurns = 40;
    constexpr int kSettleFrames = 2;
    const float range = -FindObject("VolumeText/Slider")->Get<Slider>()->minValue;
    std::minstd_rand chance;
    Meter top;
    Meter lowered;
    float asked = 0;
    for (int turn = 0; turn < kTurns; ++turn) {
      const bool isTop = turn % 4 == 0 || turn % 4 == 3;
      MoveVolume(isTop ? 1 : 1 + kLowered / range);
      if (!isTop) asked = Service<AudioMixer>().Volume("MasterVol");
      game_.Run(kSettleFrames * Sandbox::kFrame);
      meter_ = isTop ? &top : &lowered;
      game_.Run(float(std::uniform_int_distribution(10, 34)(chance)) * Sandbox::kFrame);
      meter_ = nullptr;
    }
    const float heard = lowered.Decibels() - top.Decibels();
    fmt::print("menu_volume_asked_db {:.1f}\nmenu_volume_heard_db {:.1f}\n", asked, heard);
    Expect(
        std::abs(heard - asked) <= kProportionTolerance,
        fmt::format("the volume slider asks for {:.1f} dB and the sound changes by {:.1f} dB", asked, heard));
  }

  // Until a piece is well under way, as music has room between its pieces.
  void AwaitMusic() {
    const auto playing = [] {
      const double now = Time::RealNow();
      return std::ranges::any_of(Service<AudioMixer>().Voices(), [now](const AudioMixer::Voice& voice) {
        return voice.bus == AudioBus::Music && now - voice.startedAt > 2 &&
               voice.startedAt + voice.clip.Length() - now > kWindow + 1;
      });
    };
    game_.Run(kSettle);
    hand_.Await("a piece of music", playing, 60);
  }

  void Report(std::string_view name, const Meter& meter) {
    fmt::print("{}_peak {:.4f}\n{}_db {:.1f}\n", name, meter.peak, name, meter.Decibels());
  }

  Sandbox& game_;
  Hand& hand_;
  Meter* meter_ = nullptr;
  bool working_ = false;
  std::optional<std::string> failure_;
};

}  // namespace

int RunListen(const std::filesystem::path& file) {
  Sandbox game;
  AudioOutput output(file);
  const Referee referee(game);
  Robot robot(game, 1);
  Listener listener(game, robot.hand);
  float peak = 0;
  float silence = 0;
  float longest = 0;
  std::map<std::string, Screen> screens;
  game.stepper = [&] {
    game.GetWorld().Step(Sandbox::kFrame);
    const float level = output.Record(Sandbox::kFrame);
    listener.Hear(level, output.MeanSquare());
    peak = std::max(peak, level);
    const bool excused = IsLoading() || listener.IsWorking();
    silence = level > kInaudible || excused ? 0 : silence + Sandbox::kFrame;
    longest = std::max(longest, silence);
    if (excused) return;
    Screen& screen = screens[ScreenName()];
    screen.seconds += Sandbox::kFrame;
    screen.peak = std::max(screen.peak, level);
  };
  OpenMenu(game);
  game.Run(5);
  const float menuPeak = peak;
  listener.WorkTheMenu();
  EnterMatch(robot.hand, {.computers = 3});
  robot.PlayUntil(Robot::MayMove);
  listener.WorkThePauseMenu();
  robot.PlayToPodium();
  game.Run(15);
  fmt::print("seconds {:.0f}\nmenu_peak {:.2f}\npeak {:.2f}\nlongest_silence_s {:.1f}\n", Time::RealNow(),
             menuPeak, peak, longest);
  for (const auto& [name, screen] : screens) {
    fmt::print("screen {} seconds {:.0f} peak {:.3f}\n", name, screen.seconds, screen.peak);
    listener.Expect(screen.peak > kInaudible, fmt::format("the screen {} is silent", name));
  }
  listener.Expect(menuPeak > kInaudible, "the menu is silent");
  listener.Expect(peak <= 1, fmt::format("the sound clips, at a peak of {:.2f}", peak));
  listener.Expect(longest <= kLongestSilence, fmt::format("the sound stops for {:.1f} s", longest));
  if (listener.Failed()) fmt::print(stderr, "listen: {}\n", listener.Failure());
  return listener.Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
