/*
 * Defines the records exchanged with the account service. A record derives from JsonRecord with
 * itself as the argument, which gives it reading and writing, and its Members method pairs JSON
 * names with fields. The same list serves both directions, so a field left out of it is neither
 * read nor written. A new record also needs its instantiation in the .cpp file.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What travels between the game and the account service. Each record lists its members for the JSON mapper.
template <class Record>
struct JsonRecord {
  // Absent and null members keep their defaults and unknown ones are ignored. Null when the text is no JSON
  // object, or a member has the wrong type.
  static std::optional<Record> CreateFromJSON(std::string_view jsonString);
  // Reads a bare JSON array as the record's one member.
  static std::optional<Record> CreateFromArray(std::string_view member, std::string_view array);

  // Writes each listed member, defaults included: a fresh TokenClass gives {"token":""}.
  std::string ToJSON() const;
};

// ToJSON writes the password, salt and hash along with the rest, if only as empty texts.
struct MyPlayerClass : JsonRecord<MyPlayerClass> {
  // Each call returns the mapper, which allows the chaining. The order here is the order in the
  // written JSON.
  void Members(auto&& map) {
    map("_id", _id)("name", name)("email", email)("password", password)("country", country);
    map("avatar", avatar)("salt", salt)("hash", hash)("loginDate", loginDate);
  }

  std::string _id;
  std::string name;  // in Base64, as all display names are
  std::string email;
  std::string password;
  std::string country;
  int avatar = 0;
  std::string salt;
  std::string hash;
  std::string loginDate;
};

// CreateFromArray can read a bare array of players under the name "playerNames". A misspelt name
// would give an empty list and no error, as unknown members are ignored.
struct PlayersConnected : JsonRecord<PlayersConnected> {
  void Members(auto&& map) { map("playerNames", playerNames); }

  std::vector<MyPlayerClass> playerNames;
};

struct TokenClass : JsonRecord<TokenClass> {
  void Members(auto&& map) { map("token", token); }

  std::string token;
};

struct PlayerGame : JsonRecord<PlayerGame> {
  void Members(auto&& map) {
    // The field version travels under the name "__v".
    map("_id", _id)("userid", userid)("name", name)("login", login)("score", score)("__v", version);
  }

  std::string _id;
  std::string userid;
  std::string name;
  std::string login;
  // Must arrive as a JSON number: the text "120" fails the whole record, while 120.9 is cut to
  // 120.
  int score = 0;
  int version = 0;
};

struct Games : JsonRecord<Games> {
  void Members(auto&& map) { map("games", games); }

  std::vector<PlayerGame> games;
};

struct SendScoreClass : JsonRecord<SendScoreClass> {
  void Members(auto&& map) { map("name", name)("score", score); }

  std::string name;
  int score = 0;
};

struct PlayerDevice : JsonRecord<PlayerDevice> {
  void Members(auto&& map) {
    map("_id", _id)("userid", userid)("deviceid", deviceid)("os", os)("osversion", osversion);
  }

  std::string _id;
  std::string userid;
  std::string deviceid;
  std::string os;
  std::string osversion;
};

struct PlayerDevices : JsonRecord<PlayerDevices> {
  void Members(auto&& map) { map("devices", devices); }

  std::vector<PlayerDevice> devices;
};

struct FriendObjectClass : JsonRecord<FriendObjectClass> {
  // The JSON name "friend" is a keyword in C++, so the field has another name.
  void Members(auto&& map) { map("friend", friendName)("game", game); }

  std::string friendName;
  std::string game;
};

struct FriendVarneloClass : JsonRecord<FriendVarneloClass> {
  void Members(auto&& map) { map("_id", _id)("avatar", avatar)("country", country)("name", name); }

  std::string _id;
  int avatar = 0;
  std::string country;
  std::string name;
};

struct FriendlistClass : JsonRecord<FriendlistClass> {
  void Members(auto&& map) { map("list", list); }

  std::vector<FriendVarneloClass> list;
};

struct UserIdClass : JsonRecord<UserIdClass> {
  void Members(auto&& map) { map("_id", _id)("name", name)("country", country)("avatar", avatar); }

  std::string _id;
  std::string name;
  std::string country;
  int avatar = 0;
};

struct PlayerLeaderboardClass : JsonRecord<PlayerLeaderboardClass> {
  void Members(auto&& map) { map("_id", _id)("userid", userid)("score", score); }

  std::string _id;
  // An object here, but a plain text in PlayerGame and PlayerDevice. A reply with a text in this
  // place fails the whole record.
  UserIdClass userid;
  // A text, unlike the int of MyRankingClass; the reader also accepts a number and keeps its
  // digits.
  std::string score;
};

struct PlayersListLeaderboardClass : JsonRecord<PlayersListLeaderboardClass> {
  void Members(auto&& map) { map("list", list); }

  std::vector<PlayerLeaderboardClass> list;
};

struct MyRankingClass : JsonRecord<MyRankingClass> {
  void Members(auto&& map) { map("rank", rank)("name", name)("country", country)("score", score); }

  // Stays 0 when the reply gives no rank.
  int rank = 0;
  std::string name;
  std::string country;
  int score = 0;
};

struct MyLeaderboardClass : JsonRecord<MyLeaderboardClass> {
  void Members(auto&& map) { map("name", name)("ranking", ranking); }

  std::string name;
  std::vector<MyRankingClass> ranking;
};

struct CountryClass : JsonRecord<CountryClass> {
  // JSON names are case-sensitive: a member called "name" would be ignored and leave Name empty.
  void Members(auto&& map) { map("Name", Name)("Code", Code); }

  std::string Name;
  std::string Code;  // ISO 3166-1 alpha-2
};

struct WorldClass : JsonRecord<WorldClass> {
  void Members(auto&& map) { map("country", country); }

  // The list of countries, in spite of the singular, which is the name in the JSON.
  std::vector<CountryClass> country;
};
