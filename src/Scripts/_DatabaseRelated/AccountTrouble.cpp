/*
 * Picks the text key that explains a failed reply, going from general causes to the particular
 * refusals of the service.
 */
#include "Scripts/_DatabaseRelated/AccountTrouble.h"

#include "Platform/Net/AccountProtocol.h"

namespace AccountTrouble {
namespace {

constexpr int kUnauthorized = 401;

// The first row that matches decides.
constexpr std::pair<AccountProtocol::Refusal, std::string_view> kExplanations[] = {
    {AccountProtocol::kBadName, "TextKeys.Account.BadName"},
    {AccountProtocol::kOwnName, "TextKeys.Account.OwnName"},
    {AccountProtocol::kWrongKey, "TextKeys.Account.WrongKey"},
    {AccountProtocol::kWrongPassword, kWrongPassword},
    {AccountProtocol::kNameTaken, "TextKeys.Account.NameTaken"},
    {AccountProtocol::kEmailTaken, "TextKeys.Account.EmailTaken"},
    {AccountProtocol::kTooManyFriends, "TextKeys.Account.TooManyFriends"},
    {AccountProtocol::kTooManyAttempts, "TextKeys.Account.TooManyAttempts"},
    {AccountProtocol::kMailFailed, "TextKeys.Account.MailFailed"},
    {AccountProtocol::kNoMail, "TextKeys.Account.NoMail"},
    {AccountProtocol::kNoSuchProfile, "TextKeys.Account.PlayerNotFound"},
};

}  // namespace

std::string_view Of(const HttpReply& reply) {
  if (reply.Succeeded()) return {};
  // Tested before Completed(), or a missing address could pass for an unreachable server.
  if (AccountProtocol::BaseAddress().empty()) return kNoServer;
  if (reply.untrusted) return "TextKeys.Account.Untrusted";
  if (!reply.Completed()) return kUnreachable;
  // Stands before the table, so a 401 reads as signed out even if a row would match it too.
  if (reply.status == kUnauthorized) return kSignedOut;
  for (const auto& [refusal, explanation] : kExplanations) {
    if (refusal.Matches(reply)) return explanation;
  }
  // A refusal without a row in the table ends here.
  return kRefused;
}

}  // namespace AccountTrouble
