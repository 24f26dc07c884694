/*
 * Walks a player's pawn along the road, and answers who decides for the player and which cards he
 * holds. While isMoving is set, Update adjusts the speed and calls Walk, until the pawn is close
 * enough to targetToMove and Arrive ends the walk; targetToMove and stationActuelle must therefore
 * be set before isMoving. Arrive paints the slot and hands over to HandOverOnArrival. For a
 * computer player this starts a timed routine that applies the station's effect and ends his turn.
 */
#include "Scripts/Class/PlayerClass.h"

#include "Audio/Scripts/RandomSoundScript.h"
#include "Audio/Scripts/ShuffleFXAmbScript.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/SkeletonAnimation.h"
#include "Platform/Animation/Tween.h"
#include "Platform/Physics/NavAgent.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Scene/Time.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/IAScript.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

// The pawn counts as arrived at this distance or less, as it need not stop exactly on the target.
constexpr float kArrivalDistance = 0.2f;
constexpr float kSpeedInView = 6;
constexpr float kSpeedOutOfView = 8;

Ref<Animator> AnimatorOf(const Ref<SceneObject>& model) {
  return model ? model->TryGet<Animator>() : nullptr;
}

// Models come in two layouts, so both paths are tried. Null leaves the pawn at the speed it had.
Ref<Renderer> BodyOf(const SceneObject& model) {
  for (const char* path : {"QUILLON/MESH/MESHRENDERER", "MESH/MESHRENDERER"}) {
    if (const Ref<SceneObject> body = model.TryFind(path)) return body->TryGet<Renderer>();
  }
  return nullptr;
}

void SilenceFootsteps(const SceneObject& pawn) {
  pawn.Get<AudioSource>()->Stop();
  pawn.Get<ShuffleFXAmbScript>()->StopSounds();
  pawn.Get<ShuffleFXAmbScript>()->ResetPlaylist();
}

}  // namespace

void PlayerClass::Awake() {
  agent = Get<NavAgent>();
  iaScript = Get<IAScript>();
  pGrass = Object().Find<ParticleSystem>("PopupGrass");
}

// Online, a pawn may not walk until the master has seated it.
void PlayerClass::Start() {
  if (!GameManager::gm->onlineGame) agent->SetEnabled(true);
}

void PlayerClass::Update() {
  if (!isMoving) return;
  MatchSpeedToVisibility();
  Walk();
}

void PlayerClass::OnTriggerEnter(SceneObject& trigger) {
  if (trigger.tag == "Station") pGrass->Stop();
}

void PlayerClass::OnTriggerExit(SceneObject& trigger) {
  // Without the isMoving test, a pawn moved while standing would start the grass with no walk to
  // stop it.
  if (trigger.tag == "Station" && isMoving) pGrass->Play();
}

bool PlayerClass::IsLocalHuman() const {
  return !isIA && (!GameManager::gm->onlineGame || id == GameManager::gm->yourPlayerIdOnNetwork);
}

bool PlayerClass::IsPlayedHere() const {
  // A computer player has no peer of his own, so he is run where GameManager has authority.
  return isIA ? GameManager::gm->HasAuthority() : IsLocalHuman();
}

Cards PlayerClass::CardsOf(CardClass::Categories category) const {
  Cards cards;
  for (const Ref<CardClass>& card : collection) {
    if (card->categorie == category) cards.push_back(card);
  }
  return cards;
}

bool PlayerClass::Holds(const std::string& cardName) const {
  return std::ranges::count(collection, cardName, &CardClass::nom) > 0;
}

void PlayerClass::SetNavMeshGoal(const SceneObject& goal) {
  agent->SetDestination(goal.Position());
}

void PlayerClass::StandOn(const SceneObject& standPoint) {
  // Start leaves the agent off in an online game, so it is switched on here before the warp.
  agent->SetEnabled(true);
  agent->Warp(standPoint.Position());
  Object().SetRotation(standPoint.Rotation());
}

// Also refills pathToWalk with one position for each station returned. The target is included and
// the station he stands on is not: from id 4 to id 7 gives 5, 6 and 7. A target at or behind his
// own station gives an empty list and an empty path.
std::vector<Ref<StationClass>> PlayerClass::StationsBeforeThisStation(const Ref<StationClass>& station) {
  std::vector<Ref<StationClass>> onTheWay;
  pathToWalk.clear();
  for (const Ref<StationClass>& other : PlateauManager::pm->stations) {
    if (other->id <= idStationOccupied || other->id > station->id) continue;
    onTheWay.push_back(other);
    pathToWalk.push_back(other->Object().Find("Emplacement")->Position());
  }
  return onTheWay;
}

// Shows the effects here and has the other peers show them too; PopFeedback by itself sends
// nothing.
void PlayerClass::ShowPointCoinEffects(bool popCoin, bool popPoint) {
  if (popPoint) {
    PopFeedback(iaScript->feedbackPoint);
    PlayerManager::pmscript->Send("PopFeedbackPoint", To::Others, id);
  }
  if (popCoin) {
    PopFeedback(iaScript->feedbackCoin);
    PlayerManager::pmscript->Send("PopFeedbackCoin", To::Others, id);
  }
}

void PlayerClass::PopFeedback(const Prefab& effect) const {
  Instantiate(effect, Object().Find("IconJoueur")->Position() - kUp, Euler(0, 0, 0));
}

void PlayerClass::ShowTurnMarker(bool shown) const {
  const Ref<SceneObject> marker = Object().Find("IconJoueur");
  marker->SetActive(shown);
  for (const char* part : {"Icon_Couleur1", "Icon_Couleur2"}) marker->Find<Renderer>(part)->color = couleur;
}

