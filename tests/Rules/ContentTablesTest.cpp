/*
 * Checks that a fault in the shipped tables stops the launch with a message naming the file and
 * the place. Each case changes one piece of text in a copy of the tables, builds the match content
 * from it and looks for the file name and the expected words in the error.
 */
#include <gmock/gmock.h>

#include "Check/Sandbox.h"
#include "Platform/Storage/Content.h"
#include "Platform/Storage/Files.h"
#include "Scenes/Match/Content/MatchContent.h"

namespace {

// What the launch says once `from` has become `to` in one of the shipped tables.
std::string ErrorAfterEditing(const std::string& file, const std::string& from, const std::string& to) {
  // The edit is made on a copy, so the shipped tables stay as they are.
  const TemporaryFolder home;
  Folders folders = Folders::Under(home.Path());
  std::filesystem::copy(folders.content / "tables", home.Path() / "tables");
  folders.content = home.Path();

  const std::filesystem::path table = home.Path() / "tables" / file;
  std::string text = Files::Read(table).value();
  // Only the first match is changed. If the text is not found, replace throws out_of_range, so an
  // outdated case cannot pass unnoticed.
  Files::Replace(table, text.replace(text.find(from), from.size(), to));
  const World world(folders, 1);
  try {
    MatchContent();
  } catch (const StartupError& error) {
    return error.what();
  }
  return "";
}

TEST(ContentTablesTest, AFaultNamesItsFileAndEntry) {
  struct Case {
    const char *file, *from, *to, *says;
  };
  const Case cases[] = {
      {"road.json", R"("encounter")", R"("castle")", R"(entry 4 of "stations": unknown kind "castle")"},
      {"road.json", R"("farm")", R"("inn")", R"(entry 6 of "stations": the inns stand at 0, 14)"},
      {"road.json", R"("mer")", R"("farm")", R"(needs 7 stations of kind "mer")"},
      {"road.json", R"("id": 7, "kind": "temple")", R"("id": 7, "kind": "mer")",
       R"(day 1 needs a station of kind "temple")"},
      {"road.json", R"("id": 48, "kind": "farm")", R"("id": 48, "kind": "shop")",
       R"(day 4 needs a station of kind "farm")"},
      {"road.json", "]", "", ""},
      {"cards.json", R"("price": 1)", R"("price": "1")", R"(entry 1 of "meals": "price" must be)"},
      {"cards.json", "[201]", "[101]", R"(entry 1 of "souvenirs": id 101 is taken by "Rice Balls")"},
      {"cards.json", "Tea Caddy", "Hot Pot", "its name is used in another pile"},
      {"cards.json", "[101, 102]", "[101]", R"("meals" has 27 cards)"},
      {"cards.json", R"("kind": "Repas")", R"("kind": "Echoppe")", "one card for Echoppe"},
      {"travellers.json", "Ostrane", "Pellardin", R"(entry 2 of "travellers": Pellardin is listed twice)"},
      {"travellers.json", R"("coins")", R"("cons")", R"("coins" is missing)"},
  };
  // An edit that raises no error gives an empty string, which fails on the file name even where no
  // further words are expected. Entries count from 1: the encounter at id 3 is entry 4.
  for (const Case& c : cases) {
    EXPECT_THAT(ErrorAfterEditing(c.file, c.from, c.to),
                AllOf(::testing::HasSubstr(c.file), ::testing::HasSubstr(c.says)));
  }
}

}  // namespace
