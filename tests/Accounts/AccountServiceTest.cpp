#include <gmock/gmock.h>

#include "Check/Sandbox.h"
#include "Platform/Core/Crypto.h"
#include "Platform/Storage/Files.h"
#include "Server/Accounts/AccountService.h"

using namespace testing;
using namespace AccountProtocol;
using nlohmann::json;

namespace {

constexpr char kSalt[] = "c2FsdA==";

class AccountServiceTest : public Test {
 protected:
  HttpReply Post(const std::string& path, const HttpFields& form) {
    return service.Answer("POST", path, HttpRequest::PostForm("", form).body);
  }

  HttpReply Create(const std::string& name, const std::string& email, const std::string& key = "KEY") {
    return Post("/api/profil/", {{"apikey", key},
                                 {"name", Crypto::ToBase64(name)},
                                 {"email", email},
                                 {"country", "FR"},
                                 {"avatar", "0"},
                                 {"salt", kSalt},
                                 {"hash", PasswordHash("old", kSalt)}});
  }

  std::string SignUp(const std::string& name) {
    return json::parse(Create(name, name + "@example.org").body).at("token");
  }

  // Empty when refused.
  std::string LogIn(const std::string& password) {
    const HttpReply reply =
        Post("/api/login/", {{"email", "ann@example.org"}, {"hash", PasswordHash(password, kSalt)}});
    return reply.body.empty() ? "" : json::parse(reply.body).get<std::string>();
  }

  std::string Reset() {
    Post("/api/password/reset/", {{"email", "ann@example.org"}});
    return mails.back().body.substr(mails.back().body.find(": ") + 2, 14);
  }

  HttpReply Get(const std::string& path) { return service.Answer("GET", path, ""); }

