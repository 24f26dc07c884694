/*
 * Sends the account service's HTTP requests and turns each reply into a RequestOutcome. The
 * requests pass through Exchange, which fills the outcome and marks failures; the routine that
 * built the request may then refine the result, and the Get, Put and Post wrappers add a log line
 * or one more check. What result holds on success depends on the routine: the raw body, an
 * unquoted string or kSuccess. After kSuccess the reply's text is still in body. An outcome means
 * something only once its routine has been awaited.
 */
#include <fmt/chrono.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Platform/Core/Log.h"
#include "Platform/Net/AccountProtocol.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Storage/ProtectedStore.h"
#include "Platform/Text/PlainText.h"
#include "Scripts/_DatabaseRelated/AccountTrouble.h"
#include "Scripts/_DatabaseRelated/DatabaseServerAPI.h"

namespace {

// URL handling resolves dot segments as steps in the path, and an empty segment adds no name at
// all, so either could lead a request to another resource.
bool IsSegment(std::string_view text) {
  return !text.empty() && text != "." && text != "..";
}

HttpRequest AsJson(HttpRequest request) {
  request.headers.emplace_back("Content-Type", "application/json");
  return request;
}

// Quotes go first, since they would shield the spaces inside them from trimming: a body of " abc "
// with its quotes becomes abc. Quotes in the middle of the text go as well.
std::string Unquoted(std::string text) {
  std::erase(text, '"');
  return std::string(PlainText::Trimmed(text));
}

// Swaps the body that Exchange left in result for kSuccess. A failed outcome keeps its result, so
// a routine can end with this call without testing first.
void Succeed(RequestOutcome& outcome) {
  if (!outcome.Failed()) outcome.result = RequestOutcome::kSuccess;
}

std::string CodeOf(const WorldClass& world, const std::string& countryName) {
  const auto found = std::ranges::find(world.country, countryName, &CountryClass::Name);
  return found == world.country.end() ? "" : found->Code;
}

}  // namespace

// One bad segment empties the whole address, so a missing token can't shorten the path to that of
// the parent resource. Resource r/game with segment abc gives r/game/abc, and so does r/game/ with
// its slash.
std::string DatabaseServerAPI::Address(std::string resource,
                                       std::initializer_list<std::string_view> segments) {
  for (const std::string_view segment : segments) {
    if (!IsSegment(segment)) return "";
    resource += (resource.ends_with('/') ? "" : "/") + Http::Escape(segment, "@.-_+");
  }
  return resource;
}

// Leaves the body as the result. Addresses and bodies hold secrets, so the log gets neither.
Routine DatabaseServerAPI::Exchange(Outcome out, HttpRequest request, const char* what, Expect expect) {
  // The method is read here because request is moved from in the next statement.
  Log::Debug("{}: {} request.", what, request.method);
  const HttpCall call = AccountProtocol::Send(std::move(request));
  co_await call.Done();
  const HttpReply& reply = call.Reply();
  *out = {.result = reply.body, .status = reply.status, .body = reply.body, .error = reply.error};
  // Failing has to come after the assignment above, which replaces the whole outcome and would
  // wipe the mark.
  if (!reply.Succeeded()) {
    Log::Debug("WWW ERROR: {}", reply.error);
    out->Fail(AccountTrouble::Of(reply));
  } else if (expect == Expect::JsonOrNothing && !reply.body.empty() && !nlohmann::json::accept(reply.body)) {
    // Only a non-empty body that doesn't parse gets here; accept tests the syntax and doesn't
    // throw.
    out->Fail(AccountTrouble::kGarbled);
  }
}

Routine DatabaseServerAPI::DownloadData(Outcome out, std::string url) {
  co_await Exchange(out, AsJson(HttpRequest::Get(url)), "DownloadData", Expect::AnyText);
  out->body = std::string(PlainText::Trimmed(out->body));
  if (out->status == 0) out->result = out->error;
  Succeed(*out);
}

Routine DatabaseServerAPI::DownloadSalt(Outcome out, std::string url) {
  co_await Exchange(out, AsJson(HttpRequest::Get(url)), "DownloadSalt", Expect::AnyText);
  if (!out->Failed()) out->result = Unquoted(out->body);
}

