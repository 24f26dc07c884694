/*
 * Holds the steps shared by the platform save handlers: initialising on demand, turning JSON text
 * into an object with one retry, and strict Base64 decoding.
 */
#include "Scripts/Quorv/Managers/DefaultSaveDataHandlerBase_core.h"

#include "Platform/Core/Crypto.h"
#include "Platform/Core/Log.h"
#include "Scripts/Quorv/Managers/QuorvExtensions/Text.h"

namespace Quorv::Managers {

bool DefaultSaveDataHandlerBase_core::initIfNeeded() {
  // The result of Initialize is ignored, so an implementation must set the flag itself. While the
  // flag stays false, each call tries again.
  if (!initialized) Initialize();
  return initialized;
}

JsonObject DefaultSaveDataHandlerBase_core::LoadObjectFromJSONString(const StoredType& type,
                                                                     const std::string& json,
                                                                     bool removeSpecialCharacters,
                                                                     bool logsFailure) {
  if (json.empty()) return nullptr;
  std::string text = QuorvExtensions::GetShortJSON(json);
  if (removeSpecialCharacters) text = QuorvExtensions::GetRemoveSpecialCharactersFromJSON(text);
  try {
    return type.Construct(QuorvExtensions::FromJsonToDictionary(text));
  } catch (const std::exception& failure) {
    // The second pass has the flag set, so it cannot recurse again: a text that fails twice is
    // parsed twice, logged at most once, and gives null. Errors thrown while constructing the
    // object also lead here.
    if (!removeSpecialCharacters) return LoadObjectFromJSONString(type, text, true, logsFailure);
    if (logsFailure) Log::Error("Błąd interpretacji JSON: {}", failure.what());
    return nullptr;
  }
}

std::string BytesOfBase64(const std::string& text) {
  if (std::optional<std::string> bytes = Crypto::FromBase64(text)) return std::move(*bytes);
  throw std::invalid_argument("the text is not Base64");
}

}  // namespace Quorv::Managers
