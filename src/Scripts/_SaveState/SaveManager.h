#pragma once

#include <filesystem>
#include <memory>

#include "Platform/Scene/SceneObject.h"

struct SavedGame;

// The one saved offline game.
class SaveManager : public Component {
 public:
  static inline thread_local Ref<SaveManager> sm;

  void Awake() override { sm = this; }
  void Start() override;

  static std::filesystem::path File();
  bool SaveGame();  // false when nothing was written
  // False also for a file that is damaged, which is never deleted.
  bool CheckIfSaveExists() const;
  void DeleteSave();

  // Reads and checks the whole file, and stores its player counts, direction and expansion as the keys of
  // the next match. False, with nothing changed, when it cannot be resumed.
  bool OpenSave();
  // These apply the game that OpenSave has read. LoadGame needs a pawn for each of its players.
  void LoadBoardInfos();
  void LoadGame();
  void LoadPlayersInfos();
  void LoadCardPioche();

  // The match scene leaves word for the menu that it could not resume.
  static void NoteRefusal();
  static bool TakeRefusal();

  Ref<SceneObject> continueButton;  // in the menu

 private:
  std::shared_ptr<const SavedGame> opened_;
};
