/*
 * Builds the hosts of the close-ups as cut-out puppets and makes them talk. AddHost hangs the
 * pieces on one another as bones, defines their animations and starts two tracks, one for the body
 * and one for the eyes, so that blinking goes on whatever the body does. Speak adds a component
 * that watches a text and plays the talking animation when it changes. AddSpeech makes the bubble
 * and ties it to the host in this way, while AddVoice adds the murmur separately.
 */
#include "Audio/Scripts/ShuffleFXAmbScript.h"
#include "Platform/Animation/SkeletonAnimation.h"
#include "Scenes/Match/Stage/Stage.h"

namespace Stage {
namespace {

// On the sheet that all the pieces of a puppet share, from its lower left corner.
constexpr Vec2 kSheet{512, 640};
constexpr Vec2 kFeet{256, 0};
constexpr Vec2 kNeck{256, 370};
constexpr Vec2 kShoulder{336, 310};

constexpr int kBodyTrack = 0;
constexpr int kEyesTrack = 1;

struct Bones {
  SceneObject &body, &head, &eyes, &mouth, &arm;
};

// Each piece is drawn as the whole sheet, with its pivot at its joint. A child stands at its own
// joint minus its parent's, so the unrotated pieces fall back into place as on the sheet, and a
// rotation turns a piece about its joint.
Bones AddBones(SceneObject& object, std::string_view host, Vec3 feet, float height) {
  // World length of one sheet pixel at the host's depth. A host 320 units tall gets half a unit
  // per pixel, which puts the neck 185 units above the feet.
  const float scale = height * Unit(feet.z) / kSheet.y;
  // Later pieces are drawn over earlier ones: body -20, head -19, eyes -18, mouth -17, arm -16.
  // That keeps the puppet above the backdrop at -100 and below sprites of the default order 0.
  int order = -20;
  const auto addPiece = [&](SceneObject& parent, const char* piece, Vec3 position,
                            Vec2 joint) -> SceneObject& {
    SceneObject& bone = parent.AddChild(piece, position);
    auto& sprite =
        bone.Add<SpriteRenderer>(Picture{"hosts/" + std::string(host) + "/" + piece}, kSheet * scale);
    sprite.pivot = joint / kSheet;
    sprite.order = order++;
    return bone;
  };
  SceneObject& body = addPiece(object, "body", feet, kFeet);
  SceneObject& head = addPiece(body, "head", {(kNeck - kFeet) * scale, 0}, kNeck);
  // Braces evaluate from left to right, which fixes the drawing order. Eyes and mouth need no
  // offset, as they share the neck joint with the head.
  Bones bones{body, head, addPiece(head, "eyes-closed", {}, kNeck), addPiece(head, "mouth-open", {}, kNeck),
              addPiece(body, "arm", {(kShoulder - kFeet) * scale, 0}, kShoulder)};
  for (SceneObject* overlay : {&bones.eyes, &bones.mouth}) overlay->Get<Renderer>()->color.a = 0;
  return bones;
}

// Keys that show a piece during each span of time, without a fade.
std::vector<SkeletonAnimation::Key> ShownDuring(std::initializer_list<Vec2> spans) {
  std::vector<SkeletonAnimation::Key> keys;
  for (Vec2 span : spans) {
    // The span {0.1, 0.28} gives 0 at 0.1, 1 at 0.101, 1 at 0.28 and 0 at 0.281. Spans must grow
    // and stay more than 0.001 apart, or the keys would be out of order.
    keys.insert(keys.end(), {{span.x, 0}, {span.x + 0.001f, 1}, {span.y, 1}, {span.y + 0.001f, 0}});
  }
  return keys;
}

void DefineAnimations(SkeletonAnimation& skeleton, const Bones& bones) {
  using enum SkeletonAnimation::Property;
  skeleton.Define("idle", 3.6f,
                  {{bones.body, ScaleY, {{0, 1}, {1.8f, 1.014f}, {3.6f, 1}}},
                   {bones.head, Rotation, {{0, 0}, {1.1f, 1.8f}, {2.7f, -1.4f}, {3.6f, 0}}},
                   {bones.arm, Rotation, {{0, 0}, {1.8f, 2.5f}, {3.6f, 0}}}});
  // Starts and ends in the rest pose of "idle", so the two join without a jerk. The mouth is
  // hidden again by 1.561, which matters because "idle" has no key for it.
  skeleton.Define(
      "idle_talk", 1.8f,
      {{bones.body, ScaleY, {{0, 1}, {0.25f, 1.025f}, {0.7f, 1}, {1.1f, 1.015f}, {1.8f, 1}}},
       {bones.head, Rotation, {{0, 0}, {0.35f, -3.5f}, {0.9f, 3}, {1.4f, -1.5f}, {1.8f, 0}}},
       {bones.arm, Rotation, {{0, 0}, {0.35f, 7}, {0.75f, -4}, {1.2f, 5}, {1.8f, 0}}},
       {bones.mouth, Alpha,
        ShownDuring({{0.1f, 0.28f}, {0.42f, 0.55f}, {0.7f, 0.95f}, {1.1f, 1.22f}, {1.36f, 1.56f}})}});
  skeleton.Define("blink", 7,
                  {{bones.eyes, Alpha, ShownDuring({{2.4f, 2.54f}, {6.1f, 6.22f}, {6.42f, 6.54f}})}});
}

class TalksWithText : public Component {
 public:
  explicit TalksWithText(Text& speech) : speech_(speech) {}
  void Awake() override { body_ = Object().Find<Renderer>("body"); }
  // Forgetting the words makes the host say them again when he is next enabled.
  void OnDisable() override { said_.clear(); }

