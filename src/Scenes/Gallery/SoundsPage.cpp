/*
 * A sound desk beside a browser of the game's sounds. The faders and the silence toggle act on the
 * mixer through one MixLevels component, a single source on the stage plays the sound picked from
 * the list, and a jukebox with a source of its own plays the music in turn. The faders have to be
 * added before the silence toggle, which looks up the master slider by its path.
 */
#include "Audio/Scripts/AudioClipListScript.h"
#include "Platform/Audio/AudioMixer.h"
#include "Scenes/Gallery/Gallery.h"
#include "Scripts/_Menu/MixLevels.h"

namespace {

// The volume is the mixer's name for a level and also the name of the fader's row, so renaming it
// breaks the lookup in AddSilenceToggle.
struct Fader {
  const char* volume;
  const char* words;
  void (MixLevels::*set)(float);
};

constexpr Fader kFaders[] = {
    {"MasterVol", "TextKeys.Settings.Volume", &MixLevels::SetMasterSoundLvl},
    {"MusicVol", "TextKeys.Settings.Music", &MixLevels::SetMusicLvl},
    {"AmbianceVol", "TextKeys.Gallery.Ambience", &MixLevels::SetAmbianceLvl},
    {"SfxVol", "TextKeys.Settings.Effects", &MixLevels::SetSfxLvl},
    {"GUIVol", "TextKeys.Gallery.Interface", &MixLevels::SetGUILvl},
};

// Ids outside music and ambience, such as "fx/coin-1", go to the effects bus.
AudioBus BusOf(const std::string& id) {
  if (id.starts_with("music/")) return AudioBus::Music;
  return id.starts_with("ambience/") ? AudioBus::Ambiance : AudioBus::Sfx;
}

void AddFaders(SceneObject& desk, MixLevels& levels) {
  SceneObject& column = Ui::AddColumn(desk, "Faders", Place::TopBand(132, 300, 56), 12);
  for (const Fader& fader : kFaders) {
    SceneObject& row = Ui::AddGroup(column, fader.volume, Place::TopBand(0, 48));
    Ui::AddLabel(row, "Text", Place::Left(0, 0, 200, 48), fader.words, Align::Left);
    // The slider runs from the quietest level up to 0 and starts at the mixer's present volume, so
    // opening the page keeps the player's levels.
    Ui::AddSlider(row, "Slider", Place::Fill(208, 0, 0, 0), MixLevels::kQuietest, 0,
                  Service<AudioMixer>().Volume(fader.volume))
        .onValueChanged.Add([&levels, set = fader.set](float level) { (levels.*set)(level); });
  }
}

void AddSilenceToggle(SceneObject& desk, MixLevels& levels) {
  // The row is named after its volume, which gives this path. The toggle starts on if the value
  // lies below the slider's lowest level.
  Slider& master = *desk.Find<Slider>("Faders/MasterVol/Slider");
  Ui::AddToggle(desk, "Silence_Toggle", Place::BottomLeft(56, 104, 600, 48), "TextKeys.Gallery.Silence",
                master.value < MixLevels::kQuietest)
      .onValueChanged.Add([&levels, &master](bool silent) {
        silent ? levels.SetMasterSoundToZero() : levels.SetMasterSoundToOne();
        // Reads the level back after the change, so the slider follows what the toggle did.
        master.value = Service<AudioMixer>().Volume("MasterVol");
      });
}

// Just the ids on the music bus enter the playlist, in the order of the list.
SceneObject& AddJukebox(SceneObject& stage, const std::vector<std::string>& ids) {
  SceneObject& jukebox = stage.AddChild("Jukebox");
  jukebox.Add<AudioSource>(AudioBus::Music);
  AudioClipListScript& player = jukebox.Add<AudioClipListScript>();
  player.delayBeforePlay = 0.5f;
  for (const std::string& id : ids) {
    if (BusOf(id) == AudioBus::Music) player.playlist.push_back({id});
  }
  // Starts inactive, so that the toggle decides when it plays.
  jukebox.SetActive(false);
  return jukebox;
}

}  // namespace

void BuildSoundsPage(GalleryPage page) {
  const std::vector<std::string> ids = ContentIds("sounds");
  SceneObject& desk = Ui::AddCard(page.panel, "Desk", Place::Right(0, 0, 736, GalleryPage::kSize.y));
  Text& playing = Ui::AddTitle(desk, "Playing", Place::TopBand(40, 56, 48), "TextKeys.Gallery.PickSound");
  Ui::AddRule(desk, "Rule", Place::TopBand(104, 12, 56));
  MixLevels& levels = desk.Add<MixLevels>();
  AddFaders(desk, levels);
  AddSilenceToggle(desk, levels);
  // The jukebox is built once, while the callback is made, and the callback keeps a reference to
  // it.
  Ui::AddToggle(desk, "Jukebox_Toggle", Place::BottomLeft(56, 48, 600, 48), "TextKeys.Gallery.Jukebox")
      .onValueChanged.Add([&jukebox = AddJukebox(page.stage, ids)](bool on) { jukebox.SetActive(on); });

  AudioSource& source = page.stage.Add<AudioSource>();
  AddBrowser(
      page, 480, 0, ids,
      [&source, &playing](SceneObject& list, const std::string& id, int number) {
        const std::string name = ShownName(id, number);
        AddListItem(
            list, id, "icons/sound-on",
            [&source, &playing, id, name] {
              // The one source is stopped before its bus and clip change, so a new pick replaces
              // the last sound instead of playing over it.
              source.Stop();
              source.bus = BusOf(id);
              source.clip = {id};
              source.Play();
              Ui::SetWords(playing, name);
            },
            name);
      },
      FolderName);
}
