/*
 * Implements the save handler on top of Prefs for values and Files for whole files. Objects are
 * stored in two ways: as JSON text inside a string record, or as a complete object graph. Both go
 * through Nrbf for their bytes, and graphs can also travel as Base64 text. ReadFile and WriteFile
 * turn failures into exceptions, which most callers let through, while LoadBytesArrayFromFile and
 * LoadSerializedObject log a failed read instead.
 */
#include "Scripts/Quorv/Managers/DefaultSaveDataHandler_core.h"

#include "Platform/Core/Crypto.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Utf8.h"
#include "Platform/Scene/World.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Prefs.h"
#include "Scripts/Quorv/Managers/QuorvExtensions/Text.h"

namespace Quorv::Managers {
namespace {

using Handler = DefaultSaveDataHandler_core;

std::string ReadFile(const std::string& path) {
  if (std::optional<std::string> bytes = Files::Read(path)) return std::move(*bytes);
  throw std::runtime_error("cannot read " + path);
}

void WriteFile(const std::string& path, std::string_view bytes) {
  if (!Files::Replace(path, bytes)) throw std::runtime_error("cannot write " + path);
}

bool IsNull(const Nrbf::Graph& graph) {
  return std::holds_alternative<Nrbf::Null>(graph.root);
}

}  // namespace

std::string Handler::PersistentDataPath() const {
  return World::Current().GetFolders().data;
}

bool Handler::HasKey(const std::string& key) {
  return Prefs::Has(key);
}

int Handler::GetInt(const std::string& key, int defaultValue) {
  // The key is tested first so that the caller's default, and not the one of Prefs, is used for a
  // missing key. The other getters do the same.
  return Prefs::Has(key) ? Prefs::GetInt(key) : defaultValue;
}

float Handler::GetFloat(const std::string& key, float defaultValue) {
  return Prefs::Has(key) ? Prefs::GetFloat(key) : defaultValue;
}

std::string Handler::GetString(const std::string& key, const std::string& defaultValue) {
  return Prefs::Has(key) ? Prefs::GetString(key) : defaultValue;
}

void Handler::SetInt(const std::string& key, int setValue) {
  Prefs::SetInt(key, setValue);
}

void Handler::SetFloat(const std::string& key, float setValue) {
  Prefs::SetFloat(key, setValue);
}

void Handler::SetString(const std::string& key, const std::string& setValue) {
  Prefs::SetString(key, setValue);
}

void Handler::DeleteKey(const std::string& keyToDel) {
  Prefs::Delete(keyToDel);
}

void Handler::DeleteAll() {
  Prefs::DeleteAll();
}

void Handler::SavePlayerPrefs() {
  Prefs::Save();
}

void Handler::SaveStringToFile(const std::string& stringToSave, const std::string& pathToFile) {
  // Empty text is not written, so a file that exists keeps its old content and cannot be cleared
  // this way.
  if (!stringToSave.empty() && !pathToFile.empty()) WriteFile(pathToFile, stringToSave);
}

std::string Handler::LoadStringFromFile(const std::string& pathToFile) {
  // A missing file gives empty text, but one that exists and cannot be read throws from ReadFile.
  return Files::Exists(pathToFile) ? Utf8::FromTextFile(ReadFile(pathToFile)) : "";
}

void Handler::SaveBytesArrayToBuffer(const std::string& bytesArray, const std::string& pathToFile) {
  // Writes straight to the file despite the name, and unlike SaveStringToFile it also accepts
  // empty content.
  WriteFile(pathToFile, bytesArray);
}

std::optional<std::string> Handler::LoadBytesArrayFromFile(const std::string& pathToFile,
                                                           FileOperationResult& operationResult) {
  // Set before any check, so each early return reports a failure unless a more exact result
  // replaces it.
  operationResult = FileOperationResult::NOT_SPECIFIED_ERROR;
  if (!initIfNeeded() || pathToFile.empty()) return std::nullopt;
  if (!Files::Exists(pathToFile)) {
    operationResult = FileOperationResult::FILE_NOT_EXISTS;
    Log::Error("{}: FILE_NOT_EXISTS", pathToFile);
    return std::nullopt;
  }
  // Files::Read is used directly instead of ReadFile, because a failure here must be logged and
  // returned, not thrown. The result then stays NOT_SPECIFIED_ERROR.
  std::optional<std::string> bytes = Files::Read(pathToFile);
  if (bytes) operationResult = FileOperationResult::SUCCESS;
  if (!bytes) Log::Error("Błąd przy odczycie tablicy bajtów z pliku. cannot read {}", pathToFile);
  return bytes;
}

void Handler::SaveJsonToFile(const std::string& jsonToSave, const std::string& pathToFile) {
  // Returns before writing, so the previous file is kept.
  if (jsonToSave.empty()) return Log::Error("Unknown Error");
  WriteFile(pathToFile, Nrbf::WriteString(jsonToSave));
}

void Handler::SaveSerializableObjectToFile(const IJsonCustomSerializable* objectToSave,
                                           const std::string& pathToFile) {
  if (!objectToSave || pathToFile.empty()) return;
  // The object becomes a dictionary, then JSON, then a string record.
  // LoadSerializableObjectFromFile takes the same steps backwards.
  SaveJsonToFile(QuorvExtensions::FromDictionaryToJson(objectToSave->toDict()), pathToFile);
}

JsonObject Handler::LoadSerializableObjectFromFile(const StoredType& type, const std::string& pathToFile,
                                                   bool withErrMessage) {
  if (pathToFile.empty()) return nullptr;
  // Loading has a side effect: a missing file is created empty, so that the read below does not
  // throw.
  if (!Files::Exists(pathToFile)) WriteFile(pathToFile, "");
  return LoadObjectFromJSONString(type, LoadJsonFromFile(pathToFile, withErrMessage), false);
}

// A file that is no string record may hold the JSON as plain text.
std::string Handler::LoadJsonFromFile(const std::string& pathToFile, bool withErrMessage) {
  try {
    // Only a format error leads to the plain text fallback. The runtime_error from ReadFile is not
    // caught here and reaches the caller.
    return Nrbf::ReadString(ReadFile(pathToFile)).value_or("");
  } catch (const Nrbf::FormatError& failure) {
    if (withErrMessage) {
      Log::Warning("Bład deserializacji danych: {} Ponowna próba wczytania tym razem jako zwykły JSON.",
                   failure.what());
    }
    // Reads the file a second time, now decoded as text. The flag silences only the warning; the
    // fallback happens either way.
    return LoadStringFromFile(pathToFile);
  }
}

void Handler::SerializeToFile(const Nrbf::Graph& objectToSerialize, const std::string& pathToFile) {
  // A null graph writes nothing, so it does not erase an object saved earlier.
  if (!IsNull(objectToSerialize) && !pathToFile.empty())
    WriteFile(pathToFile, Nrbf::Write(objectToSerialize));
}

std::string Handler::SerializeToString(const Nrbf::Graph& objectToSerialize) {
  // The bytes of a graph are binary, so Base64 makes them fit for a text value. A null graph gives
  // empty text, which DeserializeFromString turns into a default Graph.
  return IsNull(objectToSerialize) ? "" : Crypto::ToBase64(Nrbf::Write(objectToSerialize));
}

Nrbf::Graph Handler::DeserializeFromString(const std::string& str) {
  // Text that is not Base64 throws from BytesOfBase64, and this method does not catch it.
  return str.empty() ? Nrbf::Graph() : Nrbf::Read(BytesOfBase64(str));
}

void Handler::LoadSerializedObject(const std::string& path, const GraphReceiver& receive) {
  // A missing file is a normal case and is not logged.
  if (!Files::Exists(path)) return;
  try {
    // The receiver runs inside the try block, so its exception for a graph of the wrong type is
    // logged like a read error and does not reach the caller.
    receive(Nrbf::Read(ReadFile(path)));
  } catch (const std::exception& failure) {
    Log::Error("Bład odczytu serializowanego obiektu z pliku. {}", failure.what());
  }
}

}  // namespace Quorv::Managers