// The body must be one JSON object with a non-empty email. lastProfile_ is replaced only after
// those checks, so a failed or garbled reply leaves the earlier profile in place.
Routine DatabaseServerAPI::DownloadProfil(Outcome out, std::string url) {
  co_await Exchange(out, AsJson(HttpRequest::Get(url)), "DownloadProfil", Expect::AnyText);
  if (out->Failed()) co_return;
  const bool isObject = out->body.starts_with('{') && out->body.ends_with('}');
  const auto profile = isObject ? MyPlayerClass::CreateFromJSON(out->body) : std::nullopt;
  if (!profile || profile->email.empty()) co_return out->Fail(AccountTrouble::kGarbled);
  lastProfile_ = profile;
  Succeed(*out);
}

// Hands back the Exchange routine itself, so on success the result stays the raw body and doesn't
// become kSuccess.
Routine DatabaseServerAPI::DownloadGame(Outcome out, std::string url) {
  return Exchange(out, AsJson(HttpRequest::Get(url)), "DownloadGame", Expect::JsonOrNothing);
}

Routine DatabaseServerAPI::DisconnectProfil(Outcome out, std::string url) {
  return Exchange(out, AsJson(HttpRequest::Get(url)), "DisconnectProfil", Expect::AnyText);
}

Routine DatabaseServerAPI::DeleteProfil(Outcome out, std::string url, std::string passwordcheck,
                                        std::string salt) {
  const HttpFields form{{"hash", CreateHash(passwordcheck, salt)}};
  return Exchange(out, HttpRequest::PostForm(url, form), "DeleteProfil", Expect::JsonOrNothing);
}

Routine DatabaseServerAPI::UploadData(Outcome out, std::string url, std::string dataName,
                                      std::string dataValue) {
  return Exchange(out, HttpRequest::PostForm(url, {{dataName, dataValue}}), "UploadData",
                  Expect::JsonOrNothing);
}

Routine DatabaseServerAPI::UploadEmailHashForLogin(Outcome out, std::string url, std::string email,
                                                   std::string hash) {
  const HttpFields form{{"email", email}, {"hash", hash}};
  co_await Exchange(out, HttpRequest::PostForm(url, form), "UploadEmailHashForLogin", Expect::AnyText);
  if (!out->Failed()) out->result = Unquoted(out->body);
}

// Creates the account, then keeps the returned token in the protected store and the email in
// Prefs. A failed or garbled reply writes neither, so earlier values survive it. The name travels
// as Base64, which the leaderboard decodes for display.
Routine DatabaseServerAPI::UploadNewProfil(Outcome out, std::string email, std::string name,
                                           std::string password, std::string salt, std::string countryvalue) {
  const HttpFields form{{"apikey", apiKey},
                        {"name", ConvertStringToBase64(name)},
                        {"email", email},
                        {"country", CodeOf(worldCountries, countryvalue)},
                        {"avatar", "0"},
                        {"salt", salt},
                        {"hash", CreateHash(password, salt)}};
  co_await Exchange(out, HttpRequest::PostForm(_PostProfilURL, form), "UploadNewProfil", Expect::AnyText);
  if (out->Failed()) co_return;
  const auto reply = TokenClass::CreateFromJSON(out->body);
  // The token becomes a path segment in later addresses, so one that Address would refuse is
  // turned down before it is stored.
  if (!reply || !IsSegment(reply->token)) co_return out->Fail(AccountTrouble::kGarbled);
  Service<ProtectedStore>().Write("ProfilToken", reply->token);
  Prefs::SetString("AccountEmail", email);
  Succeed(*out);
}

Routine DatabaseServerAPI::UploadVarneloGame(Outcome out, std::string token) {
  // UTC, so the text doesn't depend on the device's time zone: a clock of 0 seconds gives
  // 1970-01-01 00:00:00.
  const std::string now = fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(std::time(nullptr)));
  const HttpFields form{{"name", AccountProtocol::kGame}, {"login", now}, {"score", "0"}};
  return Exchange(out, HttpRequest::PostForm(Address(_PostGameURL, {token}), form), "UploadVarneloGame",
                  Expect::JsonOrNothing);
}

