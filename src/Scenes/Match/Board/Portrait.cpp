/*
 * Builds the portrait panel in the corner of the match screen: the face with its counters, the day
 * plate and the box that explains a power. The parts are only laid out here and given animations,
 * which wait for the names "WinPoint", "WinCheck" and "showNotif" to be played or set on their
 * animators. AddPortrait stores the panel in the UIManager, and other code finds the parts by
 * their object names, so a renamed part loses its updates.
 */
#include "Platform/Animation/Animator.h"
#include "Scenes/Match/Board/Board.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_IOSStuff/iPhoneXUIScript.h"

using namespace Ui;

namespace {

// The icon takes 36, then come a gap of 2 and a number 44 wide: 82 in all.
constexpr float kCounterWidth = 82;

// The scale is 1 at both ends of the clip and 1.3 in the middle, since 1.2 * 0.5 * 0.5 = 0.3, so
// the part returns to its own size without a reset.
void SwellOnGain(SceneObject& part) {
  part.Add<Animator>().Clip("WinPoint", 0.5f,
                            [&part](float t) { part.SetLocalScale(1 + 1.2f * t * (1 - t)); });
}

// An icon and its number, over a glow that spreads when the number grows.
void AddCounter(SceneObject& plate, const std::string& name, Name icon, float x) {
  // The position is that of the icon's centre, half its width from x. The glow uses the same place
  // and so spreads evenly around the icon.
  const Place iconPlace{
      .anchorMin{0, 0.5f}, .anchorMax{0, 0.5f}, .anchoredPosition{x + 18, 0}, .size{36, 36}};
  Image& glow = AddIcon(plate, name + "_FX", iconPlace, icon);
  // Clear until the clip first runs.
  glow.color.a = 0;
  glow.Object().Add<Animator>().Clip("WinPoint", 0.6f, [&glow](float t) {
    glow.Object().SetLocalScale(1 + t);
    // The alpha climbs to 0.5 halfway and is back at 0 when the clip ends. The glow is left at
    // twice its size, but cannot be seen.
    glow.color.a = 2 * t * (1 - t);
  });
  SwellOnGain(AddIcon(plate, name, iconPlace, icon).Object());
  SwellOnGain(AddNumber(plate, name + "_Text", Place::Left(x + 38, 0, 44, 34), "0", Align::Left).Object());
}

void AddCounters(SceneObject& portrait) {
  // The three counters start at 8, 90 and 172, and the last ends at 254, just inside the plate's
  // 256.
  SceneObject& plate = AddPlate(portrait, "Infos_Panel", Place::TopLeft(102, -6, 256, 52));
  AddCounter(plate, "Coin", "icons/coin", 8);
  AddCounter(plate, "Baluchon", "icons/point", 8 + kCounterWidth);
  AddCounter(plate, "Offrande", "icons/offering", 8 + 2 * kCounterWidth);
}

// Each mark rises into its counter and fades.
void AddTickMarks(SceneObject& panel, const std::string& name, Name icon, int count, float x) {
  for (int i = 0; i < count; ++i) {
    Image& mark = AddIcon(panel, name + std::to_string(i), Place::TopLeft(x, 4, 36, 36), icon);
    mark.color.a = 0;
    // Spreads the marks over three lanes, at -28, 0 and 28. Mark 3 starts in the same lane as mark
    // 0.
    const float side = float(i % 3 - 1) * 28;
    mark.Object().Add<Animator>().Clip("WinCheck", 0.8f, [&mark, side](float t) {
      // Runs from 1 down to 0, so a mark starts 110 below its place and half as large again, and
      // ends in place at its normal size.
      const float away = 1 - Eased(Ease::InOutQuad, t);
      mark.Object().SetLocalPosition({side * away, -110 * away, 0});
      mark.Object().SetLocalScale(1 + 0.5f * away);
      // Full strength lasts from a sixth of the clip to five sixths; the rest is fading in and
      // out.
      mark.color.a = Clamp01(6 * std::min(t, 1 - t));
    });
  }
}

// The ring lies outside the portrait object and keeps its strength, while the group's alpha fades
// the portrait with the counters and marks inside it.
void AddFace(SceneObject& panel) {
  AddIcon(panel, "Ring", Place::TopLeft(0, 0, 108, 108), "board/disc").color = Palette::kGold;
  SceneObject& portrait = AddIcon(panel, "Portrait", Place::TopLeft(10, 10, 88, 88), "").Object();
  auto& group = portrait.Add<CanvasGroup>();
  portrait.Add<Animator>().Blend("showNotif", 0.3f, [&group](float weight) { group.alpha = weight; });
  AddCounters(portrait);
  Board::Hidden(*Ui::AddPortrait(portrait, "PlayerNeutreInfos_Panel", Place::TopLeft(-16, -14, 52, 52), "")
                     .Object()
                     .Parent());

  SceneObject& marks = AddGroup(portrait, "Notif_Panel");
  // The marks line up with the counters: the plate starts at 102 and its coin at 8, close to the
  // 112 used here, and the points lie one counter width further on. The number of marks, 3 and 10,
  // is the most that can be shown in one gain.
  AddTickMarks(marks, "History_coins_win", "icons/coin", 3, 112);
  AddTickMarks(marks, "History_PV_win", "icons/point", 10, 112 + kCounterWidth);
}

void AddPowerBox(SceneObject& panel) {
  // The box opens 4 below the button, which ends at 64 + 52 = 116. The button switches it both
  // ways, and the cross only closes it.
  SceneObject& box =
      Board::Hidden(EaseIn(AddCard(panel, "PouvoirInfos_Panel", Place::TopLeft(64, 120, 380, 200))));
  AddHeading(box, "Name_Text", Place::TopBand(18, 36, 40), "");
  AddLabel(box, "Pouvoir_Text", Place::Fill(24, 56, 24, 20), "");
  AddCloseButton(box, Board::Closing(box));
  AddIconButton(
      panel, "Pouvoir_Button", Place::TopLeft(64, 64, 52, 52), "", [&box] { box.SetActive(!box.IsActive()); },
      Palette::kPaper);
  panel.Find<RectTransform>("Pouvoir_Button/Icon")->Set(Place::Fill(4, 3, 4, 7));
}

}  // namespace

void Board::AddPortrait(MatchScene& scene) {
  // The width is the portrait's inset of 10, the plate's offset of 102 and the plate's 256,
  // together 368.
  SceneObject& panel =
      AddGroup(*scene.ui.canvas_UI, "PortraitJoueur_Panel", Place::TopLeft(12, 10, 368, 116));
  scene.ui.portraitJoueur_Panel = panel;
  auto& wideScreens = panel.Add<iPhoneXUIScript>();
  wideScreens.offsetPosition = true;
  wideScreens.offsetXvalue = 12;
  SceneObject& day = AddPlate(panel, "DayJourney_Image", Place::TopLeft(120, 64, 120, 40));
  // The label is only 54 wide, so wrapping is off to keep a longer translation on one line.
  AddLabel(day, "Label", Place::Left(6, 0, 54, 30), "TextKeys.Hud.Day", Align::Right).wraps = false;
  AddNumber(day, "Text", Place::Left(64, 0, 52, 26), " 1/4", Align::Left);
  AddFace(panel);
  AddPowerBox(panel);
}
