#include <cstdlib>
#include <fstream>

#include "Check/Sandbox.h"
#include "Platform/Storage/Prefs.h"

// The game starts over a preferences file that holds the input, and can still keep a preference.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const TemporaryFolder home;
  const Log::Capture quiet([](Log::Level level, std::string_view) {
    if (level == Log::Level::Error) std::abort();
  });
  const Folders folders = Folders::Under(home.Path());
  std::filesystem::create_directories(folders.config);
  std::ofstream(folders.config / "preferences.json", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  {
    const World world(folders, 1);
    Prefs::SetInt("kept", 7);
  }
  const World again(folders, 1);
  if (Prefs::GetInt("kept") != 7) std::abort();
  return 0;
}
