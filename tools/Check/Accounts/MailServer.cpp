#include "Check/Accounts/MailServer.h"

#include <thread>

#include "Platform/Storage/Files.h"

namespace {

// Serves until its input closes.
constexpr char kScript[] = R"(
import asyncio, email, json, logging, os, ssl, sys
from aiosmtpd.smtp import SMTP, AuthResult

os.chdir(sys.argv[1])
logging.disable()
received = []

def publish(name, value):
    with open("draft", "w") as file:
        json.dump(value, file)
    os.replace("draft", name)

class Handler:
    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.content)
        received.append({"from": envelope.mail_from, "to": envelope.rcpt_tos, "headers": dict(message),
                         "body": message.get_payload(decode=True).decode()})
        publish("received.json", received)
        return "250 OK"

def check(server, session, envelope, mechanism, login):
    return AuthResult(success=login.password.decode() == sys.argv[2], handled=False)

async def main():
    tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    tls.load_cert_chain("certificate.pem", "private-key.pem")
    loop = asyncio.get_running_loop()
    session = lambda: SMTP(Handler(), hostname="test", authenticator=check, auth_required=True, auth_require_tls=False)
    server = await loop.create_server(session, "127.0.0.1", 0, ssl=tls)
    publish("mail.json", {"mailServerHost": "127.0.0.1", "mailServerPort": server.sockets[0].getsockname()[1],
                          "mailUserName": "post@example.org", "mailPassword": sys.argv[2],
                          "mailSenderAddress": "no-reply@example.org", "mailCertificate": open("certificate.pem").read()})
    await loop.run_in_executor(None, sys.stdin.read)

asyncio.run(main())
)";

}  // namespace

MailServer::MailServer() {
  const std::filesystem::path script = folder_.Path() / "serve.py";
  Files::Replace(script, kScript);
  const std::string command = fmt::format("/usr/bin/python3 -W ignore '{0}' '{1}' {2}; touch '{1}/ended'",
                                          script.string(), folder_.Path().string(), kPassword);
  input_ = popen(command.c_str(), "we");
  while (!std::filesystem::exists(SettingsFile())) {
    if (std::filesystem::exists(folder_.Path() / "ended"))
      throw std::runtime_error("the mail server did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

MailServer::~MailServer() {
  pclose(input_);
}

nlohmann::json MailServer::Received() const {
  return nlohmann::json::parse(Files::Read(folder_.Path() / "received.json").value_or("[]"));
}
