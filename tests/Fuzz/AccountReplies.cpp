#include <cstdlib>

#include "Platform/Net/Mail.h"
#include "Scripts/_DatabaseRelated/DatabaseServerAPI.h"

// The input is a reply of the account service, a name in one, and a typed list of recipients.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (const auto profile = MyPlayerClass::CreateFromJSON(input))
    MyPlayerClass::CreateFromJSON(profile->ToJSON()).value();
  PlayersListLeaderboardClass::CreateFromArray("list", input);
  DatabaseServerAPI::ConvertBase64ToString(input);
  if (MailMessage::ParseRecipients(input) && input.find_first_of("\r\n<>") != input.npos) std::abort();
  return 0;
}
