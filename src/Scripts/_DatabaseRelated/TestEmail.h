#pragma once

#include <string_view>

struct TestEmail {
  // Here \w stands for the letters, marks, digits and connectors of every script.
  static const char* const MatchEmailPattern;

  static bool IsEmail(std::string_view email);
};
