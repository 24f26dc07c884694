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

}  // namespace
