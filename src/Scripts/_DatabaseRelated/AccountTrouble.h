#pragma once

#include <string_view>

struct HttpReply;

// Text keys of what can go wrong with an account.
namespace AccountTrouble {

inline constexpr std::string_view kNoServer = "TextKeys.Account.NoServer";
inline constexpr std::string_view kUnreachable = "TextKeys.Account.Unreachable";
inline constexpr std::string_view kGarbled = "TextKeys.Account.Garbled";
inline constexpr std::string_view kRefused = "TextKeys.Account.Refused";
inline constexpr std::string_view kSignedOut = "TextKeys.Account.SignedOut";
inline constexpr std::string_view kWrongLogin = "TextKeys.Account.WrongLogin";
inline constexpr std::string_view kWrongPassword = "TextKeys.Account.WrongPassword";
inline constexpr std::string_view kIncompleteForm = "TextKeys.Account.IncompleteForm";
inline constexpr std::string_view kBadEmail = "TextKeys.Account.BadEmail";

// Why the service did not do as it was asked; empty when it did.
std::string_view Of(const HttpReply& reply);

}  // namespace AccountTrouble
