#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A sound of the content folder by its id ("fx/coin-1").
struct AudioClip {
  std::string id;

  // The clips "<id>-1" to "<id>-3".
  static std::vector<AudioClip> Variants(const std::string& id);

  std::filesystem::path File() const;
  float Length() const;  // seconds; 0 with a warning when the file is missing

  explicit operator bool() const { return !id.empty(); }
  bool operator==(const AudioClip&) const = default;
};

enum class AudioBus { Sfx, Gui, Ambiance, Music };
