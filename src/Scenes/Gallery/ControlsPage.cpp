/*
 * Shows the interface's widgets in three cards: buttons and toggles, controls that hold a value,
 * and sample texts in several scripts. Many of the widgets answer by writing into one shared text,
 * the echo in a speech bubble, so the bubble is made before them. The slider instead drives the
 * counter and the progress bar beside it.
 */
#include <fmt/format.h>

#include "Platform/Text/Localization.h"
#include "Scenes/Gallery/Gallery.h"

namespace {

// Shown as they stand, whatever the language, to prove each script's wrapping and faces.
constexpr const char* kSamples[] = {
    "Le voyageur qui marche le plus <color=#C8452D>lentement</color> découvre les plus beaux paysages.",
    "Тот, кто идёт <color=#C8452D>медленнее</color> всех, видит самые красивые пейзажи на дороге.",
    "いちばん<color=#C8452D>ゆっくり</color>歩く旅人が、街道でいちばん美しい景色に出会います。",
    "走得<color=#C8452D>最慢</color>的旅人，才能看到一路上最美的风景，品尝最好的菜肴。",
};

const Place kLine = Place::TopBand(0, 52);

// Returns the column; callers that need the card itself go through Parent(). Cards 400 wide at
// -416, 0 and 416 have gaps of 16 and reach 616 to each side, which is half the page's width.
SceneObject& AddCardColumn(GalleryPage page, Ui::Name name, float x) {
  SceneObject& card = Ui::AddCard(page.panel, name, Place::At(x, 0, 400, GalleryPage::kSize.y));
  return Ui::AddColumn(card, "Column", Place::Fill(32), 16);
}

void AddButtons(SceneObject& column, Text& echo) {
  // Makes an action for the given words. The action copies the words but refers to the echo, which
  // has to last as long as the buttons.
  const auto say = [&echo](Ui::Name words) { return [&echo, words] { Ui::SetWords(echo, words); }; };
  Ui::AddPrimaryButton(column, "Primary_Button", Place::TopBand(0, 60), "TextKeys.Menu.SetOut",
                       say("TextKeys.Menu.SetOut"), "icons/play");
  Ui::AddButton(column, "Plain_Button", kLine, "TextKeys.Menu.Stay", say("TextKeys.Menu.Stay"));
  Button& locked = Ui::AddButton(column, "Locked_Button", kLine, "TextKeys.Menu.Continue",
                                 say("TextKeys.Menu.Continue"), "icons/lock");
  // The button has its action from the start; the toggle below changes only whether it can be
  // pressed.
  locked.interactable = false;
  Ui::AddToggle(column, "Unlock_Toggle", kLine, "TextKeys.Gallery.Unlock")
      .onValueChanged.Add([&locked](bool on) { locked.interactable = on; });

  SceneObject& row = Ui::AddRow(column, "Round", Place::TopBand(0, 72));
  Ui::AddIconButton(row, "Round_Button", Place::Size(60, 60), "icons/help", say("TextKeys.Menu.Tutorial"));
  Ui::AddIconToggle(row, "Round_Toggle", Place::Size(60, 60), "icons/music-on", "icons/music-off");
  Ui::AddPortrait(row, "Portrait", Place::Size(72, 72), "portraits/lunedrix", Palette::kVermilion);
}

void AddValues(SceneObject& column, Text& echo) {
  Text& count = Ui::AddCounter(column, "Counter", Place::Size(100, 44), "icons/coin", "4");
  Image& bar = Ui::AddProgressBar(column, "Progress", Place::TopBand(0, 24));
  bar.fillAmount = 0.4f;
  // The handler is attached after the slider is built with its value of 4, so the counter's "4"
  // and the bar's 0.4 are written by hand above and must change along with it. Dividing by 10, the
  // slider's maximum, turns a value of 7 into a fill of 0.7.
  Ui::AddSlider(column, "Slider", kLine, 0, 10, 4, true).onValueChanged.Add([&count, &bar](float value) {
    count.text = fmt::format("{}", value);
    bar.fillAmount = value / 10;
  });

  std::vector<std::string> names;
  for (const Language& language : kLanguages) names.emplace_back(language.nativeName);
  Dropdown& list = Ui::AddDropdown(column, "Dropdown", kLine, names);
  list.onValueChanged.Add([&echo, &list](int) { Ui::SetWords(echo, list.Caption()); });
  Ui::AddInputField(column, "InputField", kLine, "TextKeys.Gallery.TypeHere")
      .onValueChanged.Add([&echo](const std::string& typed) { echo.text = typed; });
  // Has no handler, so what is typed here is not repeated in the bubble.
  Ui::AddInputField(column, "Password_InputField", kLine, "TextKeys.Gallery.Secret", true);
  Ui::AddImage(column, "Print", Place::TopBand(0, 160), "panoramas/riziere").covers = true;
}

}  // namespace

void BuildControlsPage(GalleryPage page) {
  SceneObject& buttons = AddCardColumn(page, "Buttons", -416);
  // Bubble and guide are added to the card and not to the column, which would line them up with
  // the buttons.
  SceneObject& bubble = Ui::AddBubble(*buttons.Parent(), "Echo", Place::BottomRight(28, 48, 220, 104),
                                      "TextKeys.Gallery.TryThem", Ui::Tail::Left);
  Ui::AddIcon(*buttons.Parent(), "Guide", Place::BottomLeft(20, 28, 120, 140), "guide/saru");
  Text& echo = *bubble.Find<Text>("Text");
  // The echo also receives whatever is typed into the input field, so it is set to plain.
  echo.plain = true;
  AddButtons(buttons, echo);
  AddValues(AddCardColumn(page, "Values", 0), echo);

  // Uses only the card: the scrolling list lies directly on it, and the column stays empty.
  SceneObject& texts =
      Ui::AddScrollList(*AddCardColumn(page, "Texts", 416).Parent(), "List", Place::Fill(32, 32, 20, 32));
  // Each sample appears twice, as a heading and as a label, so that both faces can be compared on
  // the same words.
  for (const char* sample : kSamples) {
    Ui::AddHeading(texts, "Heading", Place::TopBand(0, 104), sample, Align::Left).size = 24;
    Ui::AddLabel(texts, "Label", Place::TopBand(0, 84), sample, Align::Left);
    Ui::AddRule(texts, "Rule", Place::TopBand(0, 12));
  }
}
