/*
 * Applies what a station gives to the player visiting it. ExecuterActionStation picks the effect
 * by the station's type; effects that draw cards return them to the caller, and the others yield
 * an empty list. Computer players have their purchases and encounters settled within the effect,
 * while humans are shown panels or have the cards returned for them. The effects share
 * GameManager's piles and card lists, and change coins and points mainly through PlayerManager.
 */
#include "Platform/Storage/Prefs.h"
#include "Scripts/Class/StationClass.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/IAScript.h"
#include "Scripts/_Game/ItemsGeneratorScript.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

using Traveller = CharacterClass::CharacterName;

constexpr int kMonkeySpringPoints = 3;

// Online, the neutral traveller's visit is shown to the human who moves him.
bool IsShownHere(const PlayerClass& visitor) {
  const GameManager& game = *GameManager::gm;
  if (!visitor.isNeutre || !game.onlineGame) return visitor.IsLocalHuman();
  // The neutral traveller's online_id is that of the human who moves him. When the first of the
  // two players is a computer, no peer shows the visit.
  return visitor.online_id == game.yourPlayerIdOnNetwork &&
         !PlayerManager::pmscript->WhoIsFirstTwoPlayers()->isIA;
}

void ShowInnPower(const PlayerClass& guest) {
  UIManager& ui = *UIManager::uim;
  if (guest.Is(Traveller::Vadrel)) ui.SetVadrelPanel();
  if (guest.Is(Traveller::Morvath)) ui.SetMorvathPanel();
  if (guest.Is(Traveller::Drusk)) ui.SetDruskPanel();
  if (guest.Is(Traveller::Ansefor)) ui.SetAnseforPanel();
}

// The choice of cards is final before the amulet is considered. With the expansion, the amulet
// question is put once for each chosen card, with that card's cost.
Cards ChooseComputersPurchase(IAScript& computer, const Cards& drawn) {
  const Cards pack = computer.ChoisirLesObjetsEchoppe(drawn);
  if (!GameManager::HasExpansion()) return pack;
  for (const Ref<CardClass>& card : pack) {
    if (computer.DoYouUseDevotionAmulet(StationClass::Stations::Relais, card->cout))
      computer.UsingDevotionAmulet();
  }
  return pack;
}

// Just one of the three ways is taken. Online, the offer goes out as a message with his id, and no
// panel is opened directly.
void OfferTwoEncounters(const PlayerClass& tamberlo) {
  if (tamberlo.isIA) {
    tamberlo.iaScript->PouvoirTamberlo();
  } else if (GameManager::gm->onlineGame) {
    PlayerManager::pmscript->Send("ActivationTamberloPouvoir", To::All, tamberlo.id);
  } else {
    UIManager::uim->SetTamberloPanel();
  }
}

}  // namespace

Cards StationClass::ExecuterActionStation(const Ref<PlayerClass>& player) {
  switch (type) {
    case Stations::SourceChaude:
      return EffetSourceChaude(player);
    case Stations::Rencontre:
      return EffetRencontre(player);
    case Stations::Relais:
      return EffetRelais(player);
    case Stations::Echoppe:
      return EffetEchoppe(player);
    case Stations::Panorama:
      // The landscapes share one station type, so the station's name tells which of them to paint.
      EffetPanorama(player, nom);
      break;
    case Stations::Temple:
      EffetTemple(player);
      break;
    case Stations::Ferme:
      EffetFerme(player);
      break;
    case Stations::Default:
      break;
  }
  return {};
}

Cards StationClass::EffetRelais(const Ref<PlayerClass>& player) {
  // The guest must already be among the occupants: a count of 1 means he is the first, and only
  // then are meals laid out. Later guests get an empty list back, but the inn still opens for them
  // while savedRepas holds meals.
  const Cards drawn = occupants.size() == 1 ? GameManager::gm->LayOutMeals() : Cards();
  if (GameManager::gm->savedRepas.empty()) return drawn;

  // The two tests differ for the neutral traveller online: the human who moves him may see the
  // inn, but no power panel opens.
  if (IsShownHere(*player)) StartRoutine(CameraNewControlsScript::ccs->LaunchRelaisTransition());
  if (player->IsLocalHuman()) ShowInnPower(*player);
  return drawn;
}

