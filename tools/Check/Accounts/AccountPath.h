#pragma once

#include "Check/Robot/Hand.h"

// The account's panels, worked by their controls.
class AccountPath {
 public:
  using Entries = std::initializer_list<std::pair<const char*, std::string>>;

  explicit AccountPath(Sandbox& game) : hand(game), game_(game) {}

  // Through the splash screen, which signs in to the game services.
  void Launch();
  // Fills fields of an open form; Submit also confirms it and waits for the server.
  void Fill(const std::string& form, Entries entries);
  void Submit(const std::string& form, Entries entries = {});
  // Until neither the account service nor the room service is waited for.
  void Settle();

  // These two begin with the login form open.
  void FillCreation(const std::string& name, const std::string& email, const std::string& password);
  void LogIn(const std::string& email, const std::string& password);
  // From the menu's first page to the account panel.
  void SignUp(const std::string& name, const std::string& email, const std::string& password);
  // Waits for a notice, closes it and returns what it said.
  std::string Dismiss(const std::string& notice);

  Hand hand;

 private:
  Sandbox& game_;
};
