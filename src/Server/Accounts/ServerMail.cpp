/*
 * Turns an account file into a function that sends mail over that account. The file is read once,
 * when the mailer is made, so a later edit has no effect on a mailer already handed out. Each call
 * makes its own Mail and blocks its thread until the delivery ends.
 */
#include "Server/Accounts/ServerMail.h"

#include <nlohmann/json.hpp>

#include "Backend/Net/CurlMail.h"
#include "Platform/Core/Log.h"
#include "Platform/Storage/Files.h"

namespace {

// Shorter than a client waits, so that it hears why nothing came.
constexpr NetTiming kTiming{std::chrono::seconds(15), std::chrono::milliseconds(10)};

MailAccount ReadAccount(const std::filesystem::path& file) {
  try {
    const auto json = nlohmann::json::parse(Files::Read(file).value_or(""));
    return {json.at("mailServerHost"),      json.value("mailServerPort", MailAccount().port),
            json.value("mailUserName", ""), json.value("mailPassword", ""),
            json.at("mailSenderAddress"),   json.value("mailCertificate", "")};
  } catch (const nlohmann::json::exception&) {
    // The parser's own words could quote the password.
    throw std::runtime_error(file.string() +
                             " must be a JSON object with mailServerHost and mailSenderAddress");
  }
}

}  // namespace

std::function<bool(const MailMessage&)> ServerMailer(const std::filesystem::path& file) {
  // An empty function tests as false, so callers must check it before calling.
  if (!std::filesystem::exists(file)) return {};
  return [account = ReadAccount(file)](const MailMessage& message) {
    const std::unique_ptr<Mail> mail = MakeCurlMail(kTiming);
    const auto delivery = mail->Send(account, message);
    while (!delivery->isDone) mail->BeginFrame();
    // The reason goes only to the log; the caller learns just true or false.
    if (!delivery->Succeeded()) Log::Warning("A mail was not sent: {}", delivery->error);
    return delivery->Succeeded();
  };
}
