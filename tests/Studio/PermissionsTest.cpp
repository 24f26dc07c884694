/*
 * Checks when a server request may go out, depending on the network, the stored permission and
 * whether the call runs in the background. A client with a fake one-second request counts what is
 * sent and collects refusals, while replaceable platforms simulate a lost network. The helper that
 * holds the platform is a single shared instance, so a test swaps its platform before sending.
 */
#include "Scripts/Quorv/Managers/CrosspromotionManager_core.h"
#include "Scripts/Quorv/Managers/PlatformHelper_core.h"
#include "Scripts/Quorv/Managers/QuorvServerConnectionManager_core.h"
#include "Support/WorldTest.h"

using namespace Quorv::Managers;
using State = OnlineFeaturePermissionState;

namespace {

// Starts offline and comes back after one second, but only if somebody asks it to reconnect. Both
// permission states are then reset, so the refusal from the offline time does not stick.
struct PatchyPlatform : DefaultPlatformHelper {
  bool isConnectedToNetwork() const override { return connected; }
  Routine tryToReconnect() override {
    co_await Seconds(1);
    connected = true;
    SetBothStates(State::None);
  }

  bool connected = false;
};

// Offline for good, with the base's own attempt to reconnect.
struct OfflinePlatform : DefaultPlatformHelper {
  bool isConnectedToNetwork() const override { return false; }
};

// Replaces the web request with a wait, so that overlapping calls can be observed and counted.
struct Client : QuorvServerConnectionManager_core {
  RoutineHandle Send(bool background) { return StartRoutine(SendRequestToServer(background)); }
  void OnConnectionNotAllowed(State state) override { refusals.push_back(state); }
  Routine WWWRequest() override {
    ++requests;
    co_await Seconds(1);
  }

  int requests = 0;
  std::vector<State> refusals;
};

class PermissionsTest : public WorldTest {
 protected:
  Client& client = GetWorld().Root().AddChild("Client").Add<Client>();
};

TEST_F(PermissionsTest, OneVerificationAllowsBothFeaturesAndOneRequestRunsAtATime) {
  client.Send(true);
  const RoutineHandle second = client.Send(true);
  const PlatformHelperBase_core& platform = PlatformHelper_core::Instance()->CurrentPlatform();
  EXPECT_EQ(platform.GetPermissionStateForOnlineFeature(OnlineFeatureType::Multiplayer), State::Allowed);
  Run(0.5f);
  // The second call waits for the first instead of failing at once, and then ends without a
  // request of its own.
  EXPECT_TRUE(second.IsRunning());
  Run(1);
  EXPECT_FALSE(second.IsRunning() || client.InConnection());
  EXPECT_EQ(client.requests, 1);

  EXPECT_EQ(platform.GetPermissionStateForOnlineFeature(OnlineFeatureType::None), State::Forbidden);
  EXPECT_THAT(std::exchange(errors, {}), testing::ElementsAre("Unkown Feature Type"));
}

TEST_F(PermissionsTest, OnlyAForegroundCallReconnects) {
  PlatformHelper_core::Instance()->currentPlatform = std::make_unique<PatchyPlatform>();
  client.Send(true);
  Run(2);
  // The background call is refused without trying to reconnect, which accounts for the single
  // refusal below. The foreground call reconnects first and then sends.
  EXPECT_EQ(client.requests, 0);
  client.Send(false);
  Run(2);
  EXPECT_EQ(client.requests, 1);
  EXPECT_THAT(client.refusals, testing::ElementsAre(State::NetworkNotAvaible));
}

TEST_F(PermissionsTest, TheFirstHelperOutlivesScenesAndRivals) {
  const Ref<PlatformHelper_core> first = PlatformHelper_core::Instance();
  GetWorld().LoadScene("splash");
  const Ref<PlatformHelper_core> rival = GetWorld().Root().AddChild("Rival").Add<PlatformHelper_core>();
  Run(0.1f);
  // The later helper is removed, and the first one survives the change of scene.
  EXPECT_FALSE(rival);
  EXPECT_EQ(FindObject("Platform Helper")->Get<PlatformHelper_core>(), first);
}

TEST_F(PermissionsTest, WithoutANetworkTheBasesReconnectionGivesUpAndThePromotionsAreOnlyLogged) {
  PlatformHelper_core::Instance()->currentPlatform = std::make_unique<OfflinePlatform>();
  // Even a foreground call ends in a refusal when reconnecting does not help, and it must do so
  // instead of waiting forever.
  client.Send(false);
  Run(1);
  EXPECT_EQ(client.requests, 0);
  EXPECT_THAT(client.refusals, testing::ElementsAre(State::NetworkNotAvaible));

  GetWorld().Root().AddChild("Promotions").Add<CrosspromotionManager_core>();
  Run(1);
  EXPECT_TRUE(Logged("Crosspormocja: Nie wysłano żądania do serwera."));
}

}  // namespace