void StationClass::EffetFerme(const Ref<PlayerClass>& player) {
  PlayerManager::pmscript->AddCoins(player, kFarmCoins);
  FindObject("CoinGenerator")->Get<ItemsGeneratorScript>()->ShootItems(kFarmCoins);
  UIManager::uim->CreateCoinNotification(player, kFarmCoins);
}

Cards StationClass::EffetEchoppe(const Ref<PlayerClass>& player) {
  const Cards drawn = GameManager::gm->PiocherSouvenirsEchoppe();
  // Returns only what the computer buys, and only where he is run; on other peers his visit goes
  // on and returns the whole draw.
  if (player->isIA && player->IsPlayedHere()) return ChooseComputersPurchase(*player->iaScript, drawn);

  // With nothing drawn there is nothing to use the power on, and in the tutorial these panels stay
  // shut.
  if (player->IsLocalHuman() && !drawn.empty() && Prefs::GetInt("isTutorial") == 0) {
    if (player->Is(Traveller::Orlevant)) UIManager::uim->SetOrlevantPanel();
    if (player->Is(Traveller::Lunedrix)) UIManager::uim->SetLunedrixPanel();
  }
  return drawn;
}

void StationClass::EffetTemple(const Ref<PlayerClass>& player) {
  PlayerManager& manager = *PlayerManager::pmscript;
  // The offering must already be in currentOffrandeTemple when the effect runs.
  if (!player->isNeutre) return manager.AddCoinsToTemple(player, player->currentOffrandeTemple);

  // The neutral traveller's offering is counted straight on his record. His visit ends here, so
  // the turn is advanced before NameMover is asked, and the next player is the one announced.
  ++player->offrandeTemple;
  UIManager::uim->SetPortraitJoueur();
  manager.AdvanceTurn();
  manager.IndicateWhoIsFirst(manager.NameMover(), false);
}

Cards StationClass::EffetRencontre(const Ref<PlayerClass>& player) {
  GameManager& game = *GameManager::gm;
  game.ResetSelectedCards();
  // With the pile empty, Tamberlo takes the ordinary path below, where the missing card ends the
  // visit.
  if (player->Is(Traveller::Tamberlo) && !game.rencontres.empty()) {
    OfferTwoEncounters(*player);
    return {};
  }

  const Ref<CardClass> card = game.PiocherUneCarteAuDessus(game.rencontres);
  if (!card) return {};
  // A computer's encounter takes effect at once; a human's is only returned here.
  if (player->isIA) PlayerManager::pmscript->ApplyEncounter(player, card);
  // Peyl's panel only tells of his power, so no confirm button reaches it; shown here, it tells his owner
  // that the calligraphy scene follows this encounter (the board's exit from the close-up opens it, once a
  // turn).
  if (player->Is(Traveller::Peyl)) CharacterClass::PouvoirCallMethod(player);
  return {card};
}

Cards StationClass::EffetSourceChaude(const Ref<PlayerClass>& player) {
  const Ref<CardClass> card = GameManager::gm->PiocherUneCarteAuDessus(GameManager::gm->sourceschaudes);
  if (!card) return {};
  // A spring card worth 3 points also brings out the monkeys; other values skip this.
  if (card->valeurVictoire == kMonkeySpringPoints) ShowMonkeysOnInn(this);
  CardClass::EffetSourceChaude(player, card);
  return {card};
}

// The painting step is made wherever this runs, but the power waits for IsPlayedHere; otherwise
// each peer running it would add a coin of its own.
void StationClass::EffetPanorama(const Ref<PlayerClass>& player, const std::string& panoramaName) {
  GameManager::gm->PiocherUnPanorama(player, panoramaName);
  // Unlike the step, his coin is sent to the other peers.
  if (player->Is(Traveller::Skellibrand) && player->IsPlayedHere()) CharacterClass::PouvoirCallMethod(player);
}
