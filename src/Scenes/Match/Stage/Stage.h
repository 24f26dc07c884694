#pragma once

#include <string>
#include <string_view>

#include "Platform/Render/Renderer.h"
#include "Scenes/Widgets/Widgets.h"

// The kit of the close-ups: small sets, far below the board, that each stand in front of their own camera.
//
// The camera looks straight along z, so a set is laid out like a screen: in interface units from the middle
// of a picture 720 high, at some depth. Every screen shows x within 480 of the middle; the widest show 850.
// The footer takes y below -280, and the player's portrait the top left corner.
namespace Stage {

inline constexpr float kTableDepth = 10;
inline constexpr float kHostDepth = 13;
inline constexpr int kCanvasOrder = 5;  // of a set's screen canvas

// The length of one interface unit at `depth`, and the point there that is seen at (x, y).
float Unit(float depth);
Vec3 At(float x, float y, float depth);

// An inactive root, `level` hundreds of metres below the board. Each set has a level of its own, from 5.
SceneObject& AddRoot(SceneObject& parent, std::string name, int level);
// The same for a station's close-up, which wakes with the match and hides before the first frame.
SceneObject& AddStationRoot(SceneObject& parent, std::string name, int level);
// A camera, switched off, with its "Backdrop" ("backdrops/inn"). Build the set under it.
SceneObject& AddCamera(SceneObject& root, std::string name, std::string_view backdrop);

// A group at the camera that rises into place while its animator's "isShow" is set.
SceneObject& AddRising(SceneObject& camera, std::string name);
// Something seen a little from above, as things on a table are. Its y is the table's up.
SceneObject& AddTilted(SceneObject& parent, std::string name, Vec3 position);
// A picture `size` interface units large at the depth of `position`.
SpriteRenderer& AddSprite(SceneObject& parent, std::string name, std::string_view picture, Vec3 position,
                          Vec2 size, int order = 0);
// A canvas in the set whose units are interface units. `parent` must stand at the camera.
SceneObject& AddBoard(SceneObject& parent, std::string name, Vec3 position, Vec2 size);
// Puts a canvas of the set at `home`, its place in its parent, moved sideways as little as keeps it whole on
// the screen, a little inside its edges. The canvas must be seen square on, as the set's things are.
void PlaceOnScreen(Canvas& canvas, Vec3 home);
// Does that in every frame, from the place the canvas has now: for a name plate over a thing near the side.
void KeepOnScreen(Canvas& canvas);
// A burst of sparks or petals, `reach` metres wide, each time its particle system is played or shown.
SceneObject& AddSparks(SceneObject& parent, std::string name, Vec3 position, float reach, Color color);

// A cut-out puppet of content/pictures/hosts ("cook"), `height` interface units tall, with its feet at
// (x, y). Its SkeletonAnimation has "idle" and "idle_talk", and it blinks. The object itself stays at
// `parent`'s origin, which must be the camera's.
SceneObject& AddHost(SceneObject& parent, std::string name, std::string_view host, Vec2 feet, float height);
// The host talks for a moment whenever it comes into view or these words change.
void Speak(SceneObject& host, Text& speech);
// The host's bubble, to his right and centred on (x, y): "Canvas/Dial_Panel/Window_Image", with its "Text".
SceneObject& AddSpeech(SceneObject& parent, SceneObject& host, Vec2 centre);
// A ShuffleFXAmbScript, disabled, that murmurs with the variants of `sound` ("fx/murmur-low").
void AddVoice(SceneObject& host, const std::string& sound);

// The footer of a set's screen canvas: what to do in the middle ("Hint/Text"), the way out at the right
// ("Leave_Button"), and room for one more button at the left.
Text& AddHint(SceneObject& canvas, std::string_view words);
Button& AddLeaveButton(SceneObject& parent, std::string_view words, Ui::Action action);
Place FooterLeft();
Place FooterRight();

}  // namespace Stage
