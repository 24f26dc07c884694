/*
 * Builds the messages at the top of the HUD: the turn prompt, the banner for the player's turn,
 * the restriction plates and three notification slots. Everything is made once and then shown by
 * activating it or by an animator flag. ui.canvas_UI and ui.map_Panel must exist, since the prompt
 * comes and goes with the map's "isShow".
 */
#include <fmt/format.h>

#include <array>
#include <optional>

#include "Platform/Animation/Animator.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Ui/UiEvents.h"
#include "Scenes/Match/Board/Board.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/NotificationScript.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_Interface/TurnPromptScript.h"

using namespace Ui;

namespace {

// The prompt ends 14 + 68 = 82 down and a restriction plate 14 + 76 = 90, so the banner clears
// both.
constexpr float kBelowPrompt = 96;

void AddTurnPrompt(UIManager& ui) {
  SceneObject& plate = AddPlate(*ui.canvas_UI, "TurnPrompt_Panel", Place::Top(16, 14, 520, 68));
  ShowWhile(*ui.map_Panel, "isShow", plate, Motion::FromTop);
  auto& prompt = plate.Add<TurnPromptScript>();
  prompt.portrait = Ui::AddPortrait(plate, "Mover", Place::Left(8, 0, 56, 56), "");
  prompt.ring = plate.Find<Image>("Mover");
  prompt.headline = AddName(plate, "Headline_Text", Place::TopLeft(72, 5, 436, 32), Align::Left);
  prompt.headline->face = Face::Title;
  prompt.headline->size = 24;
  prompt.advice = AddCaption(plate, "Advice_Text", Place::TopLeft(72, 35, 436, 26), "", Align::Left);
}

// From the moment it is activated the element eases in, stays for a while and is gone.
void ShowBriefly(SceneObject& element, float seconds) {
  auto& group = element.Add<CanvasGroup>();
  element.Add<Animator>().Intro(seconds, [&group, seconds](float t) {
    // The ramp takes a quarter second at either end whatever the total: with 2.2 s, t * 2.2 / 0.25
    // reaches 1 at t = 0.11. The element needs more than half a second to be fully shown.
    const float shown = Clamp01(std::min(t, 1 - t) * seconds / 0.25f);
    group.alpha = shown;
    group.Object().SetLocalPosition({0, 16 * (1 - Eased(Ease::OutQuad, shown)), 0});
  });
}

// The room's notices stand in the band under the prompt, where the banner eases in: while any is shown the
// banner comes in under the last of them, or one would cover the other's words.
class KeepsClearOfTheNotices : public Component {
 public:
  void LateUpdate() override {
    const std::optional<Rect> banner = UiEvents::ScreenRect(Object());
    if (!banner) return;
    const float scale = Canvas::ScreenScale();
    // The measured rectangle already includes last frame's shift. Adding it back gives the
    // unshifted top; otherwise the banner would jump back and forth between frames.
    const float naturalTop = banner->max.y + shiftedDown_ * scale;
    float clearTop = naturalTop;
    for (const Ref<SceneObject>& notice : Notices()) {
      const std::optional<Rect> box =
          notice && notice->IsActive() ? UiEvents::ScreenRect(*notice) : std::nullopt;
      // Only notices that overlap the banner sideways count. Screen y grows upwards, so the lowest
      // bottom edge wins: at scale 2, a natural top of 560 and a notice ending at 540 give 540 -
      // 16 = 524, a shift of 18.
      if (box && box->min.x < banner->max.x && banner->min.x < box->max.x)
        clearTop = std::min(clearTop, box->min.y - kGap * scale);
    }
    // With no notice in the way both tops are equal, and the banner returns to its own place.
    shiftedDown_ = (naturalTop - clearTop) / scale;
    Object().SetLocalPosition({0, -shiftedDown_, 0});
  }

 private:
  static constexpr float kGap = 8;

  static std::array<Ref<SceneObject>, 3> Notices() {
    const Ref<GameManager> game = GameManager::gm;
    // Without a GameManager the array holds three empty references, which LateUpdate skips.
    if (!game) return {};
    return {game->someoneIsDisconnected, game->someoneLeftNotice, game->someoneIsBackNotice};
  }

