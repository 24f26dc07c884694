/*
 * Builds the kit's texts on one pattern: AddText makes the object, its Text and the
 * ChangeTextDynamicScript tied to that Text, then hands the words to SetWords. The public
 * functions choose face and size, and adjust the returned Text where they need more. SetWords
 * relies on the script being on the same object as the Text, which is how AddText leaves it.
 */
#include "Scenes/Widgets/Skin.h"
#include "Scripts/_Localization/ChangeTextDynamicScript.h"

namespace Ui {
namespace {

Text& AddText(SceneObject& parent, Name name, const Place& place, Name words, Align align, Face face,
              float size) {
  SceneObject& object = AddGroup(parent, name, place);
  Text& text = object.Add<Text>();
  text.color = Palette::kInk;
  text.align = align;
  text.face = face;
  text.size = size;
  object.Add<ChangeTextDynamicScript>().emplacementText = text;
  SetWords(text, words);
  return text;
}

}  // namespace

Text& AddTitle(SceneObject& parent, Name name, const Place& place, Name words, Align align) {
  return AddText(parent, name, place, words, align, Face::Title, 36);
}

Text& AddHeading(SceneObject& parent, Name name, const Place& place, Name words, Align align) {
  return AddText(parent, name, place, words, align, Face::Title, 26);
}

Text& AddLabel(SceneObject& parent, Name name, const Place& place, Name words, Align align) {
  return AddText(parent, name, place, words, align, Face::Body, 20);
}

Text& AddCaption(SceneObject& parent, Name name, const Place& place, Name words, Align align) {
  Text& caption = AddText(parent, name, place, words, align, Face::Body, 18);
  caption.color = Palette::Shade(Palette::kCedar, 0.35f);
  return caption;
}

Text& AddName(SceneObject& parent, Name name, const Place& place, Align align) {
  Text& text = AddText(parent, name, place, "", align, Face::Bold, 20);
  // Assign the name to the text directly: SetWords would take a player called TextKeys.Fox for a
  // key.
  text.plain = true;
  text.wraps = false;
  text.minSize = 14;
  return text;
}

Text& AddNumber(SceneObject& parent, Name name, const Place& place, Name digits, Align align) {
  // The size follows the rectangle: a place 40 high gives 36.
  Text& text = AddText(parent, name, place, digits, align, Face::Title, HeightOf(place) * 0.9f);
  text.wraps = false;
  return text;
}

Text& Outlined(Text& text) {
  text.color = kLightPaper;
  text.outline = Palette::kInk;
  // Only Body gives way to Bold; a title keeps its own face.
  if (text.face == Face::Body) text.face = Face::Bold;
  return text;
}

void SetWords(Text& text, Name words) {
  ChangeTextDynamicScript& translator = *text.Get<ChangeTextDynamicScript>();
  if (words.starts_with("TextKeys.")) return translator.Show(std::string(words));
  // Drops the key of an earlier call, so that the script holds none while plain words are shown.
  translator.baliseLocalizationName.clear();
  text.text = words;
}

}  // namespace Ui
