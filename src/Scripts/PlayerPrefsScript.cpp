/*
 * Keeps typed copies of stored preferences and the code that resets and refreshes them. The tables
 * at the top pair each key with its field, and RefreshData walks them to copy stored values into
 * the object. Start prepares the stored values for the scene, then refreshes. The Store methods
 * write first and refresh afterwards, so storage leads and the fields follow. Ordinary values live
 * in Prefs, while the profile key and token live in ProtectedStore.
 */
#include "Scripts/PlayerPrefsScript.h"

#include "Platform/Scene/World.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Storage/ProtectedStore.h"
#include "Platform/Text/Localization.h"

namespace {

using Mirrors = PlayerPrefsScript;

// Binds a key to a pointer to member, so one loop can fill fields of the same type. A new int or
// string preference needs only a row in the table of its type to be refreshed.
template <class T>
struct Mirror {
  const char* key;
  T Mirrors::* field;
};

// Key and field names can differ: "FirstGame" fills _isFirstGame and "EnhancedGraphics" fills
// _isHdGraphics.
constexpr Mirror<int> kNumbers[] = {
    {"nbJoueurs", &Mirrors::_nbJoueurs},
    {"nbIA", &Mirrors::_nbIA},
    {"isTutorial", &Mirrors::_isTutorial},
    {"FirstGame", &Mirrors::_isFirstGame},
    {"isReturnTrip", &Mirrors::_isReturnTrip},
    {"isOnline", &Mirrors::_isOnline},
    {"isJoining", &Mirrors::_isJoining},
    {"isJoiningFriend", &Mirrors::_isJoiningFriend},
    {"isMute", &Mirrors::_isMute},
    {"isLAN", &Mirrors::_isLAN},
    {"AccountAvatar", &Mirrors::_accountAvatar},
    {"isResumeGame", &Mirrors::_isResumeGame},
    {"PlayWithWendlecott", &Mirrors::_playWithWendlecott},
    {"RandomCharacterChoice", &Mirrors::_randomCharacterChoice},
    {"EnhancedGraphics", &Mirrors::_isHdGraphics},
};

constexpr Mirror<std::string> kTexts[] = {
    {"Language", &Mirrors::_Language},
    {"ScreenResolution", &Mirrors::_ScreenResolution},
    {"FriendRoom", &Mirrors::_friendRoom},
    {"LoginConnected", &Mirrors::_loginConnected},
    {"AccountName", &Mirrors::_accountName},
    {"AccountEmail", &Mirrors::_accountEmail},
    {"AccountCountry", &Mirrors::_accountCountry},
};

constexpr Mirror<std::string> kSecrets[] = {
    {"ProfilKey", &Mirrors::_profilKey},
    {"ProfilToken", &Mirrors::_profilToken},
};

// Each key here also has a row in kNumbers, so the refresh after a reset brings the zeros into the
// fields.
constexpr const char* kPerMatchKeys[] = {
    "isTutorial",      "nbJoueurs", "nbIA",  "isReturnTrip", "isOnline",           "isJoining",
    "isJoiningFriend", "isMute",    "isLAN", "isResumeGame", "PlayWithWendlecott", "RandomCharacterChoice"};

std::string LoadedLanguage() {
  return std::string(Service<Localization>().Current().code);
}

void SetIfMissing(const char* key, int value) {
  if (!Prefs::Has(key)) Prefs::SetInt(key, value);
}

void SetIfMissing(const char* key, std::string value) {
  if (!Prefs::Has(key)) Prefs::SetString(key, std::move(value));
}

}  // namespace

void PlayerPrefsScript::Awake() {
  pps = this;
}

void PlayerPrefsScript::Start() {
  // The reset comes first and stores the loaded language when none is stored, so the "en" fallback
  // below takes effect in scenes other than the menu.
  if (World::Current().SceneName() == "menu") ResetPlayerPrefs();
  if (!Prefs::Has("Language")) {
    Prefs::SetString("Language", "en");
    Service<Localization>().SetLanguage("en");
  }
  // Until Set_HDGraphics has left its marker, every Start puts this setting back to 0.
  if (!Prefs::Has("EnhancedGraphicsManualySet")) Prefs::SetInt("EnhancedGraphics", 0);
  RefreshData();
}

void PlayerPrefsScript::RefreshData() {
  for (const auto& [key, field] : kNumbers) {
    // A missing key leaves the field at its previous value; it is not set to zero.
    if (Prefs::Has(key)) this->*field = Prefs::GetInt(key);
  }
  for (const auto& [key, field] : kTexts) {
    if (Prefs::Has(key)) this->*field = Prefs::GetString(key);
  }
  for (const auto& [key, field] : kSecrets) {
    if (auto secret = Service<ProtectedStore>().Read(key)) this->*field = *secret;
  }
}

void PlayerPrefsScript::ResetPlayerPrefs() {
  SetIfMissing("Language", LoadedLanguage());
  // These are overwritten even when present, unlike the SetIfMissing keys, whose stored values
  // survive a return to the menu.
  for (const char* key : kPerMatchKeys) Prefs::SetInt(key, 0);
  Prefs::SetString("FriendRoom", "");

  SetIfMissing("LoginConnected", "false");
  for (const char* key : {"AccountEmail", "AccountName", "AccountCountry"}) SetIfMissing(key, "");
  for (const char* key : {"FirstGame", "AccountAvatar", "EnhancedGraphics"}) SetIfMissing(key, 0);
  ProtectedStore& secrets = Service<ProtectedStore>();
  if (!secrets.Read("ProfilKey")) secrets.Write("ProfilKey", "");
  RefreshData();
}

// Nothing is stored here, so the next RefreshData, which every Store call runs, copies existing
// stored values over these.
void PlayerPrefsScript::SetDefault() {
  _Language = LoadedLanguage();
  _playWithWendlecott = _isHdGraphics = 0;
  _nbJoueurs = _nbIA = _isTutorial = _isFirstGame = _isReturnTrip = 0;
  _isOnline = _isJoining = _isJoiningFriend = _isMute = 0;
}

void PlayerPrefsScript::Set_HDGraphics() {
  // The marker stops later Starts from writing 0 over the player's choice. It is written directly
  // because no field mirrors it.
  Prefs::SetInt("EnhancedGraphicsManualySet", 1);
  Store("EnhancedGraphics", 1);
}

void PlayerPrefsScript::Store(const char* key, int value) {
  Prefs::SetInt(key, value);
  RefreshData();
}

void PlayerPrefsScript::Store(const char* key, const std::string& value) {
  Prefs::SetString(key, value);
  RefreshData();
}

void PlayerPrefsScript::StoreSecret(const char* key, const std::string& value) {
  Service<ProtectedStore>().Write(key, value);
  RefreshData();
}
