/*
 * Builds the map panel at the foot of the HUD: a scroll with the road, the inns at both ends, a
 * panel of station points for each day and direction, the camera buttons and the travellers'
 * medallions. Taps on points go to the camera. StackTabs follows the logos every frame and fits
 * the paper tabs behind them. Siblings are drawn in the order they are added, so the order of the
 * calls decides what covers what. scene.camera, the plateau's stations and ui.canvas_UI must be
 * there first.
 */
#include <fmt/format.h>

#include <vector>

#include "Platform/Animation/Animator.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Image.h"
#include "Scenes/Match/Board/Board.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/JourneyMapLayout.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerInfosScript.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_Interface/EnabledWhileScript.h"
#include "Scripts/_Interface/MapStationScript.h"

using namespace Ui;

namespace {

constexpr float kRoadLength = 1000;  // from inn to inn
// The scroll's plate starts 4 up and is kScrollTop - 4 high, so this is its top edge, measured
// from the map's bottom.
constexpr float kScrollTop = 112;
// Has to agree with Points_Panel in AddJourneyMap, which starts 18 up and is 32 high: 18 + 32 / 2
// = 34.
constexpr float kPointsMiddle = 34;  // above the map's bottom edge
constexpr float kTabMargin = 6;

// A paper tab that rises from behind the scroll as far as a point's logo stands above it, so that a stack of
// medallions never stands on the open world.
struct Tab {
  Ref<RectTransform> logo;
  Ref<Image> ground;
  Ref<RectTransform> place;
  float half;   // of the logo
  float reach;  // of the logo and its marks, above its centre
};

// Works in LateUpdate, so that logos moved during the frame's updates are followed in the same
// frame. The references are used without a null test, so points and tabs have to live as long as
// this component.
class StackTabs : public Component {
 public:
  void Add(const SceneObject& point, SceneObject& tab, float half, float reach) {
    tabs_.push_back(
        {point.Find<RectTransform>("logo"), tab.Get<Image>(), tab.Get<RectTransform>(), half, reach});
  }

  void LateUpdate() override {
    for (const Tab& tab : tabs_) {
      const float middle = kPointsMiddle + tab.logo->anchoredPosition.y;
      // A tab appears once its logo pokes out above the scroll. For a station logo, 48 high, that
      // takes an offset of more than 112 - 34 - 24 = 54.
      tab.ground->SetEnabled(tab.logo->Object().IsActiveInTree() && middle + tab.half > kScrollTop);
      // The tab's bottom stays put and its height makes up the rest. A station logo raised by 80
      // has its middle at 114, so the tab becomes 114 + 24 + 6 - 60 = 84 high.
      tab.place->size.y = middle + tab.reach + kTabMargin - tab.place->anchoredPosition.y;
    }
  }

