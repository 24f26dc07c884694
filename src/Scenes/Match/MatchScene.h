#pragma once

#include "Platform/Scene/SceneObject.h"

class CameraNewControlsScript;
class GameManager;
class PlateauManager;
class PlayerManager;
class UIManager;

// The scene "mainLocal" while it is being built. Nothing has woken yet, so the controllers' static
// instances are still empty: build functions reach them through this.
struct MatchScene {
  SceneObject& root;
  GameManager& game;  // with its cards and travellers
  PlayerManager& players;
  PlateauManager& plateau;  // with its stations, once the road is built
  UIManager& ui;
  Ref<CameraNewControlsScript> camera;  // once the board camera is built
};

void BuildMatchScene(SceneObject& root);

// The pieces of the scene, a source file each.
void BuildCards(MatchScene& scene);
void BuildTravellers(MatchScene& scene);
void BuildAudio(MatchScene& scene);
void BuildRoad(MatchScene& scene);
void BuildPawnTemplate(MatchScene& scene);
void BuildBoardCamera(MatchScene& scene);
void BuildCountryside(MatchScene& scene);
void BuildBoardInterface(MatchScene& scene);
void BuildInn(MatchScene& scene);
void BuildShop(MatchScene& scene);
void BuildTemple(MatchScene& scene);
void BuildEncounter(MatchScene& scene);
void BuildPanoramas(MatchScene& scene);
void BuildRewardGenerators(MatchScene& scene);
void BuildTutorial(MatchScene& scene);
void BuildTurnTimer(MatchScene& scene);
void BuildOnlinePanels(MatchScene& scene);
