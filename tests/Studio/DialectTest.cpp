/*
 * Pins down a JSON-like text format: how values are written, how text is split into entries, and
 * how entries become values, objects and types again. It departs from JSON in ways the rest relies
 * on, such as bare enum names in brackets, capitalised booleans and quotes that are dropped on
 * reading. Failures come in three kinds, and the tests tell them apart: a log line, a recorded
 * error with an empty result, or an exception.
 */
#include "Studio/Samples.h"
#include "Support/WorldTest.h"

using namespace QuorvExtensions;
using namespace Samples;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Texts = std::vector<std::string>;

namespace {

class DialectTest : public WorldTest {
 protected:
  // Hands over the errors so far and empties the list, so the next check sees just what came
  // after.
  Texts TakeErrors() { return std::exchange(errors, {}); }
};

TEST_F(DialectTest, WritesEachKindOfValueInItsOwnForm) {
  JsonDict dict;
  EXPECT_EQ(FromDictionaryToJson(dict), "{}");
  AddObject(dict, "n", 5);
  AddObject(dict, "s", "a\"b");
  // The quote inside the text is dropped, not escaped: a"b is written as ab.
  EXPECT_EQ(FromDictionaryToJson(dict), R"({"n":5,"s":"ab"})");

  dict = {};
  AddObject(dict, "yes", true);
  AddObject(dict, "hue", Hue::Red);
  AddObject(dict, "byte", uint8_t(200));
  AddObject(dict, "type", StoredType::Of<Box>());
  AddList(dict, "texts", Texts{"x", "y"});
  AddList(dict, "bools", std::vector{true, false});
  AddList(dict, "hues", std::vector{Hue::Red, Hue::Green});
  // The null entry is left out when written, so two objects give a list with one {}.
  AddList(dict, "objects", std::vector<std::shared_ptr<Blank>>{nullptr, std::make_shared<Blank>()});
  AddListOfList(dict, "grid", std::vector<std::vector<float>>{{0.1f, -2}, {}});
  // The key gets the suffix _BA and the value is put between two marker words instead of quotes,
  // which lets the reader recognise it.
  AddByteArrayFormatedString(dict, "d", "QUJD");
  // A single boolean is quoted, while booleans in a list are bare. An enum value keeps its
  // brackets even as a single value.
  EXPECT_EQ(
      FromDictionaryToJson(dict),
      R"({"yes":"True","hue":[Red],"byte":200,"type":"Samples.Box","texts":["x","y"],"bools":[True,False],)"
      R"("hues":[Red,Green],"objects":[{}],"grid":[[0.1,-2],[]],"d_BA":bytearrstartQUJDbytearraystop})");
}

TEST_F(DialectTest, TheWriterRefusesWhatItCannotReadBack) {
  JsonDict dict;
  AddObject(dict, "f", 1.5f);
  // The key is taken, so the first value, 1.5, stays and the refusal is only logged.
  AddObject(dict, "f", 2);
  AddObject(dict, "null", std::optional<int>());
  // A list passed to AddObject is refused; it has to go through AddList.
  AddObject(dict, "list", Texts{"x"});
  AddListOfList(dict, "longs", std::vector<std::vector<int64_t>>{{1}});
  EXPECT_EQ(FromDictionaryToJson(dict), R"({"f":1.5})");
  EXPECT_TRUE(Logged("klucz juz istnieje w słowniku: f") &&
              Logged("próba zapisu elementu, który jest nullem"));
  EXPECT_THAT(TakeErrors(), ElementsAre("parsujesz nieznany typ", testing::StartsWith("parsujesz liste."),
                                        "Nieznany typ = TODO?"));
  // Unlike AddObject, which logs a repeated key or an empty value and goes on, AddList throws for
  // both.
  EXPECT_ANY_THROW(AddList(dict, "f", Texts()));
  EXPECT_ANY_THROW(AddList(dict, "holes", std::vector<std::optional<std::string>>(1)));
}

TEST_F(DialectTest, OnlyTheKindsThatTextCanCarryAreCustomSerializable) {
  // The set is narrower than what the format can write or convert: int64_t, uint8_t and float have
  // conversions elsewhere in these tests and are still refused here. A null type is refused
  // without an exception.
  const std::pair<const StoredType*, bool> kinds[] = {{StoredType::Of<int32_t>(), true},
                                                      {StoredType::Of<std::string>(), true},
                                                      {StoredType::Of<bool>(), true},
                                                      {StoredType::Of<Hue>(), true},
                                                      {StoredType::Of<const StoredType*>(), true},
                                                      {StoredType::Of<Box>(), true},
                                                      {StoredType::Of<int64_t>(), false},
                                                      {StoredType::Of<uint8_t>(), false},
                                                      {StoredType::Of<float>(), false},
                                                      {StoredType::Of<Texts>(), false},
                                                      {nullptr, false}};
  for (const auto& [type, serializable] : kinds)
    EXPECT_EQ(CheckIfTypeIsCustomSerializable(type), serializable) << (type ? type->FullName() : "none");
}

TEST_F(DialectTest, SplitsByBracketDepthWhateverTheQuotes) {
  EXPECT_THAT(FromJsonToStringList("[]"), IsEmpty());
  // One comma separates two empty items, whereas empty brackets hold none.
  EXPECT_THAT(FromJsonToStringList("[,]"), ElementsAre("", ""));
  EXPECT_THAT(FromJsonToStringList("[1,[2,3],{a:4}]"), ElementsAre("1", "[2,3]", "{a:4}"));
  // The brace inside the quoted text opens a level that is not closed again before the end. The
  // comma after it therefore does not split, and the rest of the text becomes part of the value of
  // a.
  EXPECT_THAT(FromJsonToDictionary(R"({"a":"x{y","b":1})").Entries(), ElementsAre(Pair("a", "x{y,b:1")));
  EXPECT_THAT(FromJsonToDictionary(R"({"o":{"a":"x"}})").Entries(), ElementsAre(Pair("o", "{a:x}")));
  // Commas and line breaks between the markers belong to the data, and the suffix _BA is taken off
  // the key again.
  EXPECT_THAT(FromJsonToDictionary("{\"n\":1,\"d_BA\":bytearrstartQU,\nJDbytearraystop}").Entries(),
              ElementsAre(Pair("n", "1"), Pair("d", "QU,\nJD")));
  // In the first text the comma inside the quotes splits the value and leaves a piece without a
  // key; the second repeats a key. Either way the whole dictionary comes back empty with one
  // error, not filled up to the bad entry.
  for (const char* broken : {R"({"a":"x,y","b":1})", R"({"a":1,"a":2})"}) {
    EXPECT_THAT(FromJsonToDictionary(broken).Entries(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre("Exception przy tworzeniu słownika."));
  }
}

TEST_F(DialectTest, CleansText) {
  EXPECT_EQ(GetShortJSON(R"({ "a" : "x y" })"), R"({"a":"x y"})");
  // An escaped quote does not end the text, so the space after it stays. The last quote has no
  // partner, so the space behind it counts as outside and is removed.
  EXPECT_EQ(GetShortJSON(R"( "a\" b" c " d)"), R"("a\" b"c"d)");
  // A comma inside a text makes the method drop that comma and the quotes. Without one, the input
  // is returned unchanged, quotes included.
  EXPECT_EQ(GetRemoveSpecialCharactersFromJSON(R"({"a":"x,y"})"), "{a:xy}");
  EXPECT_EQ(GetRemoveSpecialCharactersFromJSON(R"({"a":"xy"})"), R"({"a":"xy"})");
}

TEST_F(DialectTest, ConvertsValues) {
  // Just the capitalised form written by this format is read as true.
  EXPECT_FALSE(fromString2Object<bool>("true"));
  EXPECT_EQ(fromString2Object<int64_t>("-9000000000"), -9000000000);
  for (const char* green : {"[Green]", "Green", "1"}) EXPECT_EQ(fromString2Object<Hue>(green), Hue::Green);
  // A bad float gives 0 and a log line, while a bad enum name, an integer out of range or trailing
  // letters throw.
  EXPECT_EQ(fromString2Object<float>("abc"), 0);
  EXPECT_TRUE(Logged("Problem z parsowanie floata"));
  EXPECT_ANY_THROW(fromString2Object<Hue>("Blue"));
  EXPECT_ANY_THROW(fromString2Object<uint8_t>("256"));
  EXPECT_ANY_THROW(fromString2Object<int>("5x"));

  const JsonDict dict = FromJsonToDictionary(R"({"n":7,"list":[1,2]})");
  EXPECT_EQ(initObject<int>(&dict, "absent"), 0);
  EXPECT_THAT(initList<int>(&dict, "list"), ElementsAre(1, 2));
  // An absent key gives the default for a single value but throws for a list.
  EXPECT_ANY_THROW(initList<int>(&dict, "absent"));
  // The key exists and holds 7, yet the result is 0 with an error, because uint8_t is not among
  // the types this method reads.
  EXPECT_EQ(initObject<uint8_t>(&dict, "n"), 0);
  EXPECT_THAT(initList<int>(nullptr, "list"), IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre("Parsujesz nieznany typ!", "Null param"));
}

TEST_F(DialectTest, TextBuildsOnlyRegisteredTypesOfTheDeclaredFamily) {
  // Derived from Box but not registered, so its name in a text must not lead to an object of this
  // type.
  struct Unregistered : Box {
    using Box::Box;
  };
  StoredType::Register<Crate>();
  StoredType::Register<Blank>();
  const auto read = [](const StoredType* type) {
    return fromString2Object<Box>("{classKey:" + type->FullName() + ",grid:[[1.5]]}");
  };
  EXPECT_THAT(dynamic_cast<Crate&>(*read(StoredType::Of<Crate>())).grid, ElementsAre(ElementsAre(1.5f)));
  EXPECT_FALSE(std::dynamic_pointer_cast<Unregistered>(read(StoredType::Of<Unregistered>())));
  // Registration alone is not enough: Blank is known but is not a Box.
  EXPECT_ANY_THROW(read(StoredType::Of<Blank>()));

  const JsonDict dict = FromJsonToDictionary("{one:Samples.Crate,two:[Samples.Crate,Samples.Blank]}");
  EXPECT_EQ(initType<Box>(&dict, "one"), StoredType::Of<Crate>());
  EXPECT_EQ(initTypeList<IJsonCustomSerializable>(&dict, "two").size(), 2u);
  // One entry outside the family empties the whole list, though Crate would fit; the wider
  // interface above accepts both.
  EXPECT_THAT(initTypeList<Box>(&dict, "two"), IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre("Nieporawny typ! Oczekiwany typ: Samples.Box"));
}

TEST_F(DialectTest, NestingIsBounded) {
  std::string text = "{}";
  // The starting braces count as the first level, so the loop ends with exactly kDeepestNesting
  // levels. That text is still read, and one more level throws.
  for (int depth = 1; depth < kDeepestNesting; ++depth) text = "{inner:" + text + "}";
  EXPECT_ANY_THROW(fromString2Object<Box>("{inner:" + text + "}"));
  EXPECT_TRUE(fromString2Object<Box>(text));
}

TEST_F(DialectTest, CopiesAreDeepOnlyForTypesThatCopyThemselves) {
  const std::vector<std::shared_ptr<Box>> boxes{std::make_shared<Box>(), nullptr};
  const std::vector numbers{1, 2};
  // The copy holds a different Box at the same place, and the null entry stays null.
  EXPECT_THAT(*GetNotNullCopyOfReadOnlyCollectionOfCustomObjects(0, &boxes),
              ElementsAre(testing::AllOf(testing::NotNull(), testing::Ne(boxes[0])), nullptr));
  EXPECT_EQ(*GetNotNullShallowCopyOfReanOnlyCollectionOfSimpleObject(0, &numbers), numbers);
  // The null inner list is dropped and the empty one is kept, so one remains.
  EXPECT_EQ(AsReadOnlyListOfList<int>({nullptr, std::make_shared<std::vector<int>>()})->size(), 1u);
  EXPECT_THAT(errors, IsEmpty());

  // Using the helper for the other kind is reported as an error. The shallow one still returns the
  // same pointers, while the deep one returns nothing for plain numbers.
  EXPECT_EQ(GetNotNullShallowCopyOfListOfSimpleObjects(&boxes), boxes);
  EXPECT_THAT(GetNotNullCopyOfListOfCustomObjects(&numbers), IsEmpty());
  EXPECT_EQ(TakeErrors().size(), 4u);
}

}  // namespace
