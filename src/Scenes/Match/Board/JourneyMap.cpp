#include <fmt/format.h>

#include "Platform/Animation/Animator.h"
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

// Both the point and its badge stand for the station.
SceneObject& AddPoint(MatchScene& scene, SceneObject& parent, Name name, float fraction, const Picture& icon,
                      Place logo) {
  SceneObject& point = AddGroup(parent, name, Place::At((fraction - 0.5f) * kRoadLength, 0, 64, 48));
  const Action tap = [camera = scene.camera, &point] { camera->SimpleTapOnStationMap(point); };
  MakeButton(point, tap).showsState = false;
  AddIcon(point, "Dot", Place::Size(14, 14), "board/disc").color = Palette::kPaper;
  MakeButton(AddIcon(point, "logo", logo, icon.id).Object(), tap).sound = {};
  point.Get<Button>()->sound = {};
  return point;
}

void AddDay(MatchScene& scene, SceneObject& points, int day, bool reversed) {
  SceneObject& panel = AddGroup(points, fmt::format("Journee{}{}_Panel", day, reversed ? "_Ulvo" : ""));
  const auto stretch = size_t(reversed ? PlayerManager::kLastDay - day : day - 1);
  const int left = PlateauManager::kInns.at(stretch);
  const int right = PlateauManager::kInns.at(stretch + 1);
  for (int index = left + 1; index < right; ++index) {
    const Ref<StationClass>& station = scene.plateau.stations.at(size_t(index));
    const int id = reversed ? PlateauManager::kLastStation - index : index;
    SceneObject& point =
        AddPoint(scene, panel, fmt::format("Station_{}_Point", id), float(index - left) / float(right - left),
                 station->iconMap, Place::At(0, JourneyMapLayout::kStationLogo, 48, 48));
    point.Find("logo")->Add<MapStationScript>(station);
    if (!station->doubleemplacement) continue;
    Image& marker = AddIcon(point, "Emplacement2_Point", Place::At(0, JourneyMapLayout::kSlotMarker, 14, 14),
                            "board/disc");
    marker.color = Palette::kPaper;
  }
  panel.SetActive(false);
}

void AddInn(MatchScene& scene, SceneObject& points, Name name, float fraction, Name terminus, Color flag) {
  SceneObject& point = AddPoint(scene, points, name, fraction, {"stations/inn"},
                                Place::At(0, JourneyMapLayout::kEmptyInnLogo, 56, 56));
  const Place corner = Place::TopRight(-14, -10, 30, 30);
  AddIcon(point, "logo/intermediaire", corner, "board/moon");
  Image& mark = AddIcon(*point.Find("logo"), terminus, corner, "board/flag");
  mark.color = flag;
  mark.SetEnabled(false);
  AddNumber(point, "NumberDay_Text", fraction > 0 ? Place::At(56, 4, 20, 22) : Place::At(-46, 0, 44, 22), "");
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
  Image& halo = AddIcon(medallion, "PremierJoueur", Place::Size(60, 60), "board/halo");
  halo.SetEnabled(false);
  SceneObject& score = AddImage(medallion, "Score", Place::At(32, -10, 36, 21), "board/pill").Object();
  Outlined(AddNumber(score, "MedaillonScore_Text", Place::Fill(7, 1, 1, 1), "0")).size = 17;
  AddIcon(medallion, "Couleur", Place::Size(48, 48), "board/disc");
  AddIcon(medallion, "Medaillon", Place::Size(39, 39), "");

  auto& animator = medallion.Add<Animator>();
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
  AddPlate(map, "Scroll", Place::Bottom(0, 4, kRoadLength + 140, 108)).Get<Image>()->blocksPointer = true;

  SceneObject& points = AddGroup(map, "Points_Panel", Place::Bottom(0, 18, kRoadLength, 32));
  AddImage(points, "Road", Place::Size(kRoadLength + 20, 30), "board/road");
  for (int day = 1; day <= PlayerManager::kLastDay; ++day) {
    for (bool reversed : {false, true}) AddDay(scene, points, day, reversed);
  }
  AddInn(scene, points, "Relais_Start_Point", 0, "depart", Palette::kRice);
  AddInn(scene, points, "Relais_End_Point", 1, "arrivee", Palette::kVermilion);
  AddCameraButtons(scene);

  // Medallions wait below the screen until their players are seated.
  ui.playerinfos_Panel = AddGroup(map, "PlayerInfos_Panel", Place::Bottom(0, -200, 48, 48));
  for (int id = 1; id <= PlayerManager::kMaxTravellers; ++id) {
    ui.medallions.emplace_back(AddMedallion(*ui.playerinfos_Panel, id));
  }
}
