/*
 * Checks saving and loading: objects as records in files or as formatted strings, plain text in
 * several encodings, raw bytes and preferences. Most tests write to one sample path, read it back
 * through another entry point and then compare the collected errors in order. Some failures return
 * null and report an error, while others throw, and the tests pin down which does which.
 */
#include "Platform/Storage/Files.h"
#include "Scripts/Quorv/Managers/PromotionInfo.h"
#include "Scripts/Quorv/Managers/SaveData.h"
#include "Scripts/Quorv/Managers/SaveDataHandler_core.h"
#include "Studio/Samples.h"
#include "Support/WorldTest.h"

using namespace Quorv::Managers;
using namespace Samples;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::StartsWith;
using Save = SaveDataHandler_core;

namespace {

class SaveDataTest : public WorldTest {
 protected:
  // Takes the errors and leaves the list empty, so that a later check sees only what came after.
  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

  const std::string path = Save::GetPathForFile("sample");
};

TEST_F(SaveDataTest, AnEmptyObjectHasItsKnownBytes) {
  const Blank blank;
  Save::SaveSerializableObjectToFile(&blank, path);
  // Saving an empty JSON text is refused with an error, and the file keeps the record written just
  // before.
  Save::SaveJsonToFile("", path);
  EXPECT_THAT(TakeErrors(), ElementsAre("Unknown Error"));
  // The s suffix makes a string of the full length; as a plain literal it would end at its first
  // zero byte.
  EXPECT_EQ(Files::Read(path), "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0\2{}\x0B"s);

  std::string json;
  EXPECT_EQ(Save::GetFormattedString(&blank, json), "AAEAAAD/////AQAAAAAAAAAGAQAAAAJ7fQs=");
  // The second argument receives the plain JSON alongside the returned record text.
  EXPECT_EQ(json, "{}");
}

TEST_F(SaveDataTest, AnObjectComesBackFromAFileAndFromAFormattedString) {
  Box box;
  box.inner = std::make_shared<Box>();
  // A colon within the text, letters beyond ASCII, and below an enum value other than the default:
  // a value lost on the way would show.
  box.inner->label = "herbata: żółta";
  box.inner->hue = Hue::Green;
  std::string json;
  Save::SaveSerializableObjectToFile(&box, path);
  Save::SaveStringToFile(Save::GetFormattedString(&box, json), path + ".txt");
  for (const auto& loaded : {Save::LoadSerializableObjectFromFile<Box>(path),
                             Save::GetSerializableObjectFromFileWithFormatedString<Box>(path + ".txt")}) {
    // Box has no comparison of its own, so the dictionaries stand in for it, nested box included.
    EXPECT_EQ(loaded->toDict().Entries(), box.toDict().Entries());
  }
}

TEST_F(SaveDataTest, AFileThatIsNoRecordIsReadAsText) {
  // Nothing has been written at this path yet. With false as the second argument the result is
  // null and the log gets no deserialisation line.
  EXPECT_FALSE(Save::LoadSerializableObjectFromFile<Box>(path, false));
  EXPECT_EQ(Files::Read(path), "");
  EXPECT_FALSE(Logged("Bład deserializacji danych: "));

  // The text begins with a UTF-8 mark and is no record. Loading first fails, logs that it tries
  // again and then reads it as plain JSON.
  Save::SaveStringToFile("\xEF\xBB\xBF{ \"count\" : 3 }", path);
  EXPECT_EQ(Save::LoadSerializableObjectFromFile<Box>(path)->count, 3);
  EXPECT_TRUE(Logged(" Ponowna próba wczytania tym razem jako zwykły JSON."));

  // The same two characters in two encodings, each recognised by the mark at its start. The s
  // suffix again keeps the zero bytes.
  for (const std::string& marked :
       {"\xFF\xFE\x42\x01\x3C\xD8\x38\xDF"s, "\0\0\xFE\xFF\0\0\x01\x42\0\x01\xF3\x38"s}) {
    Files::Replace(path, marked);
    EXPECT_EQ(Save::LoadStringFromFile(path), "ł🌸");
  }
}

TEST_F(SaveDataTest, OnlyAFailedConstructionIsTriedAgainWithoutSpecialCharacters) {
  const std::string json = R"({"label":"x,y","grid":[]})";
  // A Box is still built when its label cannot be read, so there is no second try and the label
  // stays empty.
  EXPECT_EQ(Save::LoadObjectFromJSONString<Box>(json)->label, "");
  // A Crate cannot be built at first, so the text is tried again without its special characters.
  // The comma is lost on the way, which turns "x,y" into "xy".
  EXPECT_EQ(Save::LoadObjectFromJSONString<Crate>(json)->label, "xy");
  errors.clear();

  // Without a grid the second try fails as well, and the result is null.
  EXPECT_FALSE(Save::LoadObjectFromJSONString<Crate>("{}"));
  Save::SaveJsonToFile("{}", path);
  EXPECT_FALSE(Save::LoadSerializableObjectFromFile<Crate>(path));
  EXPECT_FALSE(Save::GetSerializableObjectFromFormatedString<Crate>("AAEAAAD/////AQAAAAAAAAAGAQAAAAJ7fQs="));
  EXPECT_FALSE(Save::GetSerializableObjectFromFormatedString<Box>("QUJD"));
  // Four calls gave null, but three errors are expected, in the order of the calls.
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Błąd interpretacji JSON: "),
                                        StartsWith("Bład interpretacji zserializowanego JSON: "),
                                        StartsWith("Bład dekodowania zserializowanego JSON. ")));
  // Text outside the Base64 alphabet throws, where text that decodes to something else gave null
  // above.
  EXPECT_ANY_THROW(Save::GetSerializableObjectFromFormatedString<Box>("not Base64!"));
}

