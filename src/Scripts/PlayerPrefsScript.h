/*
 * Offers setters that write one preference each and public fields that hold the current values for
 * reading. A setter passes its key to Store or StoreSecret, which write the value and then refresh
 * the fields from storage. Reading a field therefore costs no storage access, but a change must go
 * through a setter to last. The Reset methods are setters with a fixed neutral value.
 */
#pragma once

#include <string>

#include "Platform/Scene/SceneObject.h"

// Typed copies of the preferences, with their setters. It resets the per-match keys when the menu opens,
// so it must be the first component of its scene.
class PlayerPrefsScript : public Component {
 public:
  // Awake points this at the newest instance. Being thread_local, it is set only on the thread
  // that ran Awake.
  static inline thread_local Ref<PlayerPrefsScript> pps;

  void Awake() override;
  void Start() override;

  // Copies each key that exists into its mirror.
  void RefreshData();
  // Zeroes the per-match keys and clears the friend room, but fills account and settings keys only
  // where they are absent.
  void ResetPlayerPrefs();
  // Changes the mirrors only.
  void SetDefault();

  // The next match.
  void Set_isTutorial(int value) { Store("isTutorial", value); }
  void Set_nbJoueurs(int value) { Store("nbJoueurs", value); }
  void Set_nbIA(int value) { Store("nbIA", value); }
  void Set_isReturnTrip(int value) { Store("isReturnTrip", value); }
  void Set_isOnline(int value) { Store("isOnline", value); }
  void Set_isJoining(int value) { Store("isJoining", value); }
  void Set_isJoiningFriend(int value) { Store("isJoiningFriend", value); }
  void Set_FriendRoom(const std::string& value) { Store("FriendRoom", value); }
  void Set_isMute(int value) { Store("isMute", value); }
  void Set_isLAN(int value) { Store("isLAN", value); }
  void Set_PlayWithWendlecott(int value) { Store("PlayWithWendlecott", value); }
  // Takes no value because it can only switch the choice on; its Reset counterpart calls Store
  // directly to write 0.
  void Set_RandomCharacterChoice() { Store("RandomCharacterChoice", 1); }
  void Set_ResumeGame(int value) { Store("isResumeGame", value); }
  void Set_SavedGame(int value) { Store("isSavedGame", value); }

  // The Reset methods write a value and do not delete the key. RefreshData skips absent keys, so
  // after a deletion the field would keep its old value.
  void Reset_isTutorial() { Set_isTutorial(0); }
  void Reset_nbJoueurs() { Set_nbJoueurs(0); }
  void Reset_nbIA() { Set_nbIA(0); }
  void Reset_isReturnTrip() { Set_isReturnTrip(0); }
  void Reset_isOnline() { Set_isOnline(0); }
  void Reset_isJoining() { Set_isJoining(0); }
  void Reset_isJoiningFriend() { Set_isJoiningFriend(0); }
  void Reset_FriendRoom() { Set_FriendRoom(""); }
  void Reset_isMute() { Set_isMute(0); }
  void Reset_isLAN() { Set_isLAN(0); }
  void Reset_PlayWithWendlecott() { Set_PlayWithWendlecott(0); }
  void Reset_RandomCharacterChoice() { Store("RandomCharacterChoice", 0); }

  // Settings.
  void Set_Language(const std::string& value) { Store("Language", value); }
  void Set_FirstGame(int value) { Store("FirstGame", value); }
  // Also records that the setting was chosen by hand, which keeps Start from putting it back to 0.
  void Set_HDGraphics();
  // Leaves the marker of a choice by hand in place.
  void Reset_HDGraphics() { Store("EnhancedGraphics", 0); }

  // The account. Its salt and token go to the protected store.
  void Set_LoginConnected(const std::string& value) { Store("LoginConnected", value); }
  void Set_AccountName(const std::string& value) { Store("AccountName", value); }
  void Set_AccountEmail(const std::string& value) { Store("AccountEmail", value); }
  void Set_AccountCountry(const std::string& value) { Store("AccountCountry", value); }
  void Set_AccountAvatar(int value) { Store("AccountAvatar", value); }
  // Secrets take their own path, so that they are never written to the ordinary preferences.
  void Set_ProfilKey(const std::string& value) { StoreSecret("ProfilKey", value); }
  void Set_ProfilToken(const std::string& value) { StoreSecret("ProfilToken", value); }

  // Assigning to a field directly stores nothing, and the next refresh overwrites it if its key
  // exists.
  std::string _Language;
  int _nbJoueurs = 0;
  int _nbIA = 0;
  int _isTutorial = 0;
  int _isFirstGame = 0;
  int _isReturnTrip = 0;
  int _isOnline = 0;
  int _isJoining = 0;
  int _isJoiningFriend = 0;
  int _isMute = 0;
  int _isLAN = 0;
  std::string _ScreenResolution;
  std::string _friendRoom;
  std::string _loginConnected;
  std::string _accountName;
  std::string _accountEmail;
  std::string _accountCountry;
  int _accountAvatar = 0;
  std::string _profilKey;
  std::string _profilToken;
  int _isResumeGame = 0;
  int _playWithWendlecott = 0;
  int _randomCharacterChoice = 0;
  int _isHdGraphics = 0;

 private:
  // Refreshes every mirror, not only the one for this key, so unsaved changes to other fields can
  // be lost here.
  void Store(const char* key, int value);
  void Store(const char* key, const std::string& value);
  void StoreSecret(const char* key, const std::string& value);
};
