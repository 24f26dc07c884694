/*
 * Steers the camera indirectly: a character object is placed on the board first, and the camera's
 * parent, the rig, then eases toward it plus an offset. Each frame Update picks the player to
 * follow, lets FollowPlayer place the character from a drag, the tutorial or a computer's pawn,
 * and closes the gap with MoveCamera. A drag changes pathPosition, a fraction of the path, which a
 * downward ray turns into a point on the floor. While isScripted or isOnCinematic is set, Update
 * stands still so that it does not pull against a tween of the rig.
 */
#include "Platform/Animation/Tween.h"
#include "Platform/Core/Log.h"
#include "Platform/Input/Input.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/Camera.h"
#include "Platform/Scene/Time.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/IAScript.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/TimerScript.h"
#include "Scripts/_Game/UIManager.h"

namespace {

constexpr float kStationsOnPath = 55;
// Below 1 because FindFloorAndRotation takes the fraction modulo 1, so 1 itself would land back at
// the start of the path.
constexpr float kPathEnd = 0.98f;
constexpr float kTutorialCreep = 0.01f;  // of the path, a second
constexpr float kEasing = 4;
constexpr Vec3 kReversedStart{366.77f, 0, 14.95f};

void SlideTo(SceneObject& target, Vec3 place) {
  target.SetPosition({place.x, target.Position().y, place.z});
}

}  // namespace

void CameraNewControlsScript::Awake() {
  ccs = this;
  camera = Get<Camera>();
}

void CameraNewControlsScript::Update() {
  if (!camera->IsEnabled() || isScripted || isOnCinematic) return;
  if (UIManager::uim->currentPlayer) currentPlayerClass = UIManager::uim->currentPlayer;
  if (currentPlayerClass) FollowPlayer();
  if (!character) return Log::Debug("Character is null. (Update Function)");

  const bool lags = std::abs(Object().Parent()->Position().x - RigGoal().x) > 0.01f;
  const bool followsComputer = currentPlayerClass && currentPlayerClass->isIA;
  // MoveCharacter already moves the rig for a computer's pawn, so here that happens only with more
  // than one finger down.
  if (lags && (Service<Input>().TouchCount() > 1 || !followsComputer)) MoveCamera();
}

void CameraNewControlsScript::FollowPlayer() {
  const PlayerClass& player = *currentPlayerClass;
  if (UIManager::InTutorial() && cameraTravelling) {
    FindFloorAndRotation();
    MoveCharacter();
  } else if (AwaitsFirstShop()) {
    return;
  } else if (isOnDrag) {
    if (Service<Input>().TouchCount() > 1 || player.isIA) return;
    // Offline, a drag waits until the pawn has stopped; online it works meanwhile.
    if (player.isMoving && !GameManager::gm->onlineGame) return;
    DetectKeys();
    FindFloorAndRotation();
    MoveCharacter();
  } else if (player.isIA && (player.isMoving || PlayerManager::pmscript->skipAnimAI)) {
    MoveCharacter();
  }
}

void CameraNewControlsScript::DetectKeys() {
  if (directionSwipe == 0) return;
  const float step = Time::Delta() * speed;
  // Direction 2 leads forward, or 1 when isUlvoToTokyo is set; any other nonzero value leads back,
  // down to 0 at the lowest.
  if (directionSwipe != (GameManager::gm->isUlvoToTokyo ? 1 : 2)) {
    pathPosition = std::max(pathPosition - step, 0.f);
  } else if (pathPosition < kPathEnd && pathPosition + step < 1) {
    pathPosition += step;
  } else {
    pathPosition = kPathEnd;
  }
}

void CameraNewControlsScript::FindFloorAndRotation() {
  if (UIManager::InTutorial()) pathPosition += Time::Delta() * kTutorialCreep;
  const auto& path = GameManager::gm->isUlvoToTokyo ? controlPathAlternative : controlPath;
  const Vec3 coordinateOnPath = Tween::PointOnPath(path, std::fmod(pathPosition, 1.f));
  // A ray that hits nothing leaves floorPosition at the last point found.
  if (const auto hit = Physics::Raycast({coordinateOnPath, -kUp}, rayLength)) floorPosition = hit->point;
}

void CameraNewControlsScript::MoveCharacter() {
  if (!character) return Log::Debug("Character is null. (MoveCharacter Function)");
  if (currentPlayerClass && currentPlayerClass->isIA) {
    character->SetPosition(currentPlayerClass->Object().Position());
    return MoveCamera();
  }
  // The height never sinks here: a character at 2 stays there over a floor at 1.5, and is lifted
  // to 2.3 over one at 2.3.
  character->SetPosition(
      {floorPosition.x, std::max(character->Position().y, floorPosition.y), floorPosition.z});
}

// Needs a character. The height starts from the rig's own, not the character's, so uneven ground
// does not shake the camera.
Vec3 CameraNewControlsScript::RigGoal() const {
  const Vec3 target = character->Position();
  return Vec3(target.x, Object().Parent()->Position().y, target.z) + offset;
}

