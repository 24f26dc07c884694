/*
 * Builds the encounter scene: a camera with petals falling before it, one speech bubble, five
 * characters and a screen canvas with two buttons. Each character gets a reward of its own, and
 * character and reward both start switched off, so the finished scene shows nobody until one is
 * switched on. The five share the one bubble, which is why it is built first and its text handed
 * to each of them. At the end the UI manager and the camera script receive the root, the camera
 * and the canvas, and the buttons call back into the UI manager.
 */
#include <fmt/format.h>

#include "Audio/Scripts/RandomSoundScript.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Render/ParticleSystem.h"
#include "Scenes/Match/MatchScene.h"
#include "Scenes/Match/Stage/Stage.h"
#include "Scenes/Models/Inks.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/UIManager.h"

namespace {

struct Character {
  const char* name;
  const char* slug;
  const char* sound;  // of his gift
};

// The slug picks the gift's picture and the host's figure, while the name goes into object names,
// the banner and text keys. An empty sound is allowed: AddReward then falls back on a random one.
constexpr Character kCast[] = {{"Samurai", "samurai", "fx/point"},
                               {"Kuge", "kuge", "fx/purchase"},
                               {"Miko", "miko", "fx/bell"},
                               {"Shokunin", "shokunin", "fx/card"},
                               {"Annaibito", "annaibito", ""}};

// Both are in interface units, measured on the stage; Stage::At turns them into scene positions at
// a given depth.
constexpr Vec2 kFeet{-210, -262};
constexpr Vec2 kGift{200, 50};

SpriteRenderer& AddPicture(SceneObject& gift, const char* name, const std::string& picture, float size,
                           int order) {
  auto& sprite =
      gift.AddChild(name).Add<SpriteRenderer>(Picture{picture}, Vec2(size * Stage::Unit(Stage::kTableDepth)));
  sprite.order = order;
  return sprite;
}

// The gift springs from its giver's hand, and floats before a turning halo.
void AddGift(SceneObject& reward, const Character& character) {
  SceneObject& gift = reward.AddChild("Coin1");
  AddPicture(gift, "New Sprite", fmt::format("gains/{}", character.slug), 190, 2);
  SceneObject& halo = AddPicture(gift, "Halo", "stage/halo", 380, 1).Object();
  // This gift carries an extra picture, left blank here and drawn in front of the gift and the
  // halo (order 3 over 2 and 1).
  if (character.name == std::string_view("Shokunin")) {
    AddPicture(gift, "Famille_Sprite", "", 64, 3).Object().SetLocalPosition({0.8f, -0.65f, 0});
  }
  // The hand is taken as 130 units to the right of the feet, so x is -210 + 130 = -80.
  const Vec3 hand = Stage::At(kFeet.x + 130, 20, Stage::kTableDepth);
  const Vec3 rest = Stage::At(kGift.x, kGift.y, Stage::kTableDepth);
  gift.Add<Animator>()
      .Intro(0.55f,
             [&gift, hand, rest](float t) {
               // The added lift is zero at both ends and greatest halfway, 2 * 0.5 * 0.5 = 0.5, so
               // the gift flies in an arc yet still lands exactly on its resting place.
               gift.SetLocalPosition(Lerp(hand, rest, Eased(Ease::OutQuad, t)) + kUp * 2.f * t * (1 - t));
               // The ease starts from 0, and the floor of 0.001 keeps the scale from ever being
               // zero or less.
               gift.SetLocalScale(std::max(Eased(Ease::OutBack, t), 0.001f));
             })
      .Loop(24, [&halo](float t) { halo.SetLocalRotation(Euler(0, 0, -360 * t)); });
  // The sparks hang on the reward rather than the gift, so they stay at the resting place and do
  // not fly or grow with it.
  Stage::AddSparks(reward, "Sparks", rest, 2, Palette::kGlow);
}

void AddReward(SceneObject& person, const Character& character) {
  SceneObject& reward = person.AddChild("EffetRencontre");
  AddGift(reward, character);
  SceneObject& caption =
      Stage::AddBoard(reward, "Caption", Stage::At(kGift.x, -130, Stage::kTableDepth), {400, 72});
  SceneObject& plate = Ui::EaseIn(Ui::AddPlate(caption, "Name", Place::Fill()));
  // The caption for this character is left empty here instead of taking a "Gift" text key as the
  // others do.
  const bool namesSouvenir = character.name == std::string_view("Shokunin");
  Ui::AddHeading(plate, "Text", Place::Fill(16, 4, 16, 4),
                 namesSouvenir ? "" : fmt::format("TextKeys.Encounter.{}Gift", character.name));
  auto& source = reward.Add<AudioSource>();
  source.clip = {character.sound};
  // A clip without a name counts as false. The four characters with a sound play it as the reward
  // is switched on; the Annaibito has none, so his source stays quiet on waking and gets the
  // random script below.
  source.playOnAwake = static_cast<bool>(source.clip);
  if (!source.clip) {
    reward.Add<RandomSoundScript>(
        std::vector<AudioClip>{{"fx/reward-mer"}, {"fx/reward-montagne"}, {"fx/reward-riziere"}});
  }
  reward.SetActive(false);
}

void AddCharacter(SceneObject& cast, const Character& character, Text& speech) {
  SceneObject& person = cast.AddChild(character.name);
  person.tag = "Rencontre_Personnage";
  Stage::AddSprite(person, "Shadow", "stage/shadow", Stage::At(kFeet.x, kFeet.y + 6, Stage::kHostDepth),
                   {300, 56}, -50);
  // The host is tied to the shared text, so whichever character is switched on speaks through the
  // same bubble.
  Stage::Speak(Stage::AddHost(person, "SkeletonRenderer", character.slug, kFeet, 490), speech);
  SceneObject& sign =
      Stage::AddBoard(person, "Sign", Stage::At(kFeet.x, -304, Stage::kTableDepth), {304, 60});
  // As his card calls him, in every language: one name for one person.
  Ui::AddBanner(sign, "Name", Place::Fill(), character.name);
  AddReward(person, character);
  person.SetActive(false);
}

Text& AddDialogue(SceneObject& cast) {
  SceneObject& canvas = Stage::AddBoard(cast, "Canvas", Stage::At(210, 90, Stage::kTableDepth), {456, 200});
  SceneObject& dialogue = Ui::AddGroup(canvas, "Dialogue_Panel");
  SceneObject& bubble =
      Ui::EaseIn(Ui::AddBubble(dialogue, "BulleDialogue_Image", Place::Fill(), "", Ui::Tail::Left));
  Ui::BounceOn(bubble, "isShowTrigger");
  // Two silent sources with their own sets of murmurs, told apart by object name.
  for (const auto& [name, sound] : {std::pair{"CloseDialogueMaleSound", "fx/murmur-low"},
                                    std::pair{"CloseDialogueFemaleSound", "fx/murmur-high"}}) {
    SceneObject& voice = dialogue.AddChild(name);
    voice.Add<AudioSource>();
    voice.Add<RandomSoundScript>(AudioClip::Variants(sound));
  }
  // The text is looked up by name and used unchecked, so the bubble must go on having a child
  // called "Text".
  Text& speech = *bubble.Find<Text>("Text");
  speech.size = 24;
  return speech;
}

void AddFallingPetals(SceneObject& camera) {
  camera.AddChild("Petals", Stage::At(-200, 380, 14))
      .Add<ParticleSystem>(ParticleSystem::Settings{.picture = {"stage/petal"},
                                                    .rate = 2.5f,
                                                    .lifetime = {7, 9},
                                                    .size = {0.16f, 0.26f},
                                                    .spin = {-90, 90},
                                                    .area = {7, 0, 0},
                                                    .velocity = {0.7f, -1.1f, 0},
                                                    .spread = {0.3f, 0.2f, 0},
                                                    .endColor = WithAlpha(kWhite, 0.6f)});
}

SceneObject& AddEncounterCanvas(SceneObject& root, UIManager& ui) {
  SceneObject& canvas = Ui::AddScreenCanvas(root, "CanvasSceneRencontre", Stage::kCanvasOrder);
  // Away from the leave button, so that a double click does not do both.
  Button& accept = Ui::AddPrimaryButton(
      canvas, "Reward_Button", Place::At(210, -184, 320, 68), "TextKeys.Encounter.Accept",
      [&ui] { ui.TakeRencontreReward(); }, "icons/hand");
  Ui::Pulse(Ui::EaseIn(accept.Object()), 0.03f);
  SceneObject& leave =
      Ui::EaseIn(Ui::AddGroup(canvas, "ButtonLeaveStation_PanelNEW"), Ui::Motion::FromBottom);
  Stage::AddLeaveButton(leave, "TextKeys.Station.Leave", [&ui] { ui.QuitRencontre(nullptr); });
  return canvas;
}

}  // namespace

void BuildEncounter(MatchScene& scene) {
  SceneObject& root = Stage::AddStationRoot(scene.root, "SceneRencontre", 8);
  SceneObject& camera = Stage::AddCamera(root, "CameraRencontre", "backdrops/encounter");
  AddFallingPetals(camera);
  SceneObject& cast = root.AddChild("set_up_rencontres GFX");
  // The speech must exist before the cast, since AddCharacter ties each host to it.
  Text& speech = AddDialogue(cast);
  for (const Character& character : kCast) AddCharacter(cast, character, speech);

  scene.ui.sceneRencontre = scene.camera->sceneRencontre = root;
  scene.camera->cameraRencontre = camera;
  scene.camera->canvasCameraRencontre = {AddEncounterCanvas(root, scene.ui)};
}
