#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Scene/Service.h"
#include "Platform/Scene/Signal.h"

struct Language {
  std::string_view code;
  std::string_view englishName;
  std::string_view nativeName;
  std::string_view base;  // the language it is an overlay of, if any
};

// In the order of the settings dropdown.
inline constexpr std::array<Language, 12> kLanguages{{
    {"en", "English", "English"},
    {"fr", "French", "Français"},
    {"de", "German", "Deutsch"},
    {"es-ES", "Spanish (Spain)", "Español"},
    {"it", "Italian", "Italiano"},
    {"pt-BR", "Portuguese (Brazil)", "Português (Brasil)"},
    {"en-US", "English (United States)", "English (US)", "en"},
    {"fr-CA", "French (Canada)", "Français (Canada)", "fr"},
    {"ru-RU", "Russian (Russia)", "Русский"},
    {"uk-UA", "Ukrainian (Ukraine)", "Українська"},
    {"ja-JP", "Japanese (Japan)", "日本語"},
    {"zh-CN", "Chinese (Simplified)", "简体中文"},
}};

// The texts of content/texts/<code>/*.json, in English until another language is chosen.
class Localization : public WorldService {
 public:
  // What the player last pointed with. A text that tells him how to point has a twin for the mouse, under
  // its own key followed by kMouseKey; the other is for touch.
  enum class Pointer { Mouse, Touch };
  static constexpr std::string_view kMouseKey = ".Mouse";

  Localization();

  // A change shows at once, as one of language does.
  void SetPointer(Pointer pointer);
  Pointer CurrentPointer() const { return pointer_; }

  // An unknown code loads English.
  void SetLanguage(std::string_view code);
  const Language& Current() const { return *language_; }

  // A key the language lacks gives the English text, else the key, and is logged once.
  std::string Text(std::string_view key);
  // A count and its noun. The text of `key` holds one form for each plural form of the language, apart by
  // "|", and "{0}" stands for the count.
  std::string Count(std::string_view key, int count);
  const std::set<std::string>& MissingKeys() const { return missing_; }

  Signal<Localization&> languageChanged;

 private:
  using Table = std::map<std::string, std::string, std::less<>>;

  static void Load(std::string_view code, Table& table);

  std::string TextOf(std::string_view key);

  const Language* language_ = &kLanguages[0];
  Pointer pointer_ = Pointer::Mouse;
  Table english_;
  Table current_;
  std::set<std::string> missing_;
};

// How many plural forms the language's count texts hold, and which of them goes with `count`: English
// says 1 room and 0 rooms, French 0 salon and 2 salons, Russian 1, 2 and 5 rooms each its own way.
int PluralForms(const Language& language);
int PluralForm(const Language& language, int count);
// The forms of a count's text, which "|" keeps apart.
std::vector<std::string> CountForms(std::string_view text);

// The text of `key` in the current language.
std::string Translate(std::string_view key);
std::string TranslateCount(std::string_view key, int count);
