/*
 * Looks texts up by key in the current language, with English kept loaded as the fallback. While
 * the mouse is in use, a lookup first tries the mouse twin of the key; it then searches the table
 * of the language, and after that the English one. Counted texts go the same way and are split
 * into forms, of which a plural rule picks one. Listeners hear of a new language or pointer
 * through languageChanged.
 */
#include "Platform/Text/Localization.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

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
      // A later file overwrites earlier keys, which lets an overlay be loaded on top of its base.
      table[key] = text;
    }
  }
}

void Localization::SetLanguage(std::string_view code) {
  const auto* found = std::ranges::find(kLanguages, code, &Language::code);
  const Language* language = found == kLanguages.end() ? kLanguages.data() : found;
  if (language == language_) return languageChanged.Emit(*this);
  try {
    // Filled aside and moved in at the end, so a broken file leaves the old language whole. For
    // fr-CA it takes the fr texts first, then the fr-CA ones over them.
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
    // English decides whether a twin exists. A language without it gets the English mouse text,
    // not its own touch text.
    if (english_.contains(mouseKey)) return TextOf(mouseKey);
  }
  return TextOf(key);
}

std::string Localization::TextOf(std::string_view key) {
  const Table& table = language_ == kLanguages.data() ? english_ : current_;
  if (const auto found = table.find(key); found != table.end()) return found->second;
  // The set outlives a change of language, so a key is logged once even if several languages lack
  // it.
  if (missing_.emplace(key).second) Log::Warning("No {} text for \"{}\"", language_->code, key);
  const auto english = english_.find(key);
  return english == english_.end() ? std::string(key) : english->second;
}

namespace {

enum class PluralRule { OnlyOne, OneAlone, ZeroAndOne, EastSlavic };

PluralRule RuleOf(const Language& language) {
  const std::string_view family = language.code.substr(0, 2);
  if (family == "ja" || family == "zh") return PluralRule::OnlyOne;
  if (family == "fr" || family == "pt") return PluralRule::ZeroAndOne;
  if (family == "ru" || family == "uk") return PluralRule::EastSlavic;
  return PluralRule::OneAlone;
}

}  // namespace

std::vector<std::string> CountForms(std::string_view text) {
  std::vector<std::string> forms(1);
  for (const char c : text) {
    if (c == '|') {
      forms.emplace_back();
    } else {
      forms.back().push_back(c);
    }
  }
  return forms;
}

// Must be one more than the highest index PluralForm returns for the same rule, since Count
// compares it with the number of forms found.
int PluralForms(const Language& language) {
  switch (RuleOf(language)) {
    case PluralRule::OnlyOne:
      return 1;
    case PluralRule::EastSlavic:
      return 3;
    default:
      return 2;
  }
}

int PluralForm(const Language& language, int count) {
  const int n = std::abs(count);
  switch (RuleOf(language)) {
    case PluralRule::OnlyOne:
      return 0;
    case PluralRule::OneAlone:
      return n == 1 ? 0 : 1;
    case PluralRule::ZeroAndOne:
      return n <= 1 ? 0 : 1;
    case PluralRule::EastSlavic:
      // 1 and 21 take form 0, 2 to 4 and 22 take form 1, and 0, 5 and 11 to 14 take form 2.
      if (n % 10 == 1 && n % 100 != 11) return 0;
      return n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14) ? 1 : 2;
  }
  return 0;
}

std::string Localization::Count(std::string_view key, int count) {
  const std::vector<std::string> forms = CountForms(Text(key));
  // A text in the English forms, as a missing one is, takes the English form.
  const bool ownForms = std::ssize(forms) == PluralForms(*language_);
  // Russian has three forms; if a key falls back to the English "{0} room|{0} rooms", two are
  // found, and 5 takes form 1 by the English rule. The min covers a text with fewer forms than the
  // rule asks for.
  std::string text = forms.at(
      size_t(std::min<int>(PluralForm(ownForms ? *language_ : kLanguages[0], count), int(forms.size()) - 1)));
  if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(count));
  return text;
}

std::string TranslateCount(std::string_view key, int count) {
  return Service<Localization>().Count(key, count);
}

std::string Translate(std::string_view key) {
  return Service<Localization>().Text(key);
}
