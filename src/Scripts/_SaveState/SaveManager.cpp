/*
 * Locates, checks, opens and deletes the one save file. Reading goes from bytes to tags to a
 * checked SavedGame, and a failure at any of these steps gives the same empty result. OpenSave
 * keeps the game in opened_ for the Load methods, while word of a refusal passes between scenes
 * through Prefs.
 */
#include "Scripts/_SaveState/SaveManager.h"

#include "Platform/Core/Log.h"
#include "Platform/Scene/World.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Storage/TagStore.h"
#include "Scripts/PlayerPrefsScript.h"
#include "Scripts/_SaveState/SavedGame.h"

namespace {

constexpr const char* kRefusalKey = "isSaveRefused";

std::optional<SavedGame> ReadFile() {
  const std::optional<std::string> bytes = Files::Read(SaveManager::File());
  const std::optional<TagStore> store = bytes ? TagStore::Decode(*bytes) : std::nullopt;
  return store ? SavedGame::Read(*store) : std::nullopt;
}

}  // namespace

// The button shows for a damaged file too, so that the player learns what became of his game.
void SaveManager::Start() {
  // With an error code, exists answers false for a path it cannot examine instead of throwing.
  std::error_code unreadable;
  if (continueButton) continueButton->SetActive(std::filesystem::exists(File(), unreadable));
}

std::filesystem::path SaveManager::File() {
  return World::Current().GetFolders().data / "journey.save";
}

bool SaveManager::CheckIfSaveExists() const {
  return ReadFile().has_value();
}

void SaveManager::DeleteSave() {
  std::error_code failure;
  if (CheckIfSaveExists()) std::filesystem::remove(File(), failure);
  if (failure) Log::Warning("The saved game could not be deleted: {}", failure.message());
}

bool SaveManager::OpenSave() {
  std::optional<SavedGame> game = ReadFile();
  if (!game) {
    Log::Warning("The saved game in {} cannot be resumed.", File().string());
    return false;
  }
  PlayerPrefsScript& prefs = *PlayerPrefsScript::pps;
  prefs.Set_nbJoueurs(game->HumanCount());
  prefs.Set_nbIA(game->ComputerCount());
  prefs.Set_PlayWithWendlecott(game->expansion);
  // The move comes last because the counts and the expansion above are read from the same object.
  opened_ = std::make_shared<const SavedGame>(std::move(*game));
  return true;
}

void SaveManager::NoteRefusal() {
  Prefs::SetInt(kRefusalKey, 1);
}

bool SaveManager::TakeRefusal() {
  // The presence of the key counts, not its value. Deleting it makes one refusal be reported once.
  const bool refused = Prefs::Has(kRefusalKey);
  Prefs::Delete(kRefusalKey);
  return refused;
}
