/*
 * Makes the canvases, groups, pictures and surfaces from which the other widgets are put together.
 * Elements get their name and parent through AddElement; AddGroup adds a place, AddImage a picture
 * and AddSkin the border of a nine-slice. Cards, plates, wells, banners and bubbles are thin
 * layers over AddSkin, and the Is functions recognise them later by the picture they carry.
 * WideScreenGrowth stands apart, as a component that keeps fitting a panel to the screen.
 */
#include <algorithm>

#include "Platform/Ui/Canvas.h"
#include "Scenes/Widgets/Skin.h"
#include "Scenes/Widgets/Widgets.h"

namespace Ui {
namespace {

// A name with slashes is a path. Groups on the way are reused or made, but the last part is always
// new: adding "Panel/Ok" twice gives one Panel with two children called Ok. The call to AddGroup
// comes back here with a name that has no slash, so it ends at once.
SceneObject& AddElement(SceneObject& parent, Name name) {
  const size_t slash = name.find('/');
  if (slash == Name::npos) return parent.AddChild(std::string(name));
  const Name link = name.substr(0, slash);
  const Ref<SceneObject> existing = parent.TryFind(link);
  return AddElement(existing ? *existing : AddGroup(parent, link), name.substr(slash + 1));
}

LayoutRow& AddLayout(SceneObject& parent, Name name, const Place& place, LayoutRow::Direction direction,
                     float spacing) {
  return AddGroup(parent, name, place).Add<LayoutRow>(direction, spacing);
}

void AddTail(SceneObject& bubble, Tail tail) {
  const bool left = tail == Tail::Left || tail == Tail::BottomLeft;
  const bool below = tail == Tail::BottomLeft || tail == Tail::BottomRight;
  // The picture points down and to the left, and its upper 6 units cover the bubble's own line.
  Place place = Place::Pin({left ? 0 : 1, below ? 0 : 0.5f}, {}, {40, 32});
  // The pivot is the middle of the edge that joins the bubble, so the tail turns about its root.
  place.pivot = {0.5f, 1};
  // A tail below sits 56 units in from its corner, one at the side halfway up; both overlap the
  // bubble by 6. The right side mirrors x.
  place.anchoredPosition = Vec2(below ? 56 : 6, below ? 6 : 0) * Vec2(left ? 1 : -1, 1);
  SceneObject& object = AddImage(bubble, "Tail", place, "ui/tail").Object();
  // Mirrored for Left and BottomRight. Together with the quarter turn below, this makes both side
  // tails bend downward.
  object.SetLocalScale({left == below ? 1 : -1, 1, 1});
  if (!below) object.SetLocalRotation(Euler(0, 0, left ? -90 : 90));
}

constexpr float kScreenMargin = 24;

// Enlarges a panel as far as the screen allows and never shrinks it below its own size. The sums
// take y from the middle of the screen, so the panel has to be anchored and pivoted at the centre.
// `above` is extra height over the panel that must stay on the screen too.
class WideScreenGrowth : public Component {
 public:
  explicit WideScreenGrowth(float above) : above_(above) {}
  void OnEnable() override { Fit(); }
  // Follows a change of screen size. It also overwrites any other scale set on the panel.
  void LateUpdate() override { Fit(); }

 private:
  void Fit() {
    const Place& place = *Object().Get<RectTransform>();
    const Vec2 screen = Canvas::ScreenSize();
    const float half = place.size.y / 2;
    const float room = screen.y / 2 - kScreenMargin;
    const float y = place.anchoredPosition.y;
    // The smallest of three limits: the width, the room over the panel and the room under it. On a
    // screen 1000 high, `room` is 476; a panel 400 high at y 0 with 40 above may grow to 476 / 240
    // = 1.98 upward and 476 / 200 = 2.38 downward, so 1.98 holds unless the width allows less.
    const float scale = std::min({screen.x / Canvas::kReferenceSize.x, (room - y) / (half + above_),
                                  (room + y) / std::max(half, 1.f)});
    Object().SetLocalScale(std::max(scale, 1.f));
  }