 private:
  std::vector<Tab> tabs_;
};

// The tab starts with no height; StackTabs sets it later. The point must already have its "logo"
// child, and the tabs group its StackTabs.
void AddTab(SceneObject& tabs, const SceneObject& point, float x, float width, float half, float reach) {
  SceneObject& tab = AddPlate(tabs, fmt::format("{}_Tab", point.Name()), Place::Bottom(x, 60, width, 0));
  tab.Get<Image>()->blocksPointer = true;
  tabs.Get<StackTabs>()->Add(point, tab, half, reach);
}

// Both the point and its badge stand for the station.
SceneObject& AddPoint(MatchScene& scene, SceneObject& parent, Name name, float fraction, const Picture& icon,
                      Place logo) {
  // Fraction 0 lies 500 left of the panel's centre and fraction 1 lies 500 right of it.
  SceneObject& point = AddGroup(parent, name, Place::At((fraction - 0.5f) * kRoadLength, 0, 64, 48));
  const Action tap = [camera = scene.camera, &point] { camera->SimpleTapOnStationMap(point); };
  MakeButton(point, tap).showsState = false;
  AddIcon(point, "Dot", Place::Size(14, 14), "board/disc").color = Palette::kPaper;
  MakeButton(AddIcon(point, "logo", logo, icon.id).Object(), tap).sound = {};
  point.Get<Button>()->sound = {};
  return point;
}

void AddDay(MatchScene& scene, SceneObject& points, SceneObject& tabs, int day, bool reversed) {
  SceneObject& panel = AddGroup(points, fmt::format("Journee{}{}_Panel", day, reversed ? "_Ulvo" : ""));
  // The inns cut the road into one stretch a day. Going forward, day 1 takes stretch 0; in reverse
  // it takes the last one, and the last day takes stretch 0.
  const auto stretch = size_t(reversed ? PlayerManager::kLastDay - day : day - 1);
  const int left = PlateauManager::kInns.at(stretch);
  const int right = PlateauManager::kInns.at(stretch + 1);
  // The inns themselves are skipped, as AddInn draws them. With inns 14 apart, the seventh station
  // lies at 7 / 14, the middle of the road.
  for (int index = left + 1; index < right; ++index) {
    const Ref<StationClass>& station = scene.plateau.stations.at(size_t(index));
    // In reverse only the number in the point's name counts from the far end; the index still
    // picks the station and its place, so the leftmost point bears the highest number.
    const int id = reversed ? PlateauManager::kLastStation - index : index;
    SceneObject& point =
        AddPoint(scene, panel, fmt::format("Station_{}_Point", id), float(index - left) / float(right - left),
                 station->iconMap, Place::At(0, JourneyMapLayout::kStationLogo, 48, 48));
    point.Find("logo")->Add<MapStationScript>(station);
    AddTab(tabs, point, point.Get<RectTransform>()->anchoredPosition.x, 52, 24, 24);
    // Whatever every station needs has to stand above this line; below it comes the marker for a
    // second place.
    if (!station->doubleemplacement) continue;
    Image& marker = AddIcon(point, "Emplacement2_Point", Place::At(0, JourneyMapLayout::kSlotMarker, 14, 14),
                            "board/disc");
    marker.color = Palette::kPaper;
  }
  // The panels of all days lie over the same road, so each starts hidden.
  panel.SetActive(false);
}

void AddInn(MatchScene& scene, SceneObject& points, SceneObject& tabs, Name name, float fraction,
            Name terminus, Color flag) {
  SceneObject& point = AddPoint(scene, points, name, fraction, {"stations/inn"},
                                Place::At(0, JourneyMapLayout::kEmptyInnLogo, 56, 56));
  const Place corner = Place::TopRight(-14, -10, 30, 30);
  AddIcon(point, "logo/intermediaire", corner, "board/moon");
  // The flag shares the moon's corner, so it starts switched off.
  Image& mark = AddIcon(*point.Find("logo"), terminus, corner, "board/flag");
  mark.color = flag;
  mark.SetEnabled(false);
  // The number stands on the outer side: left of the first inn, right of the last.
  AddNumber(point, "NumberDay_Text", fraction > 0 ? Place::At(56, 4, 20, 22) : Place::At(-46, 0, 44, 22), "");
  // Wide enough for the medallions, and tall enough for the moon or flag on the logo's corner.
  AddTab(tabs, point, point.Get<RectTransform>()->anchoredPosition.x + 5, 78, 28, 38);
}

void OpenMedallion(PlayerInfosScript& medallion) {
  // The guide's lesson on the collection comes after the shop.
  if (UIManager::InTutorial() && !CameraNewControlsScript::ccs->tutoShopDone) return;
  medallion.UnselectOther();
  medallion.ZoomOnPlayer(medallion.Object().Name());
  medallion.OpenCollection();
}

SceneObject& AddMedallion(SceneObject& parent, int id) {
  SceneObject& medallion =
      AddGroup(parent, fmt::format("Player{}_MedaillonVoyageur_Panel", id), Place::Size(48, 48));
  // Each child covers those before it: the disc leaves a rim of 6 of the halo and hides the left
  // end of the score, whose digits are therefore set in by 7, and the portrait leaves a coloured
  // ring of 4.5.
  Image& halo = AddIcon(medallion, "PremierJoueur", Place::Size(60, 60), "board/halo");
  halo.SetEnabled(false);
  SceneObject& score = AddImage(medallion, "Score", Place::At(32, -10, 36, 21), "board/pill").Object();
  Outlined(AddNumber(score, "MedaillonScore_Text", Place::Fill(7, 1, 1, 1), "0")).size = 17;
  AddIcon(medallion, "Couleur", Place::Size(48, 48), "board/disc");
  AddIcon(medallion, "Medaillon", Place::Size(39, 39), "");

  auto& animator = medallion.Add<Animator>();
  // The blend only scales the halo, from 0.7 to 1; its visibility is a separate switch, off at
  // first.
  animator.Blend("isFirst", 0.3f,
                 [&halo](float weight) { halo.Object().SetLocalScale(0.7f + 0.3f * weight); });
  auto& script = medallion.Add<PlayerInfosScript>();
  MakeButton(medallion, [&script] { OpenMedallion(script); }).sound = {"fx/page"};
  return medallion;
}

void AddCameraButton(MatchScene& scene, Name name, const Place& place, Name icon, Action action) {
  AddIconButton(*scene.ui.map_Panel, name, place, icon, std::move(action), Palette::kSea)
      .Object()
      .Add<EnabledWhileScript>([camera = scene.camera] { return camera->TakesStationTaps(); });
}

void AddCameraButtons(MatchScene& scene) {
  const Ref<CameraNewControlsScript> camera = scene.camera;
  AddCameraButton(scene, "ZoomIn_Button", Place::BottomRight(12, 60, 48, 48), "icons/plus",
                  [camera] { camera->ZoomMax(); });
  AddCameraButton(scene, "ZoomOut_Button", Place::BottomRight(12, 8, 48, 48), "icons/minus",
                  [camera] { camera->ZoomMin(); });
  AddCameraButton(scene, "FindPlayer_Button", Place::BottomLeft(12, 8, 48, 48), "icons/person", [camera] {
    // currentPlayer is read at the press, so the button finds whoever is current by then.
    camera->MoveCameraToStation(UIManager::uim->currentPlayer->stationActuelle);
    camera->CenterCameraOnPlayer(UIManager::uim->currentPlayer);
    camera->MoveCameraWithInterface();
  });
}

}  // namespace

