/*
 * Gives static access to stored preferences, files, JSON objects and object graphs through one
 * handler per thread. Most calls go straight to saveDataHandler(), which makes the handler on
 * first use. The templates are thin: they turn T into a StoredType or a graph, let untyped code do
 * the work, and cast or decode the result back to T. Results that may be absent come back as null
 * pointers or empty optionals.
 */
#pragma once

#include "Platform/Render/Picture.h"
#include "Platform/Storage/Nrbf/Binding.h"
#include "Scripts/Quorv/Managers/DefaultSaveDataHandlerBase_core.h"

namespace Quorv::Managers {

// Everything the library keeps on the device. It forwards to the platform's handler, and adds the operations
// that take several steps.
class SaveDataHandler_core {
 public:
  using Text = const std::string&;

  // Makes the handler on the first call. The cache keeps ownership, so callers must not delete it,
  // and the reference must not outlive the thread that asked for it.
  static DefaultSaveDataHandlerBase_core& saveDataHandler();
  static void Unmount() { saveDataHandler().Unmount(); }

  // Paths.
  static std::string GetPersistentDataPath() { return saveDataHandler().PersistentDataPath(); }
  static std::string GetAppDataPath() { return saveDataHandler().GetAppDataPath(); }
  static std::string GetPathForFile(Text fileName) { return saveDataHandler().GetPathForFile(fileName); }

  // Preference values.
  static int GetInt(Text key, int defaultValue = 0) { return saveDataHandler().GetInt(key, defaultValue); }
  static float GetFloat(Text key, float defaultValue = 0) {
    return saveDataHandler().GetFloat(key, defaultValue);
  }
  // The default argument is a temporary that lives until the caller's full expression ends; the
  // result is returned by value and does not refer to it.
  static std::string GetString(Text key, Text defaultValue = "") {
    return saveDataHandler().GetString(key, defaultValue);
  }
  static void SetInt(Text key, int setValue) { saveDataHandler().SetInt(key, setValue); }
  static void SetFloat(Text key, float setValue) { saveDataHandler().SetFloat(key, setValue); }
  static void SetString(Text key, Text setValue) { saveDataHandler().SetString(key, setValue); }
  static bool HasKey(Text key) { return saveDataHandler().HasKey(key); }
  static void DeleteKey(Text keyToDel) { saveDataHandler().DeleteKey(keyToDel); }
  static void DeleteAll() { saveDataHandler().DeleteAll(); }
  static void SavePlayerPrefs() { saveDataHandler().SavePlayerPrefs(); }

  // Text, bytes and pictures.
  static void SaveStringToFile(Text stringToSave, Text pathToFile) {
    saveDataHandler().SaveStringToFile(stringToSave, pathToFile);
  }
  static std::string LoadStringFromFile(Text pathToFile) {
    return saveDataHandler().LoadStringFromFile(pathToFile);
  }
  static std::optional<std::string> LoadBytesArrayFromFile(Text pathToFile,
                                                           FileOperationResult& operationResult) {
    return saveDataHandler().LoadBytesArrayFromFile(pathToFile, operationResult);
  }
  // SaveAllBytesArrayFromBuffer repeats this until it returns false.
  static bool SaveLatestBytesArrayFromBuffer() { return saveDataHandler().SaveLatestBytesArrayFromBuffer(); }
  static bool SaveAllBytesArrayFromBuffer();
  static std::optional<std::string> ConvertByteToString(const std::optional<std::string>& source);
  static void SaveTextureToFile(const Picture& texture, Text pathToFile);
  static Picture LoadTextureFromFile(Text pathToFile);
  // Empty for bytes that are no picture, or too large a one.
  static Picture TextureFromBytes(std::string_view bytes);

