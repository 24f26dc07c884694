#include "Platform/Core/Log.h"
#include "Platform/Net/Mail.h"
#include "Platform/Storage/Settings.h"
#include "Platform/Ui/Controls.h"
#include "Scripts/_DatabaseRelated/DatabaseServerAPI.h"
#include "Scripts/_Localization/ChangeTextDynamicScript.h"

namespace {

constexpr int kRecipientFields = 4;
constexpr char kInvitation[] =
    "Ceci est un email pour tester l'envoie d'email à partir de l'application Varnelo.";

MailAccount AccountOfTheGame() {
  const Settings& settings = Service<Settings>();
  return {settings.Text("mailServerHost"),    settings.Number("mailServerPort"),
          settings.Text("mailUserName"),      settings.Text("mailPassword"),
          settings.Text("mailSenderAddress"), settings.Text("mailCertificate")};
}

}  // namespace

bool DatabaseServerAPI::CanSendMail() {
  return AccountOfTheGame().IsSet();
}

void DatabaseServerAPI::SendEmailToFriends() {
  if (!invitations_.IsRunning()) invitations_ = StartRoutine(SendInvitations());
}

Routine DatabaseServerAPI::SendInvitations() {
  const Ref<ChangeTextDynamicScript> status =
      tellYourFriendsPanel->Find<ChangeTextDynamicScript>("Status_Text");
  for (int number = 1; number <= kRecipientFields; ++number) {
    const auto field =
        tellYourFriendsPanel->Find<InputField>(fmt::format("MailText{}/Panel/InputField", number));
    if (field->text.empty()) continue;
    if (!MailMessage::ParseRecipients(field->text)) co_return status->Show("TextKeys.Invitation.BadAddress");

    status->Show("TextKeys.Invitation.Sending");
    const auto delivery =
        Service<Mail>().Send(AccountOfTheGame(), {.recipients = field->text, .body = kInvitation});
    co_await Until{[delivery] { return delivery->isDone; }};
    if (!delivery->Succeeded()) {
      Log::Warning("The invitation was not sent: {}", delivery->error);
      co_return status->Show("TextKeys.Invitation.Failed");
    }
    Log::Debug("Email sent!");
    field->text.clear();  // so that another try after a failure sends nothing twice
    status->Show("TextKeys.Invitation.Sent");
  }
}
