#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Platform/Ui/Controls.h"
#include "Scenes/Palette.h"

// The kit that every panel is built from. Each function adds a child to `parent`, active.
//
// A `name` may be a path ("Panel/Window/Text"): links that do not exist yet are added, filling their parent.
// `words` that begin with "TextKeys." are a key, and follow the language; others are shown as they stand.
// Labels and icons inside a widget are children named "Text" and "Icon"; rename one with SetName.
namespace Ui {

using Name = std::string_view;
using Action = std::function<void()>;

// Canvases and containers.
SceneObject& AddScreenCanvas(SceneObject& parent, Name name, int sortOrder = 0);
// `size` units across `worldWidth` of the parent's space.
Canvas& AddWorldCanvas(SceneObject& parent, Name name, Vec3 position, Vec2 size, float worldWidth);
SceneObject& AddGroup(SceneObject& parent, Name name, const Place& place = Place::Fill());
// Children given Place::Size are lined up: a row and a grid centred, a column from the top.
SceneObject& AddRow(SceneObject& parent, Name name, const Place& place, float spacing = 16);
SceneObject& AddColumn(SceneObject& parent, Name name, const Place& place, float spacing = 8);
SceneObject& AddGrid(SceneObject& parent, Name name, const Place& place, int columns, float spacing = 8);

// Surfaces. A card, a dimmer and a layer keep pointers from what is behind them.
// Paper with an ink rule; keep its contents 24 from the edge.
SceneObject& AddCard(SceneObject& parent, Name name, const Place& place);
// A small rounded label ground with an ink line, in any colour.
SceneObject& AddPlate(SceneObject& parent, Name name, const Place& place, Color color = Palette::kPaper);
// A rounded wash without a line, for rows and wells on a card.
SceneObject& AddWell(SceneObject& parent, Name name, const Place& place,
                     Color color = WithAlpha(Palette::kCedar, 0.13f));
SceneObject& AddRule(SceneObject& parent, Name name, const Place& place);  // a divider, 12 high
// A cloth banner for a heading, 56 to 72 high, with its "Text".
SceneObject& AddBanner(SceneObject& parent, Name name, const Place& place, Name words,
                       Color color = Palette::kIndigo);
// These two fill their parent and ease in and out with SetActive.
SceneObject& AddDimmer(SceneObject& parent, Name name);
// Patterned paper, or a picture such as a backdrop, cropped to cover the screen.
SceneObject& AddLayer(SceneObject& parent, Name name, Picture backdrop = {});

// A card over a dimmer; show and hide it with root.SetActive. A title is a banner "Title" on the card's top
// edge: start the contents 56 below that edge.
struct Dialog {
  SceneObject& root;
  SceneObject& card;
};
Dialog AddDialog(SceneObject& parent, Name name, Vec2 size, Name title = {}, Name cardName = "Card");

// Lets a panel laid out for 1280x720 take part of the spare width of a wider screen: it grows with the
// screen's width, as far as the height allows with `above` units of it over its top edge.
void GrowOnWideScreens(SceneObject& panel, float above);

// A speech bubble with its "Text". The tail lies outside the rectangle.
enum class Tail { None, Left, Right, BottomLeft, BottomRight };
SceneObject& AddBubble(SceneObject& parent, Name name, const Place& place, Name words, Tail tail);
// Whether the picture is that of a speech bubble; of a card; of any surface of the kit that words stand on.
bool IsBubble(const Image& image);
bool IsCard(const Image& image);
bool IsSurface(const Image& image);

// Words: ink, centred, wrapping and shrinking to fit. Title 36, heading 26, body 20, caption 18 and paler.
Text& AddTitle(SceneObject& parent, Name name, const Place& place, Name words, Align align = Align::Center);
Text& AddHeading(SceneObject& parent, Name name, const Place& place, Name words, Align align = Align::Center);
Text& AddLabel(SceneObject& parent, Name name, const Place& place, Name words, Align align = Align::Center);
Text& AddCaption(SceneObject& parent, Name name, const Place& place, Name words, Align align = Align::Center);
// One line of text from outside the game, such as a player's name: never read as tags or as a key.
Text& AddName(SceneObject& parent, Name name, const Place& place, Align align = Align::Center);
// One line in the title face, as large as its rectangle is high.
Text& AddNumber(SceneObject& parent, Name name, const Place& place, Name digits, Align align = Align::Center);
// Paper-coloured with an ink outline, to be read over the world or a picture.
Text& Outlined(Text& text);
// Shows other words, and from now on follows the language if they are a key.
void SetWords(Text& text, Name words);

// Pictures.
Image& AddIcon(SceneObject& parent, Name name, const Place& place, Name picture);  // keeps its aspect
Image& AddImage(SceneObject& parent, Name name, const Place& place, Name picture, Color color = kWhite);
// "Icon" at the left and a number, which is returned, beside it.
Text& AddCounter(SceneObject& parent, Name name, const Place& place, Name icon, Name digits = "0",
                 Name numberName = "Text");
// A round picture, which is returned, in a ring: the Image of the object `name`, whose colour is the ring's.
Image& AddPortrait(SceneObject& parent, Name name, const Place& place, Name picture,
                   Color ring = Palette::kGold, Name pictureName = "Portrait");
// Returns the bar, the child "Fill": set its fillAmount.
Image& AddProgressBar(SceneObject& parent, Name name, const Place& place, Color color = Palette::kVermilion);

// Buttons, 48 to 72 high. Vermilion is for the one main action of a panel.
Button& AddPrimaryButton(SceneObject& parent, Name name, const Place& place, Name words, Action action = {},
                         Name icon = {});
Button& AddButton(SceneObject& parent, Name name, const Place& place, Name words, Action action = {},
                  Name icon = {});
Button& AddIconButton(SceneObject& parent, Name name, const Place& place, Name icon, Action action = {},
                      Color color = Palette::kIndigo);
// "Close_Button", on the top right corner of a card.
Button& AddCloseButton(SceneObject& card, Action action);
// Makes any element a button, with hover, press and sound.
Button& MakeButton(SceneObject& element, Action action = {});
// A button with nothing to see, such as "tap anywhere to go on".
Button& AddHitArea(SceneObject& parent, Name name, const Place& place, Action action = {});

// Other controls, 48 high.
Toggle& AddToggle(SceneObject& parent, Name name, const Place& place, Name words, bool isOn = false);
// A round button that shows one of two icons.
Toggle& AddIconToggle(SceneObject& parent, Name name, const Place& place, Name onIcon, Name offIcon);
Slider& AddSlider(SceneObject& parent, Name name, const Place& place, float min, float max, float value,
                  bool wholeNumbers = false);
// Open, its options are the buttons "List/Card/Options/Content/Item<index>".
Dropdown& AddDropdown(SceneObject& parent, Name name, const Place& place, std::vector<std::string> options);
InputField& AddInputField(SceneObject& parent, Name name, const Place& place, Name placeholder,
                          bool isPassword = false);
// Returns the content, a column or with `columns` a grid, which grows with its children. Give a column's
// rows Place::TopBand(0, height).
SceneObject& AddScrollList(SceneObject& parent, Name name, const Place& place, float spacing = 8,
                           int columns = 0, Name contentName = "Content");

// Motions. Each but Fade also fades; a slide names the side it comes from.
enum class Motion { Fade, Pop, FromLeft, FromRight, FromTop, FromBottom };
// Eases the element in and out with SetActive.
SceneObject& EaseIn(SceneObject& element, Motion motion = Motion::Pop);
// Shows the element while a bool of the Animator on `animated` (added if need be) is true, or with
// `inverted` false. Hidden, it takes no pointer.
void ShowWhile(SceneObject& animated, std::string parameter, SceneObject& element, Motion motion,
               bool inverted = false);
void ShowWhile(SceneObject& element, std::string parameter, Motion motion = Motion::Pop);
// A bounce each time that trigger of the element's Animator is set.
void BounceOn(SceneObject& element, std::string trigger);
// Swells and settles for ever, to draw the eye.
void Pulse(SceneObject& element, float amount = 0.06f);

}  // namespace Ui
