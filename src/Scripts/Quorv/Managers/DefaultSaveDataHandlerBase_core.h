#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Storage/Nrbf/Stream.h"
#include "Scripts/Quorv/Managers/StoredType.h"

namespace Quorv::Managers {

enum class FileOperationResult { SUCCESS, FILE_NOT_EXISTS, NOT_SPECIFIED_ERROR };

using JsonObject = std::shared_ptr<IJsonCustomSerializable>;
// Turns a graph into the caller's type, and throws when it is of another.
using GraphReceiver = std::function<void(Nrbf::Graph)>;

// Where one platform keeps preference values and files. Paths are full paths, and an empty one names no file.
// A file that cannot be opened or written is an exception, unless an operation says otherwise.
class DefaultSaveDataHandlerBase_core {
 public:
  virtual ~DefaultSaveDataHandlerBase_core() = default;

  // Life and paths.
  virtual bool Initialize() = 0;
  virtual void Unmount() = 0;
  bool initIfNeeded();
  virtual std::string PersistentDataPath() const = 0;
  virtual std::string GetAppDataPath() const = 0;
  std::string GetPathForFile(const std::string& fileName) const { return GetAppDataPath() + fileName; }
  virtual std::string GetFileNameFromURL(const std::string& url) const = 0;

  // Preference values.
  virtual bool loadPlayerPrefsData() = 0;
  virtual std::string GetCustomPlayerPrefsFileName() const = 0;
  virtual bool HasKey(const std::string& key) = 0;
  virtual int GetInt(const std::string& key, int defaultValue) = 0;
  virtual float GetFloat(const std::string& key, float defaultValue) = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
  virtual void SetInt(const std::string& key, int setValue) = 0;
  virtual void SetFloat(const std::string& key, float setValue) = 0;
  virtual void SetString(const std::string& key, const std::string& setValue) = 0;
  virtual void DeleteKey(const std::string& keyToDel) = 0;
  virtual void DeleteAll() = 0;
  virtual void SavePlayerPrefs() = 0;

  // Text and bytes. A failure to read bytes is logged and gives none.
  virtual void SaveStringToFile(const std::string& stringToSave, const std::string& pathToFile) = 0;
  virtual std::string LoadStringFromFile(const std::string& pathToFile) = 0;
  virtual void SaveBytesArrayToBuffer(const std::string& bytesArray, const std::string& pathToFile) = 0;
  virtual bool SaveLatestBytesArrayFromBuffer() = 0;
  virtual std::optional<std::string> LoadBytesArrayFromFile(const std::string& pathToFile,
                                                            FileOperationResult& operationResult) = 0;

  // Objects in the JSON dialect, inside a string record.
  virtual void SaveJsonToFile(const std::string& jsonToSave, const std::string& pathToFile) = 0;
  virtual void SaveSerializableObjectToFile(const IJsonCustomSerializable* objectToSave,
                                            const std::string& pathToFile) = 0;
  virtual JsonObject LoadSerializableObjectFromFile(const StoredType& type, const std::string& pathToFile,
                                                    bool withErrMessage) = 0;
  // Tries once more without the special characters, then gives none.
  static JsonObject LoadObjectFromJSONString(const StoredType& type, const std::string& json,
                                             bool removeSpecialCharacters, bool logsFailure = true);

  // Object graphs. A file that is missing, or cannot be read (which is logged), hands nothing to `receive`.
  virtual void SerializeToFile(const Nrbf::Graph& objectToSerialize, const std::string& pathToFile) = 0;
  virtual std::string SerializeToString(const Nrbf::Graph& objectToSerialize) = 0;
  virtual Nrbf::Graph DeserializeFromString(const std::string& str) = 0;
  virtual void LoadSerializedObject(const std::string& path, const GraphReceiver& receive) = 0;

 protected:
  bool initialized = false;
};

// Throws std::invalid_argument for a text that is not Base64.
std::string BytesOfBase64(const std::string& text);

}  // namespace Quorv::Managers
