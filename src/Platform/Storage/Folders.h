#pragma once

#include <filesystem>

struct Folders {
  std::filesystem::path content;  // read-only, shipped with the program
  std::filesystem::path data;     // the saved game and other things the player would miss
  std::filesystem::path config;   // preferences
  std::filesystem::path state;    // the log

  // The XDG folders of the user.
  static Folders ForUser();
  // Everything writable under one folder.
  static Folders Under(const std::filesystem::path& home);
  // Beside the running program, or where it was installed.
  static std::filesystem::path FindContent();
};