TEST_F(SaveDataTest, AFailedWriteReachesTheCallerAndLeavesTheOldFile) {
  const PromotionInfoList list;
  Save::SaveStringToFile("old", path);
  // A folder under the ".new" name gets in the way of the new content, so each write fails before
  // the old file is replaced.
  std::filesystem::create_directory(path + ".new");
  EXPECT_ANY_THROW(Save::SaveJsonToFile("{}", path));
  EXPECT_ANY_THROW(Save::SerializeToFile(&list, path));
  EXPECT_ANY_THROW(Save::SaveStringToFile("new", path));
  EXPECT_EQ(Files::Read(path), "old");
}

TEST_F(SaveDataTest, MissingAndUnreadableFilesGiveNothing) {
  FileOperationResult result{};
  EXPECT_FALSE(Save::LoadSerializedObject<PromotionInfoList>(path));
  // An empty path and a missing file both give nothing, and only `result` tells them apart.
  EXPECT_FALSE(Save::LoadBytesArrayFromFile("", result));
  EXPECT_EQ(result, FileOperationResult::NOT_SPECIFIED_ERROR);
  EXPECT_FALSE(Save::LoadBytesArrayFromFile(path, result));
  EXPECT_EQ(result, FileOperationResult::FILE_NOT_EXISTS);
  Save::SaveJsonToFile("{}", path);
  // The file exists now but holds a JSON record, not a serialised list, so it is reported as
  // unreadable rather than missing.
  EXPECT_FALSE(Save::LoadSerializedObject<PromotionInfoList>(path));
  EXPECT_THAT(TakeErrors(), ElementsAre(path + ": FILE_NOT_EXISTS",
                                        StartsWith("Bład odczytu serializowanego obiektu z pliku. ")));

  const std::vector<float> numbers{0.5f};
  const std::string text = Save::SerializeToString(&numbers);
  EXPECT_EQ(Save::DeserializeFromString<std::vector<float>>(text), numbers);
  // The text was made from numbers. Reading it as another type throws and does not give an empty
  // list.
  EXPECT_ANY_THROW(Save::DeserializeFromString<PromotionInfoList>(text));
}

TEST_F(SaveDataTest, BytesBecomeTextWithAMarkWhereTheyAreNoCharacterAndFilesLieUnderTheDataFolder) {
  // 0xFF can never occur in UTF-8, so it becomes the replacement character, while the two bytes
  // before the space form a proper "é".
  EXPECT_EQ(Save::ConvertByteToString("caf\xC3\xA9 \xFF"), "café \uFFFD");
  EXPECT_FALSE(Save::ConvertByteToString(std::nullopt));
  EXPECT_EQ(Save::GetAppDataPath(), Save::GetPersistentDataPath() + "/");
  EXPECT_TRUE(path.starts_with(Save::GetPersistentDataPath()));
}

TEST_F(SaveDataTest, PreferencesHaveDefaultsAndCanBeWrittenAtOnce) {
  Save::SetInt("kept", 0);
  // A stored 0 is a value and not a gap, so the default of 4 is not used.
  EXPECT_EQ(Save::GetInt("kept", 4), 0);
  Save::SavePlayerPrefs();
  EXPECT_TRUE(Files::Exists(GetWorld().GetFolders().config / "preferences.json"));
  Save::DeleteAll();
  // "kept" had already been written to disk, so the relaunch shows that deleting reached the file
  // too.
  Relaunch();
  EXPECT_EQ(Save::GetInt("kept", 4), 4);
}

TEST_F(SaveDataTest, PreferencesReadBackUntilDeleted) {
  Save::SetFloat("pace", 0.25f);
  Save::SetString("name", "Ume");
  EXPECT_EQ(Save::GetFloat("pace"), 0.25f);
  EXPECT_EQ(Save::GetString("name"), "Ume");
  EXPECT_TRUE(Save::HasKey("name"));
  Save::DeleteKey("name");
  EXPECT_FALSE(Save::HasKey("name"));
  EXPECT_EQ(Save::GetString("name", "nobody"), "nobody");
  EXPECT_FALSE(Save::SaveAllBytesArrayFromBuffer());
}

TEST_F(SaveDataTest, AKeyIsDeletedFromTheFirstMapThatHoldsItOnly) {
  SaveData data;
  // "k" stands in two maps, so deleting it once removes the number and leaves the text, and only
  // the second call makes it disappear. The empty key is refused even though the map holds one.
  data.SavedInt = {{"k", 1}, {"", 0}};
  data.SavedString["k"] = "x";
  data.SavedFloat["f"] = 0.5f;
  EXPECT_FALSE(data.HasKey("") || data.DeleteKey(""));
  EXPECT_TRUE(data.DeleteKey("k"));
  EXPECT_TRUE(data.HasKey("k"));
  EXPECT_EQ(data.SavedString.at("k"), "x");
  EXPECT_TRUE(data.DeleteKey("k") && data.DeleteKey("f"));
  EXPECT_FALSE(data.HasKey("k") || data.HasKey("f") || data.DeleteKey("f"));
}

}  // namespace
