/*
 * Works out where the program's content and the user's files live, from the environment and the
 * path of the running executable.
 */
#include "Platform/Storage/Folders.h"

#include <cstdlib>

namespace {

std::filesystem::path XdgFolder(const char* variable, const char* underHome) {
  const char* set = std::getenv(variable);
  // A relative, empty or unset value is ignored, and the folder under HOME is used instead.
  if (set && set[0] == '/') return std::filesystem::path(set) / "varnelo";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / underHome / "varnelo";
}

}  // namespace

Folders Folders::ForUser() {
  return {FindContent(), XdgFolder("XDG_DATA_HOME", ".local/share"), XdgFolder("XDG_CONFIG_HOME", ".config"),
          XdgFolder("XDG_STATE_HOME", ".local/state")};
}

Folders Folders::Under(const std::filesystem::path& home) {
  return {FindContent(), home / "data", home / "config", home / "state"};
}

std::filesystem::path Folders::FindContent() {
  std::error_code ignored;
  const std::filesystem::path programs =
      std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
  // For /opt/app/bin/program this tries /opt/app/bin/content, then falls back to a folder in
  // /opt/app/share.
  if (std::filesystem::is_directory(programs / "content", ignored)) return programs / "content";
  return programs.parent_path() / "share/varnelo";
}