  // Objects in the JSON dialect.
  static void SaveJsonToFile(Text jsonToSave, Text pathToFile) {
    saveDataHandler().SaveJsonToFile(jsonToSave, pathToFile);
  }
  static void SaveSerializableObjectToFile(const IJsonCustomSerializable* objectToSave, Text pathToFile) {
    saveDataHandler().SaveSerializableObjectToFile(objectToSave, pathToFile);
  }
  template <class T>
  static std::shared_ptr<T> LoadSerializableObjectFromFile(Text pathToFile, bool withErrMessage = true) {
    // The handler knows the type only as a StoredType, so the cast restores T. It gives null when
    // nothing was loaded, and also when the object is not a T.
    return std::dynamic_pointer_cast<T>(
        saveDataHandler().LoadSerializableObjectFromFile(*StoredType::Of<T>(), pathToFile, withErrMessage));
  }
  template <class T>
  static std::shared_ptr<T> LoadObjectFromJSONString(Text json, bool removeSpecialCharacters = false) {
    // Goes to a static function of the base class, so it neither needs nor creates a handler.
    // Failures are not logged here, so null is the caller's only sign of one.
    return std::dynamic_pointer_cast<T>(DefaultSaveDataHandlerBase_core::LoadObjectFromJSONString(
        *StoredType::Of<T>(), json, removeSpecialCharacters, /*logsFailure=*/false));
  }

  // The same as Base64 text. Reading throws for a text that is not Base64.
  static std::string GetFormattedString(const IJsonCustomSerializable* objectToConvert,
                                        std::string& jsonString);
  // Undoes GetFormattedString. An empty text, an unreadable record or JSON that T rejects gives
  // null.
  template <class T>
  static std::shared_ptr<T> GetSerializableObjectFromFormatedString(Text savedSerializableObject) {
    return std::dynamic_pointer_cast<T>(FromFormattedString(*StoredType::Of<T>(), savedSerializableObject));
  }
  template <class T>
  static std::shared_ptr<T> GetSerializableObjectFromFileWithFormatedString(Text path) {
    // A file whose text is empty therefore gives null, and one whose text is not Base64 throws.
    return GetSerializableObjectFromFormatedString<T>(LoadStringFromFile(path));
  }

  // Object graphs.
  template <class T>
  static void SerializeToFile(const T* objectToSerialize, Text pathToFile) {
    // A null object is not skipped: the handler receives an empty graph.
    saveDataHandler().SerializeToFile(GraphOf(objectToSerialize), pathToFile);
  }
  template <class T>
  static std::string SerializeToString(const T* objectToSerialize) {
    return saveDataHandler().SerializeToString(GraphOf(objectToSerialize));
  }
  template <class T>
  static std::optional<T> DeserializeFromString(Text str) {
    // The handler turns the text into a graph without knowing T; only the decoder ties it to the
    // type.
    return Nrbf::Decoder::Decode<T>(saveDataHandler().DeserializeFromString(str));
  }
  template <class T>
  static std::optional<T> LoadSerializedObject(Text pathToFile) {
    // Stays empty unless the handler calls back with a graph that decodes. The lambda writes to
    // this local by reference, so it must run before LoadSerializedObject returns.
    std::optional<T> loaded;
    saveDataHandler().LoadSerializedObject(
        pathToFile, [&](Nrbf::Graph graph) { loaded = Nrbf::Decoder::Decode<T>(std::move(graph)); });
    return loaded;
  }

 private:
  // Lets callers pass null: that becomes a default-made graph instead of a dereference.
  template <class T>
  static Nrbf::Graph GraphOf(const T* object) {
    return object ? Nrbf::Encoder::Encode(*object) : Nrbf::Graph();
  }
  // Not a template, so the decoding and its error handling exist once in the source file for all
  // T.
  static JsonObject FromFormattedString(const StoredType& type, Text formatted);

  // Each thread builds its own handler, so the pointer needs no lock, but a handler set up on one
  // thread is not the one another thread gets.
  static inline thread_local std::unique_ptr<DefaultSaveDataHandlerBase_core> saveDataHandlerCached;
};

}  // namespace Quorv::Managers