  float shiftedDown_ = 0;
};

void AddYourTurnBanner(UIManager& ui) {
  SceneObject& feedback = AddGroup(*ui.canvas_UI, "YourTurn_Feedback", Place::Top(16, kBelowPrompt, 340, 64));
  SceneObject& banner =
      AddBanner(feedback, "Image", Place::Fill(), "TextKeys.Turn.Banner", Palette::kVermilion);
  // Sits on the child because ShowBriefly sets the position of the parent; on one object the two
  // would overwrite each other.
  banner.Add<KeepsClearOfTheNotices>();
  // The left inset of 88 clears the ring, which ends at 4 + 80 = 84.
  banner.Find<RectTransform>("Text")->Set(Place::Fill(88, 8, 32, 12));
  AddIcon(banner, "Ring", Place::Left(4, 2, 80, 80), "board/disc").color = Palette::kGold;
  AddIcon(banner, "Portrait", Place::Left(10, 2, 68, 68), "");
  ShowBriefly(feedback, 2.2f);

  auto& sound = feedback.Add<AudioSource>(AudioBus::Gui);
  sound.clip = {"fx/your-turn"};
  sound.playOnAwake = true;
  // Hidden last, once the intro and the sound are in place, so that activating it later starts
  // both.
  ui.yourTurn_feedback = Board::Hidden(feedback);
}

// They go with the selection, or by their own button.
void AddRestrictions(UIManager& ui) {
  // Each name serves twice: "NoMoney" names NoMoney_Panel and picks the text
  // TextKeys.Restriction.NoMoney, so a new entry needs a text under the same name.
  const struct {
    const char *name, *icon;
  } restrictions[] = {{"NoPlace", "icons/people"},
                      {"NoMoney", "icons/coin"},
                      {"CompletePanorama", "icons/panorama"},
                      {"CompleteAndNoCherryTrees", "icons/cherry"}};
  ui.restrictionsPanel = AddGroup(*ui.canvas_UI, "Restrictions_Panel");
  for (const auto& [name, icon] : restrictions) {
    SceneObject& panel = AddPlate(*ui.restrictionsPanel, fmt::format("{}_Panel", name),
                                  Place::Top(16, 14, 520, 76), Palette::Tint(Palette::kBlossom, 0.45f));
    AddIcon(panel, "Icon", Place::Left(12, 0, 48, 48), icon);
    AddLabel(panel, "Text", Place::Fill(72, 6, 64, 6), fmt::format("TextKeys.Restriction.{}", name),
             Align::Left);
    AddCloseButton(panel, Board::Closing(panel)).Get<RectTransform>()->Set(Place::Right(8, 0, 48, 48));
    Board::Hidden(EaseIn(panel));
  }
}

void AddNotification(UIManager& ui, int id) {
  // Slots run from right to left, 120 apart; the third ends at 240 + 116 = 356, exactly the width
  // of Notifications_Panel. A fourth would stick out.
  SceneObject& slot = AddGroup(*ui.notifications_Panel, fmt::format("Notification{}", id),
                               Place::TopRight(float(id - 1) * 120, 0, 116, 60));
  slot.Add<NotificationScript>(id);
  AddPlate(slot, "Plate", Place::Fill(16, 2, 0, 2));
  AddIcon(slot, "Image", Place::Left(0, 0, 56, 56), "board/disc");
  AddIcon(slot, "Portrait", Place::Left(5, 0, 46, 46), "");
  AddIcon(slot, "Carte", Place::Right(8, 0, 48, 48), "");
  AddIcon(slot, "MoreInfos/Panorama_Image", Place::BottomRight(-4, -4, 24, 24), "icons/plus");
  MakeButton(slot, [&ui, &slot] { ui.CloseNotification(slot); });
  ShowWhile(slot, "showNotif", Motion::FromRight);
}

}  // namespace

void Board::AddMessages(MatchScene& scene) {
  UIManager& ui = scene.ui;
  AddTurnPrompt(ui);
  AddYourTurnBanner(ui);
  AddRestrictions(ui);
  ui.notifications_Panel = AddGroup(*ui.canvas_UI, "Notifications_Panel", Place::TopRight(12, 80, 356, 60));
  for (int id = 1; id <= 3; ++id) AddNotification(ui, id);
}
