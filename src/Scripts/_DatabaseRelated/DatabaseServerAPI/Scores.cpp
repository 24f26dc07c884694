/*
 * Reads this game's record from the account service, writes new totals back and fills the
 * leaderboard panel. The routines that fetch a game reply pass it to RecordOfThisGame and stop
 * without storing or reporting a score when it finds none. They report a total through
 * GetAndSendScoreToDB only after it was read from the service or successfully written to it.
 */
#include <algorithm>
#include <climits>

#include "Platform/Core/Log.h"
#include "Platform/Net/AccountProtocol.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Text/PlainText.h"
#include "Platform/Ui/Text.h"
#include "Scripts/GooglePlayFonctionnalitesScript.h"
#include "Scripts/_DatabaseRelated/AccountTrouble.h"
#include "Scripts/_DatabaseRelated/DatabaseServerAPI.h"

using AccountProtocol::kGame;

namespace {

constexpr int kRowsAsked = 10;
constexpr size_t kMostRowsShown = 100;

// Searches from the back, so the last of several records with this game's name wins: scores 5 and
// then 9 give 9. A failed reply, an unreadable list and a list without this game all give nullopt.
std::optional<PlayerGame> RecordOfThisGame(const RequestOutcome& reply) {
  if (reply.Failed()) return std::nullopt;
  const Games records = Games::CreateFromArray("games", PlainText::Trimmed(reply.body)).value_or(Games());
  const auto last = std::ranges::find(records.games.rbegin(), records.games.rend(), kGame, &PlayerGame::name);
  return last == records.games.rend() ? std::nullopt : std::optional(*last);
}

// A line break in a cell would shift its column against the others.
std::string AsLine(std::string cell) {
  return (PlainText::IsOneLine(cell) ? cell : "?") + "\n";
}

}  // namespace

void DatabaseServerAPI::GetAndSendScoreToDB(int scorePartie) {
  GooglePlayFonctionnalitesScript& services = *GooglePlayFonctionnalitesScript::gpf;
  services.ReportScore(scorePartie, services.worldLeaderboardId);
}

std::string DatabaseServerAPI::GenerateScoreJSON(int scoreProfil) {
  return SendScoreClass{.name = kGame, .score = scoreProfil}.ToJSON();
}

void DatabaseServerAPI::SendScore(int gain) {
  StartRoutine(GetScoreWithToken(HeldToken(), gain));
}

// Adds a game's gain to the stored score by reading, summing and writing back. Without a record it
// stops, so a failed read can't replace the stored total with the bare gain.
Routine DatabaseServerAPI::GetScoreWithToken(std::string token, int scorePartie) {
  const CoroutineWithData reply(*this, &DatabaseServerAPI::GetData, Address(_GetGameURL, {token}));
  co_await reply.coroutine;
  const auto record = RecordOfThisGame(*reply);
  if (!record) co_return;

  // Summed in 64 bits because an int sum could overflow before the clamp. 2147483000 + 1000 is
  // held at 2147483647, and 30 - 50 ends at 0.
  const int sum = int(std::clamp<int64_t>(int64_t{record->score} + scorePartie, 0, INT_MAX));
  const CoroutineWithData upload(*this, &DatabaseServerAPI::PutData, Address(_PutGameURL, {token}),
                                 GenerateScoreJSON(sum));
  co_await upload.coroutine;
  if (!upload->Failed()) GetAndSendScoreToDB(sum);
}

Routine DatabaseServerAPI::GetScore(std::string token) {
  const CoroutineWithData reply(*this, &DatabaseServerAPI::GetData, Address(_GetGameURL, {token}));
  co_await reply.coroutine;
  const auto record = RecordOfThisGame(*reply);
  if (!record) co_return;
  Log::Debug("Get Score with token result : {}", record->score);
  Prefs::SetInt("ScoreOnline", record->score);
}

void DatabaseServerAPI::GetGameProfil() {
  const CoroutineWithData unawaited(*this, &DatabaseServerAPI::GetGame);
}

// Uses DownloadGame directly, so the body arrives untrimmed and RecordOfThisGame does the
// trimming. scoreCache keeps its old value unless a record is found.
Routine DatabaseServerAPI::GetGame(Outcome out) {
  co_await DownloadGame(out, Address(_GetGameURL, {HeldToken()}));
  if (out->Failed()) co_return Log::Warning("DownloadGame() failed.");
  const auto record = RecordOfThisGame(*out);
  if (!record) co_return;
  Log::Debug("Game reached : {}", record->score);
  scoreCache = record->score;
  GetAndSendScoreToDB(scoreCache);
}

void DatabaseServerAPI::PostLeaderboardFromUrl() {
  // The empty country means no filter, so rows of all countries are shown.
  StartRoutine(PostTop100Leaderboard(HeldToken(), "", kRowsAsked, 0, kGame));
}

Routine DatabaseServerAPI::PostTop100Leaderboard(std::string token, std::string country, int nb, int start,
                                                 std::string game) {
  const CoroutineWithData reply(*this, &DatabaseServerAPI::UploadLeaderboard, token, country, nb, game);
  co_await reply.coroutine;
  const auto ranking = PlayersListLeaderboardClass::CreateFromArray("list", PlainText::Trimmed(reply->body));
  // From here on an outcome that hasn't failed implies that ranking has a value, which the loop
  // below relies on when it dereferences it.
  if (!reply->Failed() && !ranking) reply->Fail(AccountTrouble::kGarbled);
  Log::Debug(
      "Client asking to '{}' leaderboard. Country: {}. {} résultats en partant de {}. Upload result is : {}",
      game, country, nb, start, reply->Failed() ? RequestOutcome::kFail : RequestOutcome::kSuccess);

  std::string& names = leaderboardPanel->Find<Text>("Panel/Name_Text")->text;
  std::string& countries = leaderboardPanel->Find<Text>("Panel/Country_Text")->text;
  std::string& scores = leaderboardPanel->Find<Text>("Panel/Score_Text")->text;
  // Cleared before the failure check, so an old ranking doesn't stay on the panel behind the
  // trouble notice.
  names = countries = scores = "";
  if (reply->Failed()) co_return ShowTrouble(reply->trouble);
  // The limit counts rows read, including those the country filter skips. Each row shown adds
  // exactly one line to all three columns, which keeps them level.
  for (size_t i = 0; i < std::min(ranking->list.size(), kMostRowsShown); ++i) {
    const PlayerLeaderboardClass& row = ranking->list[i];
    if (!country.empty() && country != row.userid.country) continue;
    names += AsLine(ConvertBase64ToString(row.userid.name));
    countries += AsLine(row.userid.country);
    scores += AsLine(row.score);
  }
}
