#pragma once

#include <string>

#include "Platform/Render/Picture.h"
#include "Platform/Scene/SceneObject.h"

class CardClass;
struct Landscape;

// Shows one panorama ("Riziere", "Montagne" or "Mer") painted up to a level, and fills its reward panel.
class PanoramaViewScript : public Component {
 public:
  void Awake() override { CleanPanoramas(); }

  void Init() { CleanPanoramas(); }
  void CleanPanoramas();
  void ShowPanorama(const std::string& name);
  // The part that has just been gained at a station.
  void LaunchAnimation(const std::string& name, int part);
  // A level reached earlier.
  void LaunchAnimationWithoutRewards(const std::string& name, int part);
  Routine PaintPanoramaPart(std::string name, int indice);
  void ShowLeaveButton() const;
  Routine ShowPoints(int nb);
  Routine MoveBaluchon(Ref<SceneObject> balu);
  // The current player's card for having been the first to complete it, if he holds that.
  static Ref<CardClass> FirstToCompletePanorama(const std::string& name);

  Ref<SceneObject> cameraPanoramaView;
  Prefab baluchon;
  Ref<SceneObject> panoramaRiziere, panoramaMontagne, panoramaMer;
  Ref<SceneObject> startPosRiziere, startPosMontagne, startPosMer;
  Picture med_riziere, med_montagne, med_mer;

 private:
  struct Print {
    Ref<SceneObject> object, start;
    Picture medal;
  };

  Print PrintOf(const Landscape& landscape) const;
  void ShowLevel(const Landscape& landscape, int level, bool justGained) const;
};
