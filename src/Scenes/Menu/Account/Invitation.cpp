/*
 * Builds the sheet for inviting friends by mail, with four address fields and a send button.
 * Whether mail can be sent is asked once, while building, and that answer then governs the fields,
 * the button and the help text.
 */
#include <fmt/format.h>

#include "Scenes/Menu/Account/AccountScene.h"
#include "Scripts/_Interface/EnabledWhileScript.h"

void BuildInvitation(AccountScene& scene) {
  DatabaseServerAPI& api = scene.api;
  SceneObject& sheet =
      AddSheet(scene.canvas, "TellYourFriends_Panel", {660, 500}, "TextKeys.Invitation.Title");
  Text& status = Ui::AddLabel(sheet, "Status_Text", Place::TopBand(56, 72, 48), "");
  const bool canSend = DatabaseServerAPI::CanSendMail();
  std::vector<Ref<InputField>> fields;
  for (int number = 1; number <= 4; ++number) {
    // Fields are 50 high and 60 apart: the first starts at 140, below the status text that ends at
    // 128, and the fourth at 320.
    const Place place = Place::TopBand(80 + float(number) * 60, 50, 48);
    fields.push_back(Ui::AddInputField(sheet, fmt::format("MailText{}/Panel/InputField", number), place,
                                       "TextKeys.Invitation.Address"));
    fields.back()->interactable = canSend;
  }
  Button& send = Ui::AddPrimaryButton(
      sheet, "Send_Button", Place::Bottom(0, 36, 320, 60), "TextKeys.Account.Send",
      [&api] { api.SendEmailToFriends(); }, "icons/mail");
  // One filled field is enough to send.
  send.Object().Add<EnabledWhileScript>([fields, canSend] {
    return canSend && std::ranges::any_of(fields, [](const auto& field) { return !field->text.empty(); });
  });
  WhenShown(sheet, [&status, canSend] {
    Ui::SetWords(status, canSend ? "TextKeys.Invitation.Help" : "TextKeys.Invitation.NoMail");
  });
  api.tellYourFriendsPanel = sheet;
}