  float above_;
};

}  // namespace

void GrowOnWideScreens(SceneObject& panel, float above) {
  panel.Add<WideScreenGrowth>(above);
}

Image& AddSkin(SceneObject& parent, Name name, const Place& place, const Skin& skin, Color color) {
  Image& image = AddImage(parent, name, place, skin.picture, color);
  image.border = skin.border;
  return image;
}

SceneObject& AddScreenCanvas(SceneObject& parent, Name name, int sortOrder) {
  return AddElement(parent, name).Add<Canvas>(sortOrder).Object();
}

Canvas& AddWorldCanvas(SceneObject& parent, Name name, Vec3 position, Vec2 size, float worldWidth) {
  Canvas& canvas = AddElement(parent, name).Add<Canvas>();
  canvas.Object().SetLocalPosition(position);
  canvas.inWorld = true;
  canvas.size = size;
  // World units for one canvas unit: 800 units across a world width of 2 give 0.0025. The width of
  // `size` must not be 0.
  canvas.unitSize = worldWidth / size.x;
  return canvas;
}

SceneObject& AddGroup(SceneObject& parent, Name name, const Place& place) {
  return AddElement(parent, name).Add<RectTransform>(place).Object();
}

SceneObject& AddRow(SceneObject& parent, Name name, const Place& place, float spacing) {
  return AddLayout(parent, name, place, LayoutRow::Direction::Right, spacing).Object();
}

SceneObject& AddColumn(SceneObject& parent, Name name, const Place& place, float spacing) {
  LayoutRow& column = AddLayout(parent, name, place, LayoutRow::Direction::Down, spacing);
  column.alignment = 0;
  return column.Object();
}

SceneObject& AddGrid(SceneObject& parent, Name name, const Place& place, int columns, float spacing) {
  LayoutRow& grid = AddLayout(parent, name, place, LayoutRow::Direction::Right, spacing);
  // A row that starts a new line after this many children.
  grid.perLine = columns;
  return grid.Object();
}

SceneObject& AddCard(SceneObject& parent, Name name, const Place& place) {
  Image& card = AddSkin(parent, name, place, kCardSkin);
  // Keeps presses on the card from reaching what lies under it.
  card.blocksPointer = true;
  return card.Object();
}

SceneObject& AddPlate(SceneObject& parent, Name name, const Place& place, Color color) {
  return AddSkin(parent, name, place, kPlateSkin, color).Object();
}

SceneObject& AddWell(SceneObject& parent, Name name, const Place& place, Color color) {
  return AddSkin(parent, name, place, kWellSkin, color).Object();
}

SceneObject& AddRule(SceneObject& parent, Name name, const Place& place) {
  SceneObject& rule = AddImage(parent, name, place, "ui/rule").Object();
  AddIcon(rule, "Knot", Place::Size(36, 12), "ui/knot");
  return rule;
}

SceneObject& AddBanner(SceneObject& parent, Name name, const Place& place, Name words, Color color) {
  SceneObject& banner = AddSkin(parent, name, place, kBannerSkin, color).Object();
  Text& text = AddHeading(banner, "Text", Place::Fill(32, 8, 32, 12), words);
  text.size = 30;
  text.color = InkOn(color);
  return banner;
}

SceneObject& AddDimmer(SceneObject& parent, Name name) {
  Image& dimmer =
      AddImage(parent, name, Place::Fill(), "", WithAlpha(Palette::Shade(Palette::kIndigo, 0.3f), 0.66f));
  // Covers the whole parent, so nothing beneath can be pressed while a dialog is open.
  dimmer.blocksPointer = true;
  return EaseIn(dimmer.Object(), Motion::Fade);
}

SceneObject& AddLayer(SceneObject& parent, Name name, Picture backdrop) {
  Image& layer = AddImage(parent, name, Place::Fill(), "ui/paper");
  // The paper stays when no backdrop is given.
  if (backdrop) layer.picture = std::move(backdrop);
  layer.covers = true;
  layer.blocksPointer = true;
  return EaseIn(layer.Object(), Motion::Fade);
}

Dialog AddDialog(SceneObject& parent, Name name, Vec2 size, Name title, Name cardName) {
  SceneObject& root = AddDimmer(parent, name);
  // A titled card sits 10 units lower, to balance the banner at its top edge.
  SceneObject& card = EaseIn(AddCard(root, cardName, Place::At(0, title.empty() ? 0 : -10, size.x, size.y)));
  // The banner leaves 120 units of the card's width free up to 520: a card 600 wide gets 480, one
  // of 640 or more gets 520.
  if (!title.empty()) AddBanner(card, "Title", Place::Top(0, -24, std::min(size.x - 120, 520.f), 64), title);
  return {root, card};
}

SceneObject& AddBubble(SceneObject& parent, Name name, const Place& place, Name words, Tail tail) {
  SceneObject& bubble = AddSkin(parent, name, place, kBubbleSkin).Object();
  if (tail != Tail::None) AddTail(bubble, tail);
  AddLabel(bubble, "Text", Place::Fill(22, 14, 22, 14), words).size = 22;
  return bubble;
}

bool IsBubble(const Image& image) {
  // Compares with the constant that AddBubble draws with, so a new picture name there needs no
  // change here.
  return image.picture.id == kBubbleSkin.picture;
}

bool IsCard(const Image& image) {
  return image.picture.id == kCardSkin.picture;
}

// kFocusSkin is not in the list, so the focus mark of an input field does not count as a surface.
// A new skin has to be added by hand.
bool IsSurface(const Image& image) {
  for (const Skin& skin :
       {kCardSkin, kPlateSkin, kWellSkin, kBannerSkin, kBubbleSkin, kButtonSkin, kFieldSkin}) {
    if (image.picture.id == skin.picture) return true;
  }
  return false;
}

Image& AddImage(SceneObject& parent, Name name, const Place& place, Name picture, Color color) {
  Image& image = AddGroup(parent, name, place).Add<Image>(Picture{std::string(picture)});
  image.color = color;
  return image;
}

Image& AddIcon(SceneObject& parent, Name name, const Place& place, Name picture) {
  Image& icon = AddImage(parent, name, place, picture);
  // The picture is fitted into its place and not stretched to it.
  icon.keepAspect = true;
  return icon;
}

Text& AddCounter(SceneObject& parent, Name name, const Place& place, Name icon, Name digits,
                 Name numberName) {
  SceneObject& counter = AddGroup(parent, name, place);
  const float height = HeightOf(place);
  AddIcon(counter, "Icon", Place::Left(0, 0, height, height), icon);
  // The icon is a square as high as the counter, and the digits start 4 units after it: a height
  // of 40 puts them at 44, with a size of 32.
  Text& number = AddNumber(counter, numberName, Place::Fill(height + 4, 0, 0, 0), digits, Align::Left);
  number.size = height * 0.8f;
  return number;
}

Image& AddPortrait(SceneObject& parent, Name name, const Place& place, Name picture, Color ring,
                   Name pictureName) {
  Image& frame = AddIcon(parent, name, place, "ui/ring");
  frame.color = ring;
  // Returns the picture and not the ring, so the caller can change the portrait. The inset leaves
  // it 80% of the ring's width.
  return AddIcon(frame.Object(), pictureName, Inset(0.1f), picture);
}

Image& AddProgressBar(SceneObject& parent, Name name, const Place& place, Color color) {
  SceneObject& track = AddPlate(parent, name, place, Palette::Tint(Palette::kCedar, 0.75f));
  Image& fill = AddSkin(track, "Fill", Place::Fill(), kPlateSkin, color);
  // Starts empty. The caller gets the fill to drive, as AddSlider does, and reaches the track as
  // its parent.
  fill.fillAmount = 0;
  return fill;
}

}  // namespace Ui