void CameraNewControlsScript::MoveCamera() {
  if (!character) return Log::Debug("Character is null. (MoveCamera Function)");
  SceneObject& rig = *Object().Parent();
  // A frame of 0.02 s closes 4 * 0.02 = 8% of the remaining gap, so the rig slows down as it nears
  // its goal.
  rig.SetPosition(Lerp(rig.Position(), RigGoal(), kEasing * Time::Delta()));
}

void CameraNewControlsScript::InitializeCamera() {
  if (GameManager::gm->isUlvoToTokyo) character->SetPosition(kReversedStart);
  DetectKeys();
  FindFloorAndRotation();
  Object().Parent()->SetPosition(RigGoal());
}

void CameraNewControlsScript::MoveCameraToStation(const Ref<StationClass>& station) {
  // Station 11 gives 11 / 55 = 0.2. Setting the fraction as well lets the next drag go on from
  // this station instead of from where the last one ended.
  pathPosition = float(station->id) / kStationsOnPath;
  SlideTo(*character, station->Object().Position());
}

void CameraNewControlsScript::JumpToStation(const Ref<StationClass>& station) {
  MoveCameraToStation(station);
  // MoveCameraToStation places only the character; setting the rig here skips the easing that
  // Update would do.
  Object().Parent()->SetPosition(RigGoal());
}

void CameraNewControlsScript::MoveCameraToBatiment(const Ref<SceneObject>& batiment) {
  // pathPosition stays as it was, so a later drag starts from the path and not from the building.
  SlideTo(*character, batiment->Position());
}

void CameraNewControlsScript::ActivateCamera(const Ref<SceneObject>& cam) {
  cam->Get<Camera>()->SetEnabled(true);
}

void CameraNewControlsScript::DeactivateCamera(const Ref<SceneObject>& cam) {
  cam->Get<Camera>()->SetEnabled(false);
}

Vec3 CameraNewControlsScript::GetMeanVector(const std::vector<Ref<SceneObject>>& positions) {
  Vec3 sum{};
  for (const Ref<SceneObject>& object : positions) sum += object->Position();
  return positions.empty() ? sum : sum / float(positions.size());
}

void CameraNewControlsScript::CenterCamera() {
  std::vector<Ref<SceneObject>> pawns;
  for (const Ref<PlayerClass>& player : PlayerManager::pmscript->players)
    pawns.emplace_back(player->Object());
  if (pawns.empty()) return;
  isScripted = true;
  SceneObject& rig = *Object().Parent();
  // Pawns at x 100 and 140 have their mean at 120, which sends the rig to 108. The height is kept.
  Tween::MoveTo(rig, {GetMeanVector(pawns).x - 12, rig.Position().y, -5},
                {.time = 2, .name = "CenterCamera", .onComplete = [this] { EndScriptedCamera(); }});
}

void CameraNewControlsScript::CenterCameraOnPlayer(const Ref<PlayerClass>& player) {
  if (!PlayerManager::pmscript->players.empty()) SlideTo(*character, player->Object().Position());
}

void CameraNewControlsScript::MoveCameraWithInterface() {
  if (!character) return;
  Tween::MoveTo(*Object().Parent(), RigGoal(),
                {.time = 0.8f, .ease = Ease::OutQuad, .onComplete = [this] { EndScriptedCamera(); }});
}

void CameraNewControlsScript::SaveOriginPoint() {
  originPoint = Object().Parent()->Position();
}

void CameraNewControlsScript::BackToOriginPoint() {
  // Goes to the place last stored by SaveOriginPoint, which must therefore run first. The game
  // starts only once the four seconds are over.
  Tween::MoveTo(*Object().Parent(), originPoint,
                {.time = 4, .name = "BackToOrigin", .onComplete = [this] { StartIAGame(); }});
}

void CameraNewControlsScript::MoveToPathJourney(int /*nb*/) {
  const int day = PlayerManager::pmscript->idJourney;
  if (day > PlayerManager::kLastDay) return;
  if (UIManager::InTutorial()) {
    PlateauManager::pm->PaintMorningInn();
  } else {
    PlateauManager::pm->ColorAllJourneyWithoutTime();
  }
  // Only the first day has an opening; a match resumed on a later one must not wait for its end.
  if (day > 1) EndCinematicCamera();
  FinishMoveToPath();
  BackToNormalZoom();
  StartRoutine(GameManager::gm->WaitUntillaunchGame(2));
}

void CameraNewControlsScript::StartIAGame() {
  EndCinematicCamera();
  const GameManager& game = *GameManager::gm;
  if (!PlayerManager::pmscript->turn.IsChoosing()) return;
  const Ref<PlayerClass> first = PlayerManager::pmscript->NameMover();
  // Only the side with authority sets a computer's pawn in motion; the clock below is for the
  // device whose own player opens the turn.
  if (first->isIA && game.HasAuthority()) first->iaScript->SeDeplacer();
  // A clock already armed is this turn's, which goes on after a return to the room.
  if (game.onlineGame && first->id == game.yourPlayerIdOnNetwork && !TimerScript::tm->startTurnTimer) {
    TimerScript::tm->SetTurnTimer(game.minuteTimer, game.secondeTimer);
  }
}
