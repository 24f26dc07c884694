/*
 * Declares the save handler that relies on the platform's preferences and files. It needs no real
 * setup or shutdown, so initialisation merely sets the flag that initIfNeeded checks. Paths are
 * built from the data folder, and the file methods take such full paths as they are. Writes happen
 * within the call itself, so no file content waits for a later flush.
 */
#pragma once

#include "Scripts/Quorv/Managers/DefaultSaveDataHandlerBase_core.h"

namespace Quorv::Managers {

// Keeps values among the player's preferences, and replaces each file at once and as a whole.
class DefaultSaveDataHandler_core : public DefaultSaveDataHandlerBase_core {
 public:
  // Assigns and returns in one step; initIfNeeded reads the flag, not this result.
  bool Initialize() override { return initialized = true; }
  void Unmount() override {}
  std::string PersistentDataPath() const override;
  // The slash is needed because GetPathForFile simply joins the two texts: "/data" and "a.bin"
  // become "/data/a.bin".
  std::string GetAppDataPath() const override { return PersistentDataPath() + "/"; }
  std::string GetFileNameFromURL(const std::string& url) const override {
    // For "x/y/c.png" the last slash is at 3, so the text from 4 on, "c.png", is returned. Without
    // a slash rfind gives npos, and adding 1 wraps to 0, which returns the whole text. A query
    // part is not removed, and a trailing slash gives an empty name.
    return url.substr(url.rfind('/') + 1);
  }

  bool loadPlayerPrefsData() override { return initIfNeeded(); }
  std::string GetCustomPlayerPrefsFileName() const override { return "PlayerPrefs.sf"; }
  bool HasKey(const std::string& key) override;
  int GetInt(const std::string& key, int defaultValue) override;
  float GetFloat(const std::string& key, float defaultValue) override;
  std::string GetString(const std::string& key, const std::string& defaultValue) override;
  void SetInt(const std::string& key, int setValue) override;
  void SetFloat(const std::string& key, float setValue) override;
  void SetString(const std::string& key, const std::string& setValue) override;
  void DeleteKey(const std::string& keyToDel) override;
  void DeleteAll() override;
  void SavePlayerPrefs() override;

  void SaveStringToFile(const std::string& stringToSave, const std::string& pathToFile) override;
  std::string LoadStringFromFile(const std::string& pathToFile) override;
  void SaveBytesArrayToBuffer(const std::string& bytesArray, const std::string& pathToFile) override;
  // SaveBytesArrayToBuffer has already written its file, so nothing is left to save here.
  bool SaveLatestBytesArrayFromBuffer() override { return false; }
  std::optional<std::string> LoadBytesArrayFromFile(const std::string& pathToFile,
                                                    FileOperationResult& operationResult) override;

  void SaveJsonToFile(const std::string& jsonToSave, const std::string& pathToFile) override;
  void SaveSerializableObjectToFile(const IJsonCustomSerializable* objectToSave,
                                    const std::string& pathToFile) override;
  JsonObject LoadSerializableObjectFromFile(const StoredType& type, const std::string& pathToFile,
                                            bool withErrMessage) override;

  void SerializeToFile(const Nrbf::Graph& objectToSerialize, const std::string& pathToFile) override;
  std::string SerializeToString(const Nrbf::Graph& objectToSerialize) override;
  Nrbf::Graph DeserializeFromString(const std::string& str) override;
  void LoadSerializedObject(const std::string& path, const GraphReceiver& receive) override;

 private:
  // Gives the JSON from either storage form, string record or plain text.
  std::string LoadJsonFromFile(const std::string& pathToFile, bool withErrMessage);
};

}  // namespace Quorv::Managers
