/*
 * Builds dropdowns, input fields and scrolling lists. AddDropdown makes just the closed field and
 * leaves BuildList with it as a function, so the options are laid out when that function runs,
 * from the options, value and screen position of that moment. BuildList puts its rows in an
 * AddScrollList, and a press on a row or outside the card goes back to the dropdown through Choose
 * or Close.
 */
#include <fmt/format.h>

#include "Platform/Ui/UiEvents.h"
#include "Scenes/Widgets/Skin.h"

namespace Ui {
namespace {

constexpr float kOptionHeight = 48;
constexpr float kListPadding = 8;
constexpr float kMostOptionsShown = 6.5f;  // half a row tells that there are more
constexpr float kThumbRoom = 14;

// Under the dropdown, or over it when there is more room there.
Place ListPlace(const Dropdown& dropdown) {
  const Rect pixels = UiEvents::ScreenRect(dropdown.Object()).value_or(Rect());
  // The rectangle comes in pixels, while places are given in canvas units.
  const Rect box{pixels.min / Canvas::ScreenScale(), pixels.max / Canvas::ScreenScale()};
  // Three options want 3 * 48 + 16 = 160 units; ten are cut to 6.5 rows and want 328.
  const float wanted =
      std::min(float(dropdown.options.size()), kMostOptionsShown) * kOptionHeight + 2 * kListPadding;
  const float above = Canvas::ScreenSize().y - box.max.y;
  // Since y grows upward, box.min.y is the room below. With 328 wanted, 200 below and 500 above,
  // the list opens upward; with 250 below and 200 above it opens downward, cut to 242.
  const bool opensDown = box.min.y >= std::min(wanted + kListPadding, above);
  const float height = std::min(wanted, (opensDown ? box.min.y : above) - kListPadding);
  return Place::BottomLeft(box.min.x, opensDown ? box.min.y - height - 2 : box.max.y + 2, box.Size().x,
                           height);
}

void AddOption(SceneObject& content, Dropdown& dropdown, int index) {
  const Color ground = index == dropdown.value ? Palette::Tint(Palette::kGold, 0.45f) : kLightPaper;
  SceneObject& row = AddWell(content, fmt::format("Item{}", index), Place::TopBand(0, kOptionHeight), ground);
  Text& text = AddName(row, "Text", Place::Fill(12, 0, 8, 0), Align::Left);
  text.face = Face::Body;
  text.text = dropdown.options[size_t(index)];
  // Rows lie edge to edge, so one that swelled would cover its neighbours.
  MakeButton(row, [dropdown = Ref(dropdown), index] { dropdown->Choose(index); }).swells = false;
}

void BuildList(Dropdown& dropdown, SceneObject& list) {
  // Added before the card, so that the card lies over it and a press on the card does not close
  // the list.
  AddHitArea(list, "Outside", Place::Fill(), [dropdown = Ref(dropdown)] { dropdown->Close(); });
  SceneObject& card = EaseIn(AddPlate(list, "Card", ListPlace(dropdown), kLightPaper), Motion::Fade);
  card.Get<Image>()->blocksPointer = true;
  SceneObject& content = AddScrollList(card, "Options", Place::Fill(kListPadding), 0);
  for (int i = 0; i < int(dropdown.options.size()); ++i) AddOption(content, dropdown, i);
  // Leaves two rows in view above the chosen one: value 5 scrolls by 3 * 48 = 144. The view is
  // found as the parent of the content, so that has to stay its direct child.
  content.Parent()->Get<ScrollView>()->SetOffset(float(dropdown.value - 2) * kOptionHeight);
}

}  // namespace

Dropdown& AddDropdown(SceneObject& parent, Name name, const Place& place, std::vector<std::string> options) {
  Dropdown& dropdown = AddSkin(parent, name, place, kFieldSkin).Object().Add<Dropdown>();
  dropdown.options = std::move(options);
  dropdown.captionText = AddName(dropdown.Object(), "Label", Place::Fill(16, 4, 48, 4), Align::Left);
  dropdown.captionText->face = Face::Body;
  AddIcon(dropdown.Object(), "Arrow", Place::Right(14, 0, 26, 26), "icons/down").color = Palette::kGold;
  dropdown.buildList = BuildList;
  dropdown.sound = {"fx/tap"};
  return dropdown;
}

InputField& AddInputField(SceneObject& parent, Name name, const Place& place, Name placeholder,
                          bool isPassword) {
  SceneObject& box = AddSkin(parent, name, place, kFieldSkin).Object();
  InputField& field = box.Add<InputField>();
  const Place inside = Place::Fill(16, 4, 16, 4);
  field.isPassword = isPassword;
  field.focusMark = AddSkin(box, "Focus", Place::Fill(), kFocusSkin, Palette::kSea);
  field.placeholder = AddCaption(box, "Placeholder", inside, placeholder, Align::Left);
  field.placeholder->color.a = 0.7f;
  // Shares its place with the placeholder, so typed words appear just where the hint stood.
  field.label = AddName(box, "Text", inside, Align::Left);
  field.label->face = Face::Body;
  // With both sizes equal, the text has no range in which to shrink.
  field.label->minSize = field.label->size;
  return field;
}

SceneObject& AddScrollList(SceneObject& parent, Name name, const Place& place, float spacing, int columns,
                           Name contentName) {
  SceneObject& view = AddGroup(parent, name, place);
  view.Add<Mask>();
  // Hangs from the top edge and is 14 units narrower than the view, which leaves the thumb, 8
  // wide, a gap of 6. The height of 0 is only a start, as fitsContent lets the rows decide it.
  const Place top{{0, 1}, {1, 1}, {0, 1}, {}, {-kThumbRoom, 0}};
  SceneObject& content = columns > 0 ? AddGrid(view, contentName, top, columns, spacing)
                                     : AddColumn(view, contentName, top, spacing);
  content.Get<LayoutRow>()->fitsContent = true;
  ScrollView& scroll = view.Add<ScrollView>();
  scroll.content = content.Get<RectTransform>();
  const Place edge{{1, 0}, {1, 1}, {1, 0.5f}, {}, {8, 0}};
  // A child of the view and not of the content, or it would scroll away with the rows.
  scroll.thumb = AddSkin(view, "Thumb", edge, kWellSkin, WithAlpha(Palette::kCedar, 0.7f));
  return content;
}

}  // namespace Ui
