/*
 * Holds the save operations that take more than a call to the platform's handler: pictures, and
 * objects kept as Base64 text. An object becomes a dictionary, then JSON, then a binary string
 * record, then Base64, and FromFormattedString walks the same steps back. Pictures go through the
 * Device service for encoding and decoding, and through the handler for storage.
 */
#include "Scripts/Quorv/Managers/SaveDataHandler_core.h"

#include "Platform/Core/Crypto.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Utf8.h"
#include "Platform/Scene/Device.h"
#include "Scripts/Quorv/Managers/DefaultSaveDataHandler_core.h"
#include "Scripts/Quorv/Managers/QuorvExtensions/Text.h"

namespace Quorv::Managers {
namespace {

// Gives an empty text both for a record that holds no string and for one that cannot be read; only
// the latter is logged.
std::string JsonOfRecord(const std::string& bytes) {
  try {
    return Nrbf::ReadString(bytes).value_or("");
  } catch (const Nrbf::FormatError& failure) {
    Log::Error("Bład dekodowania zserializowanego JSON. {}", failure.what());
    return {};
  }
}

// Second attempt for JSON that failed as it stood. A type with no JsonDict constructor fails here
// as well, and the caller gets null.
JsonObject FromCleanedJson(const StoredType& type, const std::string& json) {
  using namespace QuorvExtensions;
  try {
    return type.Construct(FromJsonToDictionary(GetRemoveSpecialCharactersFromJSON(GetShortJSON(json))));
  } catch (const std::exception& failure) {
    Log::Error("Bład interpretacji zserializowanego JSON: {}", failure.what());
    return nullptr;
  }
}

}  // namespace

DefaultSaveDataHandlerBase_core& SaveDataHandler_core::saveDataHandler() {
  if (!saveDataHandlerCached) saveDataHandlerCached = std::make_unique<DefaultSaveDataHandler_core>();
  return *saveDataHandlerCached;
}

bool SaveDataHandler_core::SaveAllBytesArrayFromBuffer() {
  // The condition does the work: each pass saves one entry, until the handler reports false.
  while (SaveLatestBytesArrayFromBuffer()) {
  }
  return false;
}

std::optional<std::string> SaveDataHandler_core::ConvertByteToString(
    const std::optional<std::string>& source) {
  return source ? std::optional(Utf8::Repaired(*source)) : std::nullopt;
}

void SaveDataHandler_core::SaveTextureToFile(const Picture& texture, Text pathToFile) {
  if (pathToFile.empty() || !texture.bitmap) return;
  // JPEG keeps no transparency, so a picture loaded back is opaque. A failed encoding gives no
  // bytes, and nothing is buffered.
  const std::string bytes = Service<Device>().encodeJpg(*texture.bitmap);
  if (!bytes.empty()) saveDataHandler().SaveBytesArrayToBuffer(bytes, pathToFile);
}

Picture SaveDataHandler_core::LoadTextureFromFile(Text pathToFile) {
  FileOperationResult result{};
  const std::optional<std::string> bytes = LoadBytesArrayFromFile(pathToFile, result);
  return bytes ? TextureFromBytes(*bytes) : Picture();
}

Picture SaveDataHandler_core::TextureFromBytes(std::string_view bytes) {
  std::optional<Bitmap> bitmap = Service<Device>().decodeImage(bytes);
  return bitmap ? Picture{.bitmap = std::make_shared<const Bitmap>(std::move(*bitmap))} : Picture();
}

std::string SaveDataHandler_core::GetFormattedString(const IJsonCustomSerializable* objectToConvert,
                                                     std::string& jsonString) {
  // Cleared first, so a null object leaves both the JSON and the returned text empty.
  jsonString.clear();
  if (!objectToConvert) return {};
  jsonString = QuorvExtensions::FromDictionaryToJson(objectToConvert->toDict());
  return Crypto::ToBase64(Nrbf::WriteString(jsonString));
}

JsonObject SaveDataHandler_core::FromFormattedString(const StoredType& type, Text formatted) {
  // The Base64 step stands outside the try block, so its exception reaches the caller, while a bad
  // record only ends in null.
  const std::string json = formatted.empty() ? "" : JsonOfRecord(BytesOfBase64(formatted));
  if (json.empty()) return nullptr;
  try {
    return type.Construct(QuorvExtensions::FromJsonToDictionary(json));
  } catch (const std::exception&) {
    // The text is cleaned only after the plain reading has failed, so well-formed JSON keeps its
    // special characters.
    return FromCleanedJson(type, json);
  }
}

}  // namespace Quorv::Managers
