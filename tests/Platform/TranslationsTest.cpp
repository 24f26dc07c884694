/*
 * Checks the texts that ship with the game against the English ones: the same keys, placeholders,
 * balanced tags, and a plural form for each kind of count. ShippedTexts gathers a language's files
 * into one map, and Placeholders and TagsAreBalanced judge single texts. A language with a base is
 * an overlay that may leave keys out, while one without must be complete. The last test goes
 * through the running Localization service instead and compares finished sentences.
 */
#include <gmock/gmock.h>

#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "Check/Sandbox.h"
#include "Platform/Storage/Content.h"
#include "Platform/Text/Localization.h"

namespace {

using Texts = std::map<std::string, std::string>;

Texts ShippedTexts(std::string_view code) {
  Texts texts;
  for (const auto& file : ContentFiles(std::filesystem::path("texts") / code)) {
    for (const auto& [key, text] : ReadJsonFile(file).get<Texts>()) {
      // emplace keeps the first text when a key comes twice, so without this check the second
      // would vanish unnoticed.
      EXPECT_TRUE(texts.emplace(key, text).second) << key << " is in two files of " << code;
    }
  }
  return texts;
}

// A multiset ignores order but not number: "{0} of {1}" matches "{1}: {0}", while using {0} twice
// does not.
std::multiset<std::string> Placeholders(const std::string& text) {
  static const std::regex kPlaceholder(R"(\{[^}]*\})");
  return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), std::sregex_token_iterator()};
}

bool TagsAreBalanced(std::string text) {
  // The content may hold no angle bracket, so only a pair with no tag inside it matches, and \1
  // demands the same tag name at the end.
  static const std::regex kInnermostPair(R"(<(b|i|color)(=#\w+)?>[^<>]*</\1>)");
  while (std::regex_search(text, kInnermostPair)) text = std::regex_replace(text, kInnermostPair, "");
  // Pairs are peeled from the inside out: <b><i>x</i></b> becomes <b></b> and then nothing.
  // Crossed tags such as <b><i>x</b></i> never match, so their brackets remain and the text fails.
  return text.find_first_of("<>") == std::string::npos;
}

TEST(Translations, EveryLanguageMatchesTheEnglishTexts) {
  Sandbox game;
  const Texts english = ShippedTexts("en");
  ASSERT_FALSE(english.empty());

  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.code);
    const Texts texts = ShippedTexts(language.code);
    if (language.base.empty()) {
      for (const auto& [key, text] : english) EXPECT_TRUE(texts.contains(key)) << key << " is missing";
    }
    for (const auto& [key, text] : texts) {
      const auto original = english.find(key);
      if (original == english.end()) {
        ADD_FAILURE() << key << " is not an English key";
        // Without an English text there is nothing to compare with, and original must not be
        // dereferenced.
        continue;
      }
      const std::vector<std::string> forms = CountForms(text);
      const std::vector<std::string> englishForms = CountForms(original->second);
      // The number of forms is checked only where English itself varies with the count.
      if (englishForms.size() > 1) {
        EXPECT_EQ(std::ssize(forms), PluralForms(language)) << key << " has a form for each count";
      }
      for (const std::string& form : forms) {
        // Every form is held against the first English one, so a singular that spells out its
        // number and drops the placeholder fails.
        EXPECT_EQ(Placeholders(form), Placeholders(englishForms.front())) << key;
      }
      EXPECT_TRUE(TagsAreBalanced(text)) << key;
    }
  }
}

TEST(Translations, EveryTextOnHowToPointHasATwinForTheMouse) {
  Sandbox game;
  // Matches from the start of a word and takes in its endings, so "Tapping" counts and "stap" does
  // not.
  static const std::regex kTouchWords(R"(\b(tap|pinch|swipe)\w*)", std::regex::icase);
  const std::string mouse(Localization::kMouseKey);
  const Texts english = ShippedTexts("en");
  for (const auto& [key, text] : english) {
    // The check runs both ways: a mouse text needs its plain key and may not speak of touch, and a
    // plain text that does needs a mouse text.
    if (key.ends_with(mouse)) {
      EXPECT_TRUE(english.contains(key.substr(0, key.size() - mouse.size())))
          << key << " is a twin of nothing";
      EXPECT_FALSE(std::regex_search(text, kTouchWords)) << key;
    } else if (std::regex_search(text, kTouchWords)) {
      EXPECT_TRUE(english.contains(key + mouse)) << key << " has no twin";
    }
  }
  // An overlay that rewords a text rewords its twin too.
  for (const Language& language : kLanguages) {
    if (language.base.empty()) continue;
    const Texts texts = ShippedTexts(language.code);
    for (const auto& [key, text] : texts) {
      // Otherwise the overlay's new wording would stand beside a twin inherited from its base.
      if (english.contains(key + mouse))
        EXPECT_TRUE(texts.contains(key + mouse)) << language.code << " " << key;
    }
  }
}

TEST(Translations, ACountTakesTheFormOfItsNumberInEachLanguage) {
  Sandbox game;
  // The counts sit where the rules change. French takes the singular for 0, unlike English and
  // German. In Russian 21 goes with 1 and 22 with 2, but 11, 12 and 111 take the form of 5, so the
  // last digit alone does not decide.
  const std::pair<std::string_view, std::vector<std::pair<int, std::string>>> cases[] = {
      {"en", {{0, "0 open rooms"}, {1, "1 open room"}, {2, "2 open rooms"}}},
      {"en-US", {{1, "1 open room"}, {11, "11 open rooms"}}},
      {"fr", {{0, "0 salon ouvert"}, {1, "1 salon ouvert"}, {2, "2 salons ouverts"}}},
      {"fr-CA", {{0, "0 salon ouvert"}, {3, "3 salons ouverts"}}},
      {"pt-BR", {{0, "0 sala aberta"}, {2, "2 salas abertas"}}},
      {"de", {{0, "0 offene Räume"}, {1, "1 offener Raum"}}},
      {"ru-RU",
       {{1, "1 открытая комната"},
        {2, "2 открытые комнаты"},
        {5, "5 открытых комнат"},
        {0, "0 открытых комнат"},
        {11, "11 открытых комнат"},
        {12, "12 открытых комнат"},
        {21, "21 открытая комната"},
        {22, "22 открытые комнаты"},
        {111, "111 открытых комнат"}}},
      {"uk-UA", {{1, "1 відкрита кімната"}, {3, "3 відкриті кімнати"}, {14, "14 відкритих кімнат"}}},
      {"ja-JP", {{1, "1部屋が募集中"}, {2, "2部屋が募集中"}}},
      {"zh-CN", {{0, "0个开放房间"}, {7, "7个开放房间"}}},
  };
  for (const auto& [code, counts] : cases) {
    Service<Localization>().SetLanguage(code);
    for (const auto& [count, text] : counts) {
      EXPECT_EQ(TranslateCount("TextKeys.MenuScene.RoomsAvailable", count), text) << code << " " << count;
    }
  }
  Service<Localization>().SetLanguage("ru-RU");
  EXPECT_EQ(TranslateCount("TextKeys.Online.PlayersConnected", 3), "3 игрока в сети.");
  EXPECT_EQ(TranslateCount("TextKeys.Nowhere", 2), "TextKeys.Nowhere")
      << "a missing text is shown as its key";
}

}  // namespace
