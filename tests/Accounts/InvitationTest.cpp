/*
 * Sends invitations from the menu's form through the curl mail transport to a local mail server,
 * then compares the status text with the mails that arrived. The fixture applies that server's
 * settings and installs the transport before it launches the menu.
 */
#include "Accounts/AccountTest.h"
#include "Backend/Net/CurlMail.h"
#include "Check/Accounts/MailServer.h"
#include "Platform/Net/Mail.h"

using namespace testing;
using nlohmann::json;

namespace {

class InvitationTest : public AccountTest {
 protected:
  InvitationTest() {
    Service<Settings>().Override(server.SettingsFile());
    Provide(MakeCurlMail({.framePatience = std::chrono::milliseconds(20)}));
    path.Launch();
    Api().tellYourFriendsPanel->SetActive(true);
  }

  // The leading colons are needed because the testing namespace, opened above, has a Ref of its
  // own.
  static ::Ref<InputField> Field(int number) {
    return FindObject(fmt::format("MailText{}/Panel/InputField", number))->Get<InputField>();
  }

  void ExpectSendingToEndWith(const std::string& outcome) {
    hand.Click("Send_Button");
    // Relies on the click having put up the Sending text already, since an older status would end
    // the wait at once.
    RunUntil([] { return TextAt("Status_Text") != Translate("TextKeys.Invitation.Sending"); });
    EXPECT_EQ(TextAt("Status_Text"), Translate("TextKeys.Invitation." + outcome));
    EXPECT_FALSE(Logged(MailServer::kPassword));
  }

  MailServer server;
};

TEST_F(InvitationTest, GoesToEachFilledFieldInOrder) {
  // Field 4 is filled before field 2, yet its mail must come second. The two addresses in field 2
  // share one mail.
  hand.Fill("MailText4/Panel/InputField", "cy@example.org");
  hand.Fill("MailText2/Panel/InputField", "ann@example.org, bo@example.org");
  ExpectSendingToEndWith("Sent");
  const json mails = server.Received();
  ASSERT_THAT(mails, SizeIs(2));
  EXPECT_EQ(mails[0]["to"], json::array({"ann@example.org", "bo@example.org"}));
  EXPECT_EQ(mails[1]["to"], json::array({"cy@example.org"}));
  EXPECT_EQ(mails[1]["from"], "no-reply@example.org");
  EXPECT_FALSE(mails[1]["headers"].contains("Subject"));
  EXPECT_THAT(mails[1]["body"].get<std::string>(), EndsWith("à partir de l'application Varnelo."));
}

TEST_F(InvitationTest, StopsAtAFieldThatCouldAddCommandsOrHeaders) {
  // This address is valid, but it must get nothing either, because the bad field before it stops
  // the sending.
  Field(2)->text = "bo@example.org";
  for (const char* text :
       {"ann@example.org\r\nBcc: eve", "ann@example.org\n", "ann@example.org>", "ann", "ann@example.org,"}) {
    Field(1)->text = text;
    ExpectSendingToEndWith("BadAddress");
  }
  EXPECT_THAT(server.Received(), IsEmpty());
}

TEST_F(InvitationTest, ReachesNoServerWithABadCertificateOrWithoutItsPassword) {
  Field(1)->text = "ann@example.org";
  for (const char* setting : {"mailCertificate", "mailPassword"}) {
    // Loads the server's settings again, so that the change of the previous pass does not carry
    // over.
    Service<Settings>().Override(server.SettingsFile());
    Service<Settings>().Set(setting, "");
    ExpectSendingToEndWith("Failed");
  }
  EXPECT_THAT(server.Received(), IsEmpty());
  EXPECT_FALSE(Logged("Email sent!"));
}

TEST_F(InvitationTest, FailsWithoutAMailTransport) {
  // Replaces the curl transport that the constructor installed.
  Provide(std::make_unique<Mail>());
  Field(1)->text = "ann@example.org";
  ExpectSendingToEndWith("Failed");
  EXPECT_THAT(server.Received(), IsEmpty());
}

}  // namespace
