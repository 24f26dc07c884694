#include "Check/BoardViewer.h"

#include "Check/ReversedRoad.h"
#include "Check/Robot/Hand.h"
#include "Platform/Storage/Prefs.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

void BoardViewer::Load(Sandbox& game, const Setup& setup) {
  Prefs::SetInt("nbJoueurs", setup.humans);
  Prefs::SetInt("nbIA", setup.computers);
  Prefs::SetString("SoloTravelerChoice", setup.traveller);
  Prefs::SetInt("PlayWithWendlecott", setup.expansion);
  if (setup.reversed) ReverseNextMatch(game.GetWorld());
  game.GetWorld().LoadScene("mainLocal");
}

Ref<PlayerClass> BoardViewer::Start(Sandbox& game, const Setup& setup) {
  Load(game, setup);
  game.Run(3);
  const TurnRecord& turn = PlayerManager::pmscript->turn;
  Hand(game).Await("the human's turn", [&] { return turn.IsChoosing() && !turn.Mover()->isIA; }, 120);
  return turn.Mover();
}

void BoardViewer::AwaitTurn(Sandbox& game) {
  Hand(game).Await(
      "the human's turn",
      [] {
        const Ref<PlayerClass> mover = UIManager::uim->currentPlayer;
        return mover && !mover->isIA && CameraNewControlsScript::ccs->TakesStationTaps();
      },
      120);
  game.Run(3);
}

void BoardViewer::Visit(float station) {
  CameraNewControlsScript& camera = *CameraNewControlsScript::ccs;
  camera.pathPosition = station / (PlateauManager::kLastStation + 1);
  camera.FindFloorAndRotation();
  camera.MoveCharacter();

  const auto& inns = PlateauManager::kInns;
  const auto day =
      int(std::count_if(inns.begin(), inns.end() - 1, [&](int inn) { return float(inn) <= station; }));
  if (std::exchange(PlayerManager::pmscript->idJourney, day) == day) return;
  PlateauManager::pm->SetStationsJourney();
  PlateauManager::pm->ColorAllJourneyWithoutTime();
}
