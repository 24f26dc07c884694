#pragma once

#include <filesystem>
#include <string>

// What clients know the server by. Each piece is made on first use and kept in the data folder.
struct ServerIdentity {
  // The self-signed certificate is made anew when it does not cover `host`. Throws std::runtime_error.
  ServerIdentity(const std::filesystem::path& folder, const std::string& host);

  std::filesystem::path certificateFile;
  std::filesystem::path keyFile;
  std::string certificate;  // PEM
  std::string apiKey;
};
