#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Scene/SceneObject.h"

class Animator;
class Camera;
class Canvas;
class CardClass;
class PlayerClass;
class StationClass;
struct Gesture;

// The board camera. It sits on a rig that follows a target along the road, takes the player's taps, drags
// and pinches, and plays the way into and out of each close-up. Each group below has its source file in
// CameraNewControlsScript/.
class CameraNewControlsScript : public Component {
 public:
  static inline thread_local Ref<CameraNewControlsScript> ccs;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  // The rig and its target.
  void InitializeCamera();
  void MoveCameraToStation(const Ref<StationClass>& station);
  void JumpToStation(const Ref<StationClass>& station);  // the same without the glide
  void MoveCameraToBatiment(const Ref<SceneObject>& batiment);
  // Left for a control to call, and the board has none that asks for it: the rig keeps to the road, where a
  // drag or a station's sign moves it, and a medallion takes it to its traveller.
  void CenterCamera();
  void CenterCameraOnPlayer(const Ref<PlayerClass>& player);
  void MoveCameraWithInterface();
  void SaveOriginPoint();
  void BackToOriginPoint();
  static Vec3 GetMeanVector(const std::vector<Ref<SceneObject>>& positions);
  void ActivateCamera(const Ref<SceneObject>& cam);
  void DeactivateCamera(const Ref<SceneObject>& cam);
  void DetectKeys();
  void FindFloorAndRotation();
  void MoveCharacter();
  void MoveCamera();

  Ref<Camera> camera;
  Ref<SceneObject> character;  // the target
  Ref<PlayerClass> currentPlayerClass;
  std::vector<Vec3> controlPath, controlPathAlternative;
  float pathPosition = 0;
  float rayLength = 5;
  Vec3 offset{}, floorPosition{}, originPoint{};

  // The start of a day.
  void MoveToPathJourney(int nb);
  void StartIAGame();
  void EndCinematicCamera() { isOnCinematic = false; }
  void EndScriptedCamera() { isScripted = false; }
  void FinishMoveToPath() { isBetweenJourney = isScripted = false; }

  bool isScripted = false;
  bool isOnCinematic = false;
  bool isBetweenJourney = false;

  // Zoom.
  void ZoomAuto();
  void BackToNormalZoom();
  void ZoomMax();
  void ZoomMin();
  void FinishZoom() { isScripted = false; }
  void ZoomAutoOnUpdateCallBack(Vec3 value);
  // Stays three seconds on a farm or a hot spring, then ends the turn.
  Routine ZoomCameraToBatimentCoroutine();
  // The sensitivity of an on-screen joystick's axes by the zoom. The board has no joystick: a held button
  // drags the rig along the road and the wheel zooms, so nothing calls it.
  void SetJoystickSpeedWithZoom();

  float zoomMin = -18, zoomMax = 0;  // the camera's local z
  float speedZoom = 1;
  float speedTranslationMax = 1;

  // Drags and pinches.
  void On_DragStart(Gesture& gesture);
  void On_Drag(Gesture& gesture);
  void On_DragEnd(Gesture& gesture);
  void On_Pinch(Gesture& gesture);
  void On_PinchEnd(Gesture& gesture);
  Routine LerpCamera(float time);

  bool isOnDrag = false;
  int directionSwipe = 0;  // 0 none, 1 with the finger moving right, 2 left
  float speed = 0;         // path fraction a second
  Vec2 startDragPosition{};
  Ref<SceneObject> coinToSwipe;

  // Settings.
  void SetCameraSpeedSensitivity(const Ref<SceneObject>& slider);
  void SetEnhancedGraphics();

  float speedSensitivity = 0.5f;
  bool hdGraphics = false;
  Ref<Component> depthOfField;

  // Taps and the choice of a station.
  void On_SimpleTap(Gesture& gesture);
  void SimpleTapOnStationMap(const Ref<SceneObject>& button);
  void PressOutsideCollider(const Gesture& gesture);
  void ConfirmWendlecottAnnexeChoice(const Ref<PlayerClass>& pclass, const Ref<StationClass>& sclass);
  // The station that a picked object is, or is a building of.
  static Ref<StationClass> StationOf(const Ref<SceneObject>& picked);
  // The move that a second tap asks for, and all that follows it.
  void ConfirmStation(const Ref<StationClass>& station);
  // The map is shown, the camera is free and the human on turn is not in the middle of his visit.
  bool TakesStationTaps() const;
  // Hides the cursor and the trail and unselects every station. False when nothing was shown.
  bool ClearSelection();

  Ref<SceneObject> taptapCloudsEffect, dottedTrail;
  Prefab dottedTrail_Prefab, groundImpactEffect, waterImpactEffect, forestImpactEffect;

  // Tutorial.
  void LaunchTutoTravelling();
  void StopTutoTravelling() { cameraTravelling = false; }

  bool cameraTravelling = false;
  bool tutoShopDone = false, tutoCollectionDone = false, tutoRelaisDone = false, tutoAchievements = false;
  bool firstSouvenirBought = false;
  bool firstTimeRelais = false, firstTimeTemple = false, firstTimeRencontre = false, firstTimeRiziere = false,
       firstTimeMontagne = false, firstTimeMer = false, firstTimeSourceChaude = false, firstTimeFerme = false;

  // Entering and leaving a close-up. The steps run on this component whoever starts them, and only the
  // first leave of a visit counts.
  enum class CloseUp { None, Inn, Shop, Temple, Encounter, Panorama, Purchase };