void Board::AddJourneyMap(MatchScene& scene) {
  UIManager& ui = scene.ui;
  SceneObject& map = AddGroup(*ui.canvas_UI, "Map_Panel", Place::BottomBand(0, 120));
  ui.map_Panel = map;
  ShowWhile(map, "isShow", Motion::FromBottom);
  // Added before the scroll, so that the tabs rise from behind it.
  SceneObject& tabs = AddGroup(map, "Tabs");
  tabs.Add<StackTabs>();
  AddPlate(map, "Scroll", Place::Bottom(0, 4, kRoadLength + 140, kScrollTop - 4))
      .Get<Image>()
      ->blocksPointer = true;

  SceneObject& points = AddGroup(map, "Points_Panel", Place::Bottom(0, 18, kRoadLength, 32));
  AddImage(points, "Road", Place::Size(kRoadLength + 20, 30), "board/road");
  // From left to right, so that each badge is drawn over the scores beside the medallions on its left.
  AddInn(scene, points, tabs, "Relais_Start_Point", 0, "depart", Palette::kRice);
  for (int day = 1; day <= PlayerManager::kLastDay; ++day) {
    for (bool reversed : {false, true}) AddDay(scene, points, tabs, day, reversed);
  }
  AddInn(scene, points, tabs, "Relais_End_Point", 1, "arrivee", Palette::kVermilion);
  AddCameraButtons(scene);

  // Medallions wait below the screen until their players are seated.
  ui.playerinfos_Panel = AddGroup(map, "PlayerInfos_Panel", Place::Bottom(0, -200, 48, 48));
  // Ids start at 1, so the medallion of player id sits at index id - 1.
  for (int id = 1; id <= PlayerManager::kMaxTravellers; ++id) {
    ui.medallions.emplace_back(AddMedallion(*ui.playerinfos_Panel, id));
  }
}
