/*
 * Prepares the shared DatabaseServerAPI object and shows its notices. Awake must run before Start,
 * which puts the base address read there in front of the resource paths.
 */
#include "Platform/Net/AccountProtocol.h"
#include "Platform/Storage/Settings.h"
#include "Scripts/_DatabaseRelated/DatabaseServerAPI.h"
#include "Scripts/_Localization/ChangeTextDynamicScript.h"

void DatabaseServerAPI::Awake() {
  api = this;
  apiKey = Service<Settings>().Text("accounts.apiKey");
  _DatabaseURL = AccountProtocol::BaseAddress();
}

void DatabaseServerAPI::Start() {
  for (std::string* path :
       {&_PostProfilURL, &_GetProfilURL, &_PutProfilURL, &_PostLoginURL, &_GetLoginURL, &_DeleteProfilURL,
        &_LogOutURL, &_GetGameURL, &_PutGameURL, &_PostGameURL, &_GetDeviceURL, &_PostDeviceURL,
        &_PostLeaderboardURL, &_GetFriendsURL, &_PutFriendsURL, &_DeleteFriendsURL, &_GetPlayersConnected}) {
    // Changes the members in place, so a second run would prefix the address twice.
    path->insert(0, _DatabaseURL);
  }
}

Picture DatabaseServerAPI::AvatarPicture(int avatar) const {
  // An index outside the list falls back to picture 0: with five pictures, 4 is kept while 5 and
  // -1 give 0. The list must hold at least one.
  return avatars.at(avatar >= 0 && avatar < std::ssize(avatars) ? size_t(avatar) : 0);
}

void DatabaseServerAPI::Notice(const Ref<SceneObject>& panel, std::string_view words) {
  panel->Find<ChangeTextDynamicScript>("Card/Text")->Show(std::string(words));
  panel->SetActive(true);
}

void DatabaseServerAPI::ShowTrouble(std::string_view trouble) {
  Notice(failedServer, trouble);
}

// Call it once the request has finished: it takes down the loading sign, shows any trouble and
// returns true on success.
bool DatabaseServerAPI::Conclude(const CoroutineWithData& request) {
  loadingToServer->SetActive(false);
  if (request->Failed()) ShowTrouble(request->trouble);
  return !request->Failed();
}