void PlayerClass::ShowThinkingIcon(bool shown) const {
  const Ref<SceneObject> icon = Object().Find("Reflexion_Icon");
  icon->SetActive(shown);
  icon->Find<Renderer>("Icon")->color = couleur;
  if (!shown) return;

  const Ref<SkeletonAnimation> animation = icon->Find<SkeletonAnimation>("Icon");
  animation->SetAnimation(0, "fade_in", false);
  // Queued on the same track, so the idle loop waits for the fade to finish instead of cutting it
  // off.
  animation->AddAnimation(0, "idle", true);
}

void PlayerClass::DestroyPlayer() {
  Object().SetLocalScale(1);
  if (const Ref<SceneObject> medallion = UIManager::uim->MedallionOf(this)) medallion->SetLocalScale(1);
  Object().Destroy();
}

// Nobody has to watch a pawn that is off screen, so it hurries.
void PlayerClass::MatchSpeedToVisibility() {
  if (!mesh || !agent->IsEnabled()) return;
  // The renderer is looked up again only when the model changes, not on each frame. A failed
  // lookup is remembered too.
  if (mesh != measuredMesh_) {
    measuredMesh_ = mesh;
    body_ = BodyOf(*mesh);
  }
  if (body_) agent->speed = body_->IsVisible() ? kSpeedInView : kSpeedOutOfView;
}

void PlayerClass::Walk() {
  isNotMoveYet = false;
  const bool onTheWay = glm::distance(Object().Position(), targetToMove->Position()) > kArrivalDistance;
  // Written on each frame of the walk, so it turns false in the same frame that calls Arrive.
  PlayerManager::pmscript->anyPlayerIsWalking = onTheWay;
  if (const Ref<Animator> animator = AnimatorOf(mesh)) animator->SetBool("towalk", onTheWay);
  if (!onTheWay) return Arrive();
  if (!pGrass->IsAlive()) pGrass->Play();
}

void PlayerClass::Arrive() {
  if (const Ref<Animator> animator = AnimatorOf(mesh)) animator->SetTrigger("WinPose");
  SilenceFootsteps(Object());
  const Ref<SceneObject> burst = Instantiate(feedbackParticles, Object().Position());
  // The burst appears for whoever arrives, but its sound is kept for the current player.
  if (UIManager::uim->currentPlayer == this) burst->Get<RandomSoundScript>()->PlaySound();

  // If this stayed set, Walk would call Arrive again on the next frame and repeat the pose and the
  // burst.
  isMoving = false;
  pGrass->Stop();
  Tween::RotateTo(Object(), kFacingTheCamera, {.time = 0.5f});
  // Slots count from 1, so the number of occupants gives the slot just taken. The cap serves a
  // guest admitted to a full station: 3 occupants on 2 slots paint slot 2.
  stationActuelle->PaintSlot(std::min(int(stationActuelle->occupants.size()), stationActuelle->emplacements),
                             true);
  HandOverOnArrival();
}

void PlayerClass::HandOverOnArrival() {
  const bool online = GameManager::gm->onlineGame;
  if (isIA) BeginComputerVisit();
  if (isIA && !online) return;  // the highlight stays on until the visit has had its effect
  if (isNeutre && online) GameManager::gm->Send("SendFinDeTourToPlayers", To::Master);
  stationActuelle->isPopped = false;
  stationActuelle->StopFXOnStation();
}

void PlayerClass::BeginComputerVisit() {
  const TurnRecord& turn = PlayerManager::pmscript->turn;
  // The visit starts only where he is run, on his own turn and in its visiting stage. The test on
  // visit_ makes a second call do nothing while the first visit still runs.
  if (!IsPlayedHere() || turn.Mover() != this || !turn.IsVisiting() || visit_.IsRunning()) return;
  visit_ = StartRoutine(IAPlayerArrivedAtStation());
  PlayerManager::pmscript->Send("IAPlayerArrivedAtStation_ForClients", To::All);
}

// Waits one second, applies the station's effect, waits two more and ends the turn. After each
// wait it gives up if the turn has changed or he is no longer run here, so a stale routine can
// neither apply an effect nor end someone else's turn.
Routine PlayerClass::IAPlayerArrivedAtStation() {
  const Ref<PlayerManager> manager = PlayerManager::pmscript;
  const Ref<CameraNewControlsScript> camera = CameraNewControlsScript::ccs;
  const int turn = manager->turn.Number();
  // The master's role, and the turn with it, may pass to another peer during a wait.
  const auto isStillOurs = [this, manager, turn] { return manager->turn.IsCurrent(turn) && IsPlayedHere(); };
  // Decided once, so that the zoom in and the zoom out match even if skipAnimAI changes during the
  // waits.
  const bool zooms = !GameManager::gm->onlineGame && !manager->skipAnimAI;

  if (zooms) camera->ZoomAuto();
  co_await Seconds(1);
  if (!isStillOurs()) co_return;
  iaScript->LancerEffetStationUneFoisArriver();
  co_await Seconds(2);
  if (!isStillOurs()) co_return;
  if (zooms) camera->BackToNormalZoom();
  iaScript->FinDuTourIA();

  // Read after FinDuTourIA, so it names whoever has the turn by then. Another computer player
  // leaves the time scale and camera alone; a human gets normal speed and a view of his station.
  const Ref<PlayerClass> next = manager->turn.Mover();
  if (next->isIA) co_return;
  Time::SetScale(1);
  camera->MoveCameraToStation(next->stationActuelle);
}
