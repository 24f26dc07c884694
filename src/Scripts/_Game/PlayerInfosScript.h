#pragma once

#include <string>

#include "Platform/Scene/SceneObject.h"

class StationClass;

// A player's medallion, "Player1_Infos" to "Player5_Infos": a tap on it opens his collection.
class PlayerInfosScript : public Component {
 public:
  // Those of the seated players.
  static std::vector<Ref<PlayerInfosScript>> All();

  void OpenCollection();
  void OpenCollectionDirectly() { OpenPanel(Object().Name()); }
  static void OpenPanel(const std::string& nom);
  static void ClosePanel();
  static void ZoomOnPlayer(const std::string& nom);
  static Ref<StationClass> WhichStation(const std::string& nom);
  static void UnselectOther();

  bool isSelected = false;
  bool isOpen = false;
  Ref<SceneObject> currentSelected;
};
