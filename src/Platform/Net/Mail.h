#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Scene/Service.h"

// An account on a mail server that speaks TLS from the first byte.
struct MailAccount {
  bool IsSet() const { return !host.empty() && !sender.empty(); }

  std::string host;
  int port = 465;
  std::string user;
  std::string password;
  std::string sender;
  std::string trustedCertificate;  // PEM; when set, trusted in place of the system's authorities
};

struct MailMessage {
  // The addresses of a list separated by commas. Null unless each is a bare address: a control character
  // or a bracket could add commands or headers.
  static std::optional<std::vector<std::string>> ParseRecipients(std::string_view list);

  std::string recipients;  // such a list
  std::string subject;     // ASCII; may be empty
  std::string body;
};

// A message on its way. It is given up when nobody holds this any more.
struct MailDelivery {
  bool Succeeded() const { return isDone && error.empty(); }

  bool isDone = false;
  std::string error;  // holds no secret
};

// An SMTP client, polled once a frame. Without a backend every message fails.
class Mail : public WorldService {
 public:
  std::shared_ptr<const MailDelivery> Send(const MailAccount& account, const MailMessage& message);

 protected:
  struct Envelope {
    std::vector<std::string> recipients;
    std::string text;  // headers and body
  };

  virtual void Begin(const MailAccount& account, Envelope envelope, std::weak_ptr<MailDelivery> delivery);
};
