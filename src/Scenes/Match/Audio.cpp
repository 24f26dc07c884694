/*
 * Builds the match's sound objects under one "AudioManager": music, the general ambience of the
 * road, an ambience for each kind of station, and effects. An ambience is a loop with a set of
 * occasional accents, both found by the place's slug. The game gets references to the manager and
 * the general ambience; the other objects are set apart by their names in the tree.
 */
#include <fmt/format.h>

#include "Audio/Scripts/AmbianceRandomFXScript.h"
#include "Audio/Scripts/AudioClipListScript.h"
#include "Audio/Scripts/RandomSoundScript.h"
#include "Audio/Scripts/ShuffleFXAmbScript.h"
#include "Scenes/Match/Content/MatchContent.h"
#include "Scenes/Match/MatchScene.h"
#include "Scripts/_Game/AudioButtonSoundsScript.h"
#include "Scripts/_Game/GameManager.h"

namespace {

// A sound that comes now and then over the ambience of a place.
struct Accent {
  // Matched against a station kind's slug, or "road" for the general ambience.
  std::string_view place;
  const char* sound;
  float everySeconds;
};

constexpr Accent kAccents[] = {{"road", "bird", 12},      {"road", "rustle", 22},   {"inn", "dish", 7},
                               {"inn", "chopsticks", 9},  {"shop", "chime", 11},    {"temple", "chime", 8},
                               {"temple", "bird", 12},    {"spring", "bubble", 2},  {"spring", "monkey", 5},
                               {"farm", "pig", 3},        {"encounter", "bird", 8}, {"riziere", "frog", 4},
                               {"riziere", "cricket", 7}, {"montagne", "bird", 6},  {"mer", "gull", 5}};

// The place doubles as the file's name: "inn" loops "ambience/inn".
void AddLoop(SceneObject& object, std::string_view place) {
  AudioSource& source = object.Add<AudioSource>(AudioBus::Ambiance);
  source.clip = {fmt::format("ambience/{}", place)};
  source.loop = true;
}

// The launcher on the group collects one child per matching accent. A place without accents gets a
// launcher with an empty list.
void AddAccents(SceneObject& group, std::string_view place) {
  AmbianceRandomFXScript& launcher = group.Add<AmbianceRandomFXScript>();
  for (const Accent& accent : kAccents) {
    if (accent.place != place) continue;
    SceneObject& object = group.AddChild(accent.sound);
    object.Add<AudioSource>(AudioBus::Ambiance).volume = 0.7f;
    ShuffleFXAmbScript& player = object.Add<ShuffleFXAmbScript>();
    player.playlist = AudioClip::Variants(fmt::format("fx/{}", accent.sound));
    // The waits are spread evenly around the accent's period: for the road's bird at 12 seconds
    // they run from 7.2 to 16.8. The bound for the first wait is the lower figure, so a place is
    // not silent for long at the start.
    player.timeFirstMax = player.timeShuffleMin = accent.everySeconds * 0.6f;
    player.timeShuffleMax = accent.everySeconds * 1.4f;
    launcher.soundsFX.push_back(object);
  }
}

// The piece for the traveller choice opens the match, and the pieces for the road follow in any order.
void AddMusic(SceneObject& music) {
  // The opening piece and the playlist share this object, with the opening clip set on the source
  // and the road pieces kept in the player.
  AudioSource& source = music.Add<AudioSource>(AudioBus::Music);
  source.clip = {"music/choice"};
  source.playOnAwake = true;
  AudioClipListScript& player = music.Add<AudioClipListScript>();
  player.playlist = {{"music/road-1"}, {"music/road-2"}, {"music/road-3"}, {"music/road-4"}};
  player.delayBeforePlay = 6;
}

// The source is added ahead of the script that goes with it on the same object. The clips are
// takes of one sound, or a single one.
void AddRandomSound(SceneObject& object, std::vector<AudioClip> clips) {
  object.Add<AudioSource>();
  object.Add<RandomSoundScript>(std::move(clips));
}

// The children are told apart by name, so a name changed here must change wherever it is looked
// up.
void AddEffects(SceneObject& effects) {
  AddRandomSound(effects.AddChild("RepasSticksSound"), AudioClip::Variants("fx/chopsticks"));
  AddRandomSound(effects.AddChild("RepasMiamSound"), AudioClip::Variants("fx/munch"));
  AddRandomSound(effects.AddChild("CoinSound"), AudioClip::Variants("fx/coin"));
  AddRandomSound(effects.AddChild("ButtonGeneric"), {{"fx/select"}});
  effects.AddChild("Start_Station").Add<AudioSource>();
  SceneObject& selection = effects.AddChild("Select_Station");
  selection.Add<AudioSource>(AudioBus::Gui);
  selection.Add<AudioButtonSoundsScript>();
}

}  // namespace

void BuildAudio(MatchScene& scene) {
  SceneObject& audio = scene.root.AddChild("AudioManager");
  scene.game.audioManager = audio;
  AddMusic(audio.AddChild("Music"));

  SceneObject& general = audio.AddChild("Ambiance_Generale");
  AddLoop(general.AddChild("Wind"), "road");
  AddAccents(general, "road");
  scene.game.audioAmbianceGenerale = general;

  SceneObject& stations = audio.AddChild("Ambiance_Station");
  // A new station kind gets its ambience here without further code, but its slug needs a matching
  // ambience clip, and entries in kAccents if it is to have accents.
  for (const StationKind& kind : kStationKinds) {
    SceneObject& ambience = stations.AddChild(kind.slug);
    AddLoop(ambience, kind.slug);
    AddAccents(ambience, kind.slug);
  }
  AddEffects(audio.AddChild("Sfx"));
}
