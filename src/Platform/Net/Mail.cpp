/*
 * Checks a mail and turns it into an envelope of recipients and finished text for a backend.
 * Mail::Send validates the sender, recipients and subject before Compose writes them into headers,
 * and a refused mail comes back as a delivery that is already done, with an error. The caller's
 * pointer keeps the delivery alive, while the backend gets a weak one.
 */
#include "Platform/Net/Mail.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>

#include "Platform/Core/Crypto.h"
#include "Platform/Text/PlainText.h"

namespace {

// The longest base64 line that MIME allows.
constexpr size_t kLineLength = 76;

bool IsBareAddress(std::string_view address) {
  return PlainText::IsOneLine(address) && address.find_first_of(" <>(),;:\"\\") == address.npos &&
         std::ranges::count(address, '@') == 1 && !address.starts_with('@') && !address.ends_with('@');
}

std::string EncodedBody(std::string_view body) {
  const std::string encoded = Crypto::ToBase64(body);
  std::string lines;
  // 60 bytes encode to 80 characters, which make lines of 76 and 4. An empty body gives no line.
  for (size_t at = 0; at < encoded.size(); at += kLineLength)
    lines += encoded.substr(at, kLineLength) + "\r\n";
  return lines;
}

std::string Compose(const std::string& sender, const std::vector<std::string>& to,
                    const MailMessage& message) {
  std::string text = fmt::format("Date: {:%a, %d %b %Y %H:%M:%S} +0000\r\n", fmt::gmtime(std::time(nullptr)));
  // The sender's part from '@' on ends the identifier. `substr` would throw without an '@', so
  // Send must have checked the sender.
  text += fmt::format("Message-ID: <{}{}>\r\n", Crypto::ToHex(Crypto::RandomBytes(12)),
                      sender.substr(sender.find('@')));
  text += fmt::format("From: {}\r\nTo: {}\r\n", sender, fmt::join(to, ", "));
  if (!message.subject.empty()) text += fmt::format("Subject: {}\r\n", message.subject);
  text += "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\n";
  // Base64 has no dot, so no body line can be taken for the lone dot that ends an SMTP message.
  return text + "Content-Transfer-Encoding: base64\r\n\r\n" + EncodedBody(message.body);
}

}  // namespace

std::optional<std::vector<std::string>> MailMessage::ParseRecipients(std::string_view list) {
  if (!PlainText::IsOneLine(list)) return std::nullopt;
  std::vector<std::string> addresses;
  // With `<=`, an empty list or a trailing comma still yields one last, empty address, which is
  // refused.
  for (size_t from = 0; from <= list.size();) {
    const size_t comma = std::min(list.find(',', from), list.size());
    if (!IsBareAddress(addresses.emplace_back(PlainText::Trimmed(list.substr(from, comma - from)))))
      return std::nullopt;
    from = comma + 1;
  }
  return addresses;
}

std::shared_ptr<const MailDelivery> Mail::Send(const MailAccount& account, const MailMessage& message) {
  const auto delivery = std::make_shared<MailDelivery>();
  const auto recipients = MailMessage::ParseRecipients(message.recipients);
  if (!account.IsSet() || !IsBareAddress(account.sender)) {
    *delivery = {true, "No mail account is set"};
  } else if (!recipients || !PlainText::IsOneLine(message.subject)) {
    *delivery = {true, "The recipients or the subject cannot be used"};
  } else {
    Begin(account, {*recipients, Compose(account.sender, *recipients, message)}, delivery);
  }
  return delivery;
}

// The lock succeeds because Send still holds the delivery during this call.
void Mail::Begin(const MailAccount&, Envelope, std::weak_ptr<MailDelivery> delivery) {
  *delivery.lock() = {true, "No network is available"};
}
