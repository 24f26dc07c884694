#include "Platform/Text/Localization.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "Platform/Core/Log.h"
#include "Platform/Storage/Content.h"

Localization::Localization() {
  Load("en", english_);
}

void Localization::Load(std::string_view code, Table& table) {
  for (const auto& file : ContentFiles(std::filesystem::path("texts") / code)) {
    const nlohmann::json document = ReadJsonFile(file);
    for (const auto& [key, text] : document.items()) {
      if (!text.is_string()) throw StartupError(fmt::format("{}: \"{}\" is not a text", file.string(), key));
      table[key] = text;
    }
  }
}

void Localization::SetLanguage(std::string_view code) {
  const auto* found = std::ranges::find(kLanguages, code, &Language::code);
  const Language* language = found == kLanguages.end() ? kLanguages.data() : found;
  if (language == language_) return languageChanged.Emit(*this);
  try {
    Table table;
    if (!language->base.empty()) Load(language->base, table);
    Load(language->code, table);
    current_ = std::move(table);
    language_ = language;
  } catch (const StartupError& fault) {
    return Log::Warning("The language stays {}: {}", language_->code, fault.what());
  }
  languageChanged.Emit(*this);
}

void Localization::SetPointer(Pointer pointer) {
  if (std::exchange(pointer_, pointer) != pointer) languageChanged.Emit(*this);
}

std::string Localization::Text(std::string_view key) {
  if (pointer_ == Pointer::Mouse) {
    const std::string mouseKey = std::string(key) + std::string(kMouseKey);
    if (english_.contains(mouseKey)) return TextOf(mouseKey);
  }
  return TextOf(key);
}

std::string Localization::TextOf(std::string_view key) {
  const Table& table = language_ == kLanguages.data() ? english_ : current_;
  if (const auto found = table.find(key); found != table.end()) return found->second;
  if (missing_.emplace(key).second) Log::Warning("No {} text for \"{}\"", language_->code, key);
  const auto english = english_.find(key);
  return english == english_.end() ? std::string(key) : english->second;
}

std::string Translate(std::string_view key) {
  return Service<Localization>().Text(key);
}