Routine DatabaseServerAPI::UploadDevice(Outcome out, std::string token) {
  const HttpFields form{{"deviceid", "Private"}, {"osversion", "Private"}};
  return Exchange(out, HttpRequest::PostForm(Address(_PostDeviceURL, {token}), form), "UploadDevice",
                  Expect::JsonOrNothing);
}

Routine DatabaseServerAPI::UploadLeaderboard(Outcome out, std::string token, std::string country, int nb,
                                             std::string game) {
  const HttpFields form{{"country", country}, {"nb", std::to_string(nb)}, {"game", game}};
  return Exchange(out, HttpRequest::PostForm(Address(_PostLeaderboardURL, {token}), form),
                  "UploadLeaderboard", Expect::JsonOrNothing);
}

Routine DatabaseServerAPI::ModifyData(Outcome out, std::string url, std::string myJsonData) {
  co_await Exchange(out, HttpRequest::PutJson(url, myJsonData), "ModifyData", Expect::JsonOrNothing);
  // Status and body together pick out this reply. Succeed comes afterwards and leaves the result
  // alone if the outcome has failed.
  if (AccountProtocol::kNoSuchProfile.Matches({out->status, out->body}))
    out->result = RequestOutcome::kNoSuchProfile;
  Succeed(*out);
}

Routine DatabaseServerAPI::DeleteData(Outcome out, std::string url) {
  co_await Exchange(out, AsJson(HttpRequest::Delete(url)), "DeleteData", Expect::JsonOrNothing);
  Succeed(*out);
}

Routine DatabaseServerAPI::GetData(Outcome out, std::string dataURL) {
  co_await DownloadData(out, dataURL);
  Log::Debug("GetData: {}", out->result);
}

Routine DatabaseServerAPI::GetSalt(Outcome out, std::string dataURL) {
  co_await DownloadSalt(out, dataURL);
  if (out->Failed()) Log::Warning("DownloadSalt() failed.");
}

Routine DatabaseServerAPI::PostData(Outcome out, std::string dataURL, std::string nameData,
                                    std::string valueData) {
  co_await UploadData(out, dataURL, nameData, valueData);
  // UploadData leaves the raw body in result, so the word for the log is derived from Failed().
  Log::Debug("PostData: {}", out->Failed() ? RequestOutcome::kFail : RequestOutcome::kSuccess);
}

Routine DatabaseServerAPI::PutData(Outcome out, std::string url, std::string myJsonData) {
  co_await ModifyData(out, url, myJsonData);
  Log::Debug("PutData: {}", out->result);
}

// nameData is sent as the email and valueData as the hash, not as a field's name and value as in
// PostData.
Routine DatabaseServerAPI::PostCredentials(Outcome out, std::string dataURL, std::string nameData,
                                           std::string valueData) {
  co_await UploadEmailHashForLogin(out, dataURL, nameData, valueData);
  // A body of just two quotes unquotes to nothing, and an empty result counts as a wrong login.
  if (out->result.empty()) out->Fail(AccountTrouble::kWrongLogin);
  Log::Debug("PostCredentials: {}", out->Failed() ? RequestOutcome::kFail : RequestOutcome::kSuccess);
}

void DatabaseServerAPI::GetProfilWithToken() {
  StartRoutine(ProbeAddress(Address(_GetProfilURL, {"test"}), "Get Profil with Token, failed!"));
}

void DatabaseServerAPI::GetProfilWithEmail() {
  StartRoutine(ProbeAddress(Address(_GetLoginURL, {"test@example.org"}), "Get Profil with Email, failed!"));
}

Routine DatabaseServerAPI::ProbeAddress(std::string url, const char* failure) {
  const CoroutineWithData probe(*this, &DatabaseServerAPI::GetData, url);
  co_await probe.coroutine;
  Log::Debug("{}", probe->Failed() ? failure : "The service answered.");
}
