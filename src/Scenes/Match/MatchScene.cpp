#include "Scenes/Match/MatchScene.h"

#include "Scenes/Match/Panels/Panels.h"
#include "Scripts/GooglePlayFonctionnalitesScript.h"
#include "Scripts/PlayerPrefsScript.h"
#include "Scripts/_DatabaseRelated/DatabaseServerAPI.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_SaveState/SaveManager.h"

void BuildMatchScene(SceneObject& root) {
  root.AddChild("PlayerPrefs").Add<PlayerPrefsScript>();
  MatchScene scene{root, root.AddChild("GameManager").Add<GameManager>(),
                   root.AddChild("PlayerManager").Add<PlayerManager>(),
                   root.AddChild("Plateau").Add<PlateauManager>(),
                   root.AddChild("UIManager").Add<UIManager>()};

  // The pieces of the game.
  BuildCards(scene);
  BuildTravellers(scene);
  BuildAudio(scene);
  BuildRoad(scene);
  BuildPawnTemplate(scene);

  // The land and the board camera.
  BuildBoardCamera(scene);
  BuildCountryside(scene);

  // The board's interface.
  BuildBoardInterface(scene);

  // Close-up scenes.
  BuildInn(scene);
  BuildShop(scene);
  BuildTemple(scene);
  BuildEncounter(scene);
  BuildPanoramas(scene);
  BuildRewardGenerators(scene);

  // Panels over the board and the close-ups.
  BuildTravellerChoice(scene);
  BuildEndScenes(scene);
  BuildPowerPanels(scene);
  BuildObjectivesView(scene);
  BuildCollectionView(scene);
  BuildAmuletPanel(scene);
  BuildPurchaseScenes(scene);

  // The guide, who speaks over all of these.
  BuildTutorial(scene);

  // Rooms, saving and accounts.
  root.AddChild("SaveManager").Add<SaveManager>();
  root.AddChild("GameServices").Add<GooglePlayFonctionnalitesScript>();
  root.AddChild("DatabaseServerAPI").Add<DatabaseServerAPI>();
  BuildTurnTimer(scene);
  BuildOnlinePanels(scene);

  // The interface's start begins the match, so everything else must have started before it.
  scene.ui.Object().SetSiblingIndex(root.ChildCount() - 1);
}
