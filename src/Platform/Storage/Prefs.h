#pragma once

#include <string>
#include <string_view>

// The player's preferences, kept across launches and written out by the end of the frame. A key that is
// missing, or holds another type, reads as zero or empty.
namespace Prefs {

bool Has(std::string_view key);
int GetInt(std::string_view key);
float GetFloat(std::string_view key);
std::string GetString(std::string_view key);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
void Delete(std::string_view key);
void DeleteAll();
void Save();  // now, without waiting for the end of the frame

}  // namespace Prefs
