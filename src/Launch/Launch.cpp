/*
 * Assembles the game world in a fixed order. The log is opened before the content check, and the
 * settings override is applied before the services are made from those settings. Game setup comes
 * last, once the services are in place.
 */
#include "Launch/Launch.h"

#include <random>

#include "Backend/Net/CurlHttp.h"
#include "Backend/Net/CurlMail.h"
#include "Backend/Net/EnetTransport.h"
#include "Backend/Storage/KeyringStore.h"
#include "Platform/Core/Log.h"
#include "Platform/Net/RoomClient.h"
#include "Platform/Scene/Device.h"
#include "Platform/Scene/World.h"
#include "Platform/Storage/Content.h"
#include "Platform/Storage/Settings.h"
#include "Scenes/Scenes.h"

namespace {

void ProvideServices(const Settings& settings) {
  Provide<ProtectedStore>(std::make_unique<KeyringStore>());
  Provide(MakeCurlHttp());
  Provide(MakeCurlMail());
  Provide(std::make_unique<RoomClient>(MakeEnetClient(settings.Text("rooms.address"))));
}

}  // namespace

std::unique_ptr<World> OpenGameWorld(const std::string& settingsFile) {
  const Folders folders = Folders::ForUser();
  Log::Open(folders.state / "varnelo.log");
  Log::Debug("Varnelo {}", Device::Version());
  RequireWholeContent(folders.content);

  auto world = std::make_unique<World>(folders, std::random_device()());
  // Must precede ProvideServices, which reads rooms.address to make the room client; an override
  // applied later would come too late for that call.
  if (!settingsFile.empty()) Service<Settings>().Override(settingsFile);
  ProvideServices(Service<Settings>());
  SetUpGame(*world);
  return world;
}