  TemporaryFolder folder;
  std::vector<MailMessage> mails;
  std::int64_t now = 1'000'000;
  AccountService service{{folder.Path() / "accounts", "KEY",
                          [this](const MailMessage& mail) { return mails.push_back(mail), true; },
                          [this] { return now; }}};
};

TEST_F(AccountServiceTest, RefusesDuplicatesBadNamesAndStrangers) {
  const std::string ann = SignUp("ann");
  SignUp("bo");
  const std::pair<HttpReply, Refusal> kCases[] = {
      {Create("ann", "other@example.org"), kNameTaken},
      {Create("other", "ANN@example.org"), kEmailTaken},
      {Create("other", "other@example.org", "key"), kWrongKey},
      {Create("two\nlines", "other@example.org"), kBadName},
      {Create(std::string(25, 'a'), "other@example.org"), kBadName},
      {Create("other", "a@example.org,b@example.org"), kBadRequest},
      {service.Answer("PUT", "/api/profil/" + ann, R"({"name":"Ym9="})"),
       kNameTaken},  // another spelling of "bo"
      {service.Answer("PUT", "/api/profil/" + ann, R"({"avatar":[1]})"), kBadRequest},
      {service.Answer("PUT", "/api/friends/" + ann, R"({"friend":"' OR 1 --"})"), kNoSuchProfile},
      {service.Answer("PUT", "/api/friends/" + ann, R"({"friend":"YW5u"})"), kOwnName},
      {Post("/api/profil/delete/" + ann, {{"hash", "guess"}}), kWrongPassword},
      {Get("/api/profil/%"), kBadRequest},
      {Get("/api/profil/guess"), kUnknownToken},
      {Get("/api/users/guess/Varnelo/30"), kUnknownToken},
      {Post("/world/top/", {{"apikey", ""}}), kWrongKey},
      {Get("/accounts"), kNotFound},
  };
  for (const auto& [reply, refusal] : kCases)
    EXPECT_TRUE(refusal.Matches(reply)) << refusal.message << ": " << reply.body;
}

TEST_F(AccountServiceTest, GivesAwayNoSecretInRepliesOrOnDisk) {
  const std::string ann = SignUp("ann");
  const std::string bo = SignUp("bo");
  Post("/api/game/" + bo, {{"name", kGame}, {"login", ""}, {"score", "0"}});
  service.Answer("PUT", "/api/friends/" + ann, R"({"friend":"Ym8="})");
  EXPECT_THAT(Get("/api/profil/" + ann).body,
              AllOf(HasSubstr("ann@"), Not(ContainsRegex("salt|hash|proof"))));
  for (const HttpReply& list :
       {Get("/api/friends/" + ann + "/Varnelo"), Get("/api/users/" + ann + "/Varnelo/30"),
        Post("/api/lb/" + ann, {{"country", "FR"}, {"nb", "10"}, {"game", kGame}})}) {
    EXPECT_THAT(list.body, AllOf(HasSubstr("Ym8="), Not(ContainsRegex("@|salt|hash|proof"))));
  }
  const std::string file = *Files::Read(folder.Path() / "accounts");
  EXPECT_EQ(file.find(ann), file.npos);
  EXPECT_EQ(file.find(PasswordHash("old", kSalt)), file.npos);
  EXPECT_THAT(Get("/api/login/nobody@example.org").body,
              AllOf(SizeIs(90), Get("/api/login/nobody@example.org").body));

  now += 31 * 60;
  EXPECT_THAT(json::parse(Get("/api/users/" + ann + "/Varnelo/30").body), SizeIs(1));
  Post("/api/profil/delete/" + bo, {{"hash", PasswordHash("old", kSalt)}});
  EXPECT_EQ(Get("/api/friends/" + ann + "/Varnelo").body, "[]");
}

TEST_F(AccountServiceTest, ATemporaryPasswordLastsAnHourAndReplacesTheOldOneOnlyWhenUsed) {
  const std::string first = SignUp("ann");
  const std::string late = Reset();
  now += 3600;
  EXPECT_EQ(LogIn(late), "");

  const std::string temporary = Reset();
  EXPECT_NE(LogIn("old"), "");
  now += 3599;
  const std::string second = LogIn(temporary);
  EXPECT_TRUE(Get("/api/profil/" + second).Succeeded());
  EXPECT_FALSE(Get("/api/profil/" + first).Succeeded());
  EXPECT_EQ(LogIn("old"), "");

  Get("/api/logout/" + second);
  EXPECT_FALSE(Get("/api/profil/" + second).Succeeded());
  EXPECT_TRUE(Post("/api/password/reset/", {{"email", "nobody@example.org"}}).Succeeded());
  EXPECT_THAT(mails, SizeIs(2));
}

TEST_F(AccountServiceTest, ANewPasswordEndsTheOldOneAndTheOtherLogins) {
  const std::string here = SignUp("ann");
  const std::string elsewhere = LogIn("old");
  const json change{{"hash", PasswordHash("new", kSalt)}};
  EXPECT_TRUE(service.Answer("PUT", "/api/password/" + here, change.dump()).Succeeded());
  EXPECT_EQ(LogIn("old"), "");
  EXPECT_NE(LogIn("new"), "");
  EXPECT_TRUE(Get("/api/profil/" + here).Succeeded());
  EXPECT_TRUE(kUnknownToken.Matches(Get("/api/profil/" + elsewhere)));
}

TEST_F(AccountServiceTest, AScoreNeedsAGameRecordAndOrdersTheRanking) {
  const std::string ann = SignUp("ann");
  const std::string bo = SignUp("bo");
  const std::string score = json{{"name", kGame}, {"score", "12"}}.dump();
  EXPECT_TRUE(kNotFound.Matches(service.Answer("PUT", "/api/game/" + bo, score)));
  for (const std::string& token : {ann, bo})
    Post("/api/game/" + token, {{"name", kGame}, {"login", ""}, {"score", "0"}});
  EXPECT_TRUE(service.Answer("PUT", "/api/game/" + bo, score).Succeeded());
  EXPECT_THAT(Post("/api/lb/" + ann, {{"country", "FR"}, {"nb", "10"}, {"game", kGame}}).body,
              ContainsRegex("Ym8=.*YW5u"));
}

}  // namespace
