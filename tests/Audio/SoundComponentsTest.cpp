/*
 * Plays the sound scripts in a stepped world and checks which clips start, in what order and after
 * what pauses. The fixture replaces the stepper, so that every frame driven by Run, RunUntil or
 * Step also looks through the mixer's voices and adds new ones to `heard`. The tests set a
 * script's public fields after AddPlayer, let time pass and then judge `heard`.
 */
#include "Audio/Scripts/AmbianceRandomFXScript.h"
#include "Audio/Scripts/AudioClipListScript.h"
#include "Audio/Scripts/RandomSoundScript.h"
#include "Audio/Scripts/ShuffleFXAmbScript.h"
#include "Audio/Scripts/SoundParticleScript.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Render/ParticleSystem.h"
#include "Support/WorldTest.h"

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

class SoundComponentsTest : public WorldTest {
 protected:
  SoundComponentsTest() {
    stepper = [this] {
      GetWorld().Step(kFrame);
      // A voice lasts many frames but is noted once, by its id. The same clip started again has a
      // new id and is noted again.
      for (const AudioMixer::Voice& voice : Service<AudioMixer>().Voices()) {
        if (voices_.insert(voice.id).second) heard.push_back(voice.clip);
      }
    };
  }

  template <class Script>
  Script& AddPlayer() {
    // The AudioSource is added before the script, so it is already on the object when the script
    // arrives.
    Ref<Script> script;
    GetWorld().Build([&](SceneObject& root) {
      script = root.AddChild("Player").Add<AudioSource>().Object().Add<Script>();
    });
    return *script;
  }

  const std::vector<AudioClip> clips = AudioClip::Variants("fx/coin");
  std::vector<AudioClip> heard;

 private:
  std::set<long> voices_;
};

TEST_F(SoundComponentsTest, EveryClipIsHeardOnceACycleAndAResetKeepsTheUnplayedFirst) {
  auto& player = AddPlayer<ShuffleFXAmbScript>();
  player.playlist = clips;
  player.startAtPlay = true;
  // There are three clips, so seven sounds are two full cycles and the first of a third.
  RunUntil([&] { return heard.size() == 7; }, 8);
  ASSERT_EQ(heard.size(), 7u);
  EXPECT_THAT(std::vector(heard.begin(), heard.begin() + 3), UnorderedElementsAreArray(clips));
  EXPECT_THAT(std::vector(heard.begin() + 3, heard.begin() + 6), UnorderedElementsAreArray(clips));

  player.StopSounds();
  player.ResetPlaylist();
  Run(3);
  EXPECT_EQ(heard.size(), 7u);
  EXPECT_THAT(player.playlist, UnorderedElementsAreArray(clips));
  // The clip just played goes to the back, so the two not yet heard in this cycle come before it.
  EXPECT_EQ(player.playlist.back(), heard.back());
}

TEST_F(SoundComponentsTest, AGroupsFirstDelayOutlastsStopSoundsAndSkipsWhatIsNoPlayer) {
  auto& player = AddPlayer<ShuffleFXAmbScript>();
  auto& silent = AddPlayer<ShuffleFXAmbScript>();
  auto& group = AddPlayer<AmbianceRandomFXScript>();
  player.playlist = clips;
  // Equal bounds take the chance out of the delay. StopSounds comes at 1.8 s and the sound is
  // still due at 2 s, within the 2.3 s run in all.
  player.timeFirstMin = player.timeFirstMax = 2;
  // One player among things the group has to pass over: a null entry, the group's own object, and
  // a player with no clips.
  group.soundsFX = {nullptr, group.Object(), silent.Object(), player.Object()};
  group.isPlaying = false;
  Run(1.8f);
  player.StopSounds();
  EXPECT_TRUE(heard.empty());
  Run(0.5f);
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(SoundComponentsTest, APlaylistPausesBetweenClipsAndGoesOnAfterBeingHidden) {
  auto& player = AddPlayer<AudioClipListScript>();
  player.playlist = {clips[0]};
  player.delayBeforePlay = 1;
  Run(0.5f);
  player.Object().SetActive(false);
  player.Object().SetActive(true);
  ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 1.2f));
  // The pause lasts one second from the end of the clip: after 0.8 s there is still one sound,
  // after 1.3 s there are two.
  Run(clips[0].Length() + 0.8f);
  EXPECT_EQ(heard.size(), 1u);
  Run(0.5f);
  EXPECT_EQ(heard.size(), 2u);

  player.delayFading = 1;
  for (int frame = 0; frame < 30; ++frame) player.Fading(false);
  EXPECT_NEAR(player.audioSource->volume, 0.5f, 0.01f);

  // A drawn clip is made current without being played.
  player.playlist = {clips[1]};
  player.PickRandomClip();
  EXPECT_EQ(player.audioSource->clip, clips[1]);
  Step();
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(SoundComponentsTest, AGrowingBurstSoundsOnceAndARandomListNeverOverlapsItself) {
  auto& script = AddPlayer<SoundParticleScript>();
  // 90 particles a second for 0.2 s make about 18, born over several frames, yet each burst is
  // heard once. Two bursts, the second started by Play, give two sounds.
  auto& particles = script.Object().Add<ParticleSystem>(
      ParticleSystem::Settings{.loop = false, .duration = 0.2f, .rate = 90});
  script.OnBirthSoundtab = {clips[0]};
  Run(2);
  particles.Play();
  Run(2);
  EXPECT_THAT(heard, ElementsAre(clips[0], clips[0]));

  heard.clear();
  script.OnBirthSound = clips[1];
  script.Object().Add<RandomSoundScript>(std::vector<AudioClip>{{"fx/gong"}});
  Step();
  particles.Play();
  Run(0.5f);
  EXPECT_THAT(heard, ElementsAre(AudioClip{"fx/gong"}));
}

}  // namespace
