#pragma once

#include <string>
#include <string_view>

#include "Platform/Net/Http.h"

// What the account service and its clients agree on; docs/accounts.md lists the requests.
namespace AccountProtocol {

inline constexpr char kGame[] = "Varnelo";
inline constexpr int kNameCharacters = 24;
inline constexpr int kBoardRows = 1000;

// A refusal travels as a status and the body {"message":"..."}.
struct Refusal {
  int status;
  std::string_view message;

  std::string Body() const;
  bool Matches(const HttpReply& reply) const { return reply.status == status && reply.body == Body(); }
};

inline constexpr Refusal kBadRequest{400, "Bad request"};
inline constexpr Refusal kBadName{400, "This name cannot be used"};
inline constexpr Refusal kOwnName{400, "A player cannot be his own friend"};
inline constexpr Refusal kUnknownToken{401, "Unknown token"};
inline constexpr Refusal kWrongKey{403, "Wrong API key"};
inline constexpr Refusal kWrongPassword{403, "Wrong password"};
inline constexpr Refusal kNotFound{404, "No such resource"};
inline constexpr Refusal kNameTaken{409, "This name is taken"};
inline constexpr Refusal kEmailTaken{409, "This e-mail address is taken"};
inline constexpr Refusal kTooManyFriends{409, "The friend list is full"};
inline constexpr Refusal kTooManyAttempts{429, "Too many attempts"};
inline constexpr Refusal kServerFault{500, "Server fault"};
inline constexpr Refusal kMailFailed{502, "The mail could not be sent"};
inline constexpr Refusal kNoMail{503, "This server sends no mail"};
inline constexpr Refusal kNoSuchProfile{520, "No profil existent for this pseudo"};

// What a client sends in place of a password. Every character outside ASCII counts as a question mark:
// stored accounts depend on that.
std::string PasswordHash(std::string_view password, std::string_view salt);

// The public name on the world leaderboard of the device that holds `deviceKey`.
std::string PlayerIdOf(std::string_view deviceKey);

// From the settings, ending with a slash; empty when no server is set.
std::string BaseAddress();
// Sends a request to the service, trusting its certificate and following no redirection.
HttpCall Send(HttpRequest request);

}  // namespace AccountProtocol
