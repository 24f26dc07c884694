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
      EXPECT_TRUE(texts.emplace(key, text).second) << key << " is in two files of " << code;
    }
  }
  return texts;
}

std::multiset<std::string> Placeholders(const std::string& text) {
  static const std::regex kPlaceholder(R"(\{[^}]*\})");
  return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), std::sregex_token_iterator()};
}

bool TagsAreBalanced(std::string text) {
  static const std::regex kInnermostPair(R"(<(b|i|color)(=#\w+)?>[^<>]*</\1>)");
  while (std::regex_search(text, kInnermostPair)) text = std::regex_replace(text, kInnermostPair, "");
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
        continue;
      }
      EXPECT_EQ(Placeholders(text), Placeholders(original->second)) << key;
      EXPECT_TRUE(TagsAreBalanced(text)) << key;
    }
  }
}

TEST(Translations, EveryTextOnHowToPointHasATwinForTheMouse) {
  Sandbox game;
  static const std::regex kTouchWords(R"(\b(tap|pinch|swipe)\w*)", std::regex::icase);
  const std::string mouse(Localization::kMouseKey);
  const Texts english = ShippedTexts("en");
  for (const auto& [key, text] : english) {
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
      if (english.contains(key + mouse))
        EXPECT_TRUE(texts.contains(key + mouse)) << language.code << " " << key;
    }
  }
}

}  // namespace