  Routine LaunchRelaisTransition();
  Routine LaunchEchoppeTransition(std::vector<Ref<CardClass>> cards);
  Routine LaunchTempleTransition();
  Routine LaunchRencontreTransition(std::vector<Ref<CardClass>> cards);
  Routine LaunchCameraPanoramaTransition(std::string name, int indice);
  Routine HideRelais();
  Routine HideEchoppe();
  Routine HideTemple();
  Routine HideRencontre();
  void HidePanorama(const Ref<SceneObject>& bouton);
  void QuitPurchaseScene();
  Routine LaunchCameraMainTransition();
  // Leaves for a player whose time is up, after the least that the station asks of him.
  Routine ForceLeave();

  CloseUp closeUp = CloseUp::None;  // from the start of its entry to the hand-over
  // A close-up takes input: true from the end of its entry to the first leave.
  bool isInStationEffect = false;

  // Close-up roots, cameras, canvases and fades.
  void ShowSceneStations(const std::string& stationName);
  void HideSceneStations();
  void TransitionCameraWhite();
  void TransitionCameraBlack();
  void ShowMiniMap();
  void HideMiniMap();
  void ShowCanvasMainCamera();
  void HideCanvasMainCamera();
  void ShowCanvasCameraPanoramas();
  void HideCanvasCameraPanoramas();
  void ShowCanvasCameraTemple();
  void HideCanvasCameraTemple();
  void ShowCanvasCameraRelais();
  void HideCanvasCameraRelais();
  void ShowCanvasCameraRencontre();
  void HideCanvasCameraRencontre();

  Ref<SceneObject> sceneRelais, sceneTemple, sceneShop, sceneRencontre, scenePanoramas;
  Ref<SceneObject> cameraPanoramas, cameraPanoramaWendlecott, cameraEchoppe, cameraLegendaryShop,
      cameraTemple, cameraAmulets, cameraRelais, cameraRencontre, cameraCalligraphy;
  std::vector<Ref<SceneObject>> canvasMainCamera, canvasCameraPanoramas, canvasCameraTemple,
      canvasCameraRelais, canvasCameraRencontre;
  Ref<Animator> anim;  // of the current fade

  // Panoramas opened from the collection or by an encounter.
  void LaunchPan(const Ref<SceneObject>& control);
  Routine LaunchCameraPanoramaFromCollection(std::string name, int indice);
  // Back to whatever the collection was opened over, the board or a close-up.
  Routine LaunchReturnFromPanCollectionInStation();
  bool IsViewingCollectedPanorama() const { return coveredView_.has_value(); }
  void LaunchPanRencontre(const Ref<SceneObject>& g);
  Routine LaunchPanFromRencontre(std::string nom);

 private:
  // The rig, gestures and taps.
  void FollowPlayer();
  Vec3 RigGoal() const;
  void ZoomTo(Vec3 localPosition);
  // Brings the rig over a farm or hot spring where the traveller has just arrived.
  void FrameArrival(const StationClass& station);
  void ClampZoom();
  static float GestureStep();
  bool TakesDrag(const Gesture& gesture) const;
  void ApplyGraphics();
  Gesture AimedAtSelection(const Gesture& gesture) const;
  void TapStation(const Ref<StationClass>& station);
  void SelectStation(const Ref<StationClass>& station);
  void PointAt(const Ref<StationClass>& station, bool refused);
  bool RequestMove(const Ref<PlayerClass>& player, const Ref<StationClass>& station);
  void HideCursor();
  void TapItem(const Gesture& gesture);
  void TapCloseUpItem(const Ref<SceneObject>& item);
  void TapScenery(const Gesture& gesture);
  bool OfferCoin(const Ref<SceneObject>& coin);

  // Tutorial.
  bool AwaitsFirstShop() const;
  void GuideTapElsewhere(bool clearedSelection);
  void GuideFirstTap(const StationClass& station);
  void GuideRefusal(bool isFull);
  bool GuideAllowsMove(const StationClass& station);
  void GuideArrival(const StationClass& station);

  // Close-ups.
  struct Visit {
    Ref<PlayerClass> player;
    Ref<StationClass> station;
    int turn = 0;
    std::string panorama;  // the one being painted, if any
    bool isLeaving = false;
  };

  // What a panorama from the collection has been laid over.
  struct CoveredView {
    bool hadMap, hadBoardCamera, hadInput;
    std::vector<Ref<Canvas>> canvases;
    bool isReturning = false;
  };

  RoutineHandle BeginVisit(CloseUp kind, Routine entry);
  Routine ApproachStation();
  Routine EnterInn();
  Routine EnterShop(std::vector<Ref<CardClass>> cards);
  Routine EnterTemple();
  Routine EnterEncounter(std::vector<Ref<CardClass>> cards);
  Routine EnterPanorama(std::string name, int level);
  Routine EnterGuidedPanorama(std::string name);
  void OpenForInput();
  RoutineHandle BeginLeaving(Routine exit);
  Routine LeaveInn();
  Routine LeaveShop();
  Routine LeaveTemple();
  Routine LeaveEncounter();
  Routine LeavePanorama();
  Routine LeavePurchaseScene();
  Routine GoOnToPurchase(Ref<SceneObject> scene, Ref<SceneObject> sceneCamera);
  Routine ReturnToBoard();
  void PressLeaveButton();
  void EndVisit();
  void HideCloseUpViews();
  void ShowBoard();
  void EndFade();
  void LiftBlackBackground();
  void OpenPanoramaView();
  Routine CoverWithPanorama(std::string name, int level);
  void UncoverView();

  // Where the board tap that selected a station landed. The first tap glides the camera towards the
  // station, so its sign moves out from under a pointer that stays where it was.
  struct SelectingTap {
    Ref<StationClass> station;
    Vec2 position;
  };

  std::optional<SelectingTap> selectingTap_;  // forgotten once the player drags the board himself
  Visit visit_;
  std::optional<CoveredView> coveredView_;
  RoutineHandle transition_, boardReturn_, covering_;
};