  void Update() override {
    // While the body is out of sight the words are not marked as said, so the talking waits until
    // he is seen. An empty text on a fresh start counts as said already.
    if (said_ == speech_->text || !body_->IsVisible()) return;
    said_ = speech_->text;
    const Ref<SkeletonAnimation> skeleton = Get<SkeletonAnimation>();
    skeleton->SetAnimation(kBodyTrack, "idle_talk", false);
    // Queued behind the talking, which plays once. New words in the meantime start it afresh.
    skeleton->AddAnimation(kBodyTrack, "idle", true);
  }

 private:
  Ref<Text> speech_;
  Ref<Renderer> body_;
  std::string said_;
};

}  // namespace

SceneObject& AddHost(SceneObject& parent, std::string name, std::string_view host, Vec2 feet, float height) {
  SceneObject& object = parent.AddChild(std::move(name));
  auto& skeleton = object.Add<SkeletonAnimation>();
  // The bones must exist first, because the animation keys refer to them. Only the body is moved
  // to the feet; the object stays at its parent's origin.
  DefineAnimations(skeleton, AddBones(object, host, At(feet.x, feet.y, kHostDepth), height));
  skeleton.SetAnimation(kBodyTrack, "idle", true);
  skeleton.SetAnimation(kEyesTrack, "blink", true);
  return object;
}

void Speak(SceneObject& host, Text& speech) {
  host.Add<TalksWithText>(speech);
}

SceneObject& AddSpeech(SceneObject& parent, SceneObject& host, Vec2 centre) {
  // The bubble stands at the table's depth, 10, nearer to the camera than the host at 13.
  SceneObject& canvas = AddBoard(parent, "Canvas", At(centre.x, centre.y, kTableDepth), {440, 128});
  SceneObject& bubble = Ui::AddBubble(canvas, "Dial_Panel/Window_Image", Place::Fill(), "", Ui::Tail::Left);
  Text& words = *bubble.Find<Text>("Text");
  words.size = 22;
  Speak(host, words);
  return bubble;
}

void AddVoice(SceneObject& host, const std::string& sound) {
  host.Add<AudioSource>().volume = 0.7f;
  auto& voice = host.Add<ShuffleFXAmbScript>();
  voice.playlist = AudioClip::Variants(sound);
  // The first wait is short, so the host is heard soon after the script is enabled; later murmurs
  // are far apart.
  voice.timeFirstMin = 0.4f;
  voice.timeFirstMax = 1.5f;
  voice.timeShuffleMin = 7;
  voice.timeShuffleMax = 13;
  voice.SetEnabled(false);
}

}  // namespace Stage
