#include <cstdlib>

#include "Check/Sandbox.h"
#include "Server/Accounts/AccountService.h"

namespace {

std::string SignUp(AccountService& service) {
  const HttpReply reply = service.Answer("POST", "/api/profil/",
                                         "apikey=K&name=QW5u&email=a@b.c&country=&avatar=0&salt=AAAA&hash=h");
  return nlohmann::json::parse(reply.body).at("token");
}

}  // namespace

// The input is "METHOD target", a line break and the body. A star in the target stands for a good token.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const TemporaryFolder folder;
  static AccountService service({folder.Path() / "accounts", "K"});
  static const std::string token = SignUp(service);

  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t space = input.find(' ');
  const size_t lineEnd = input.find('\n', space);
  if (lineEnd == input.npos) return 0;
  std::string target(input.substr(space + 1, lineEnd - space - 1));
  if (const size_t star = target.find('*'); star != target.npos) target.replace(star, 1, token);
  if (service.Answer(input.substr(0, space), target, input.substr(lineEnd + 1)).status == 500) std::abort();
  return 0;
}
