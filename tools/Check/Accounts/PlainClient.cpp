#include "Check/Accounts/PlainClient.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "Platform/Core/Crypto.h"
#include "Platform/Net/AccountProtocol.h"
#include "Platform/Storage/Files.h"

namespace {

X509_STORE* Trusting(const std::string& pem) {
  X509_STORE* store = X509_STORE_new();
  BIO* text = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
  while (X509* certificate = PEM_read_bio_X509(text, nullptr, nullptr, nullptr)) {
    X509_STORE_add_cert(store, certificate);
    X509_free(certificate);
  }
  BIO_free(text);
  return store;
}

}  // namespace

PlainClient::PlainClient(const LocalServer& server, std::string from, std::chrono::seconds patience)
    : server_(server), from_(std::move(from)), patience_(patience) {}

HttpReply PlainClient::Get(const std::string& path) const {
  return Send("GET", path, "", nullptr);
}

HttpReply PlainClient::Post(const std::string& path, const HttpFields& form) const {
  return Send("POST", path, HttpRequest::PostForm("", form).body, "application/x-www-form-urlencoded");
}

HttpReply PlainClient::Put(const std::string& path, const std::string& json) const {
  return Send("PUT", path, json, "application/json");
}

HttpReply PlainClient::Send(const std::string& method, const std::string& path, const std::string& body,
                            const char* type) const {
  httplib::SSLClient client(server_.Host(), server_.AccountsPort());
  client.set_ca_cert_store(Trusting(server_.Certificate()));
  client.enable_server_certificate_verification(true);
  client.set_interface(from_);
  client.set_connection_timeout(patience_);
  client.set_read_timeout(patience_);
  client.set_write_timeout(patience_);
  httplib::Request request;
  request.method = method;
  request.path = "/" + path;
  request.body = body;
  if (type) request.set_header("Content-Type", type);
  const httplib::Result result = client.send(request);
  if (!result) return HttpReply::Failure(httplib::to_string(result.error()));
  return {.status = result->status, .body = result->body};
}

std::string PlainClient::SignUp(const std::string& name, const std::string& email, HttpReply* reply) const {
  const std::string apiKey =
      nlohmann::json::parse(*Files::Read(server_.SettingsFile())).at("accounts.apiKey");
  const std::string salt = Crypto::ToBase64(Crypto::RandomBytes(64));
  const HttpReply created = Post("api/profil/", {{"apikey", apiKey},
                                                 {"name", Crypto::ToBase64(name)},
                                                 {"email", email},
                                                 {"country", "NO"},
                                                 {"avatar", "1"},
                                                 {"salt", salt},
                                                 {"hash", AccountProtocol::PasswordHash(name, salt)}});
  if (reply) *reply = created;
  return created.Succeeded() ? nlohmann::json::parse(created.body).value("token", "") : "";
}

std::string PlainClient::LogIn(const std::string& email, const std::string& password,
                               HttpReply* reply) const {
  const HttpReply salt = Get("api/login/" + Http::Escape(email, "@.-_+"));
  HttpReply login = salt;
  if (salt.Succeeded()) {
    const std::string unquoted = nlohmann::json::parse(salt.body).get<std::string>();
    login =
        Post("api/login/", {{"email", email}, {"hash", AccountProtocol::PasswordHash(password, unquoted)}});
  }
  if (reply) *reply = login;
  return login.Succeeded() && !login.body.empty() ? nlohmann::json::parse(login.body).get<std::string>() : "";
}
