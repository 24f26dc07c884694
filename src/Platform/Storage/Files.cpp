/*
 * Reads, replaces and appends to files, reporting failure through return values. Replace writes a
 * complete new file beside the old one and renames it over, so a reader finds either the old
 * content or the new.
 */
#include "Platform/Storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "Platform/Core/Log.h"

namespace Files {
namespace {

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    // A write may take only part of the bytes: 4 of 10 leaves 6 for the next turn. An interrupted
    // call is retried.
    if (written > 0) bytes.remove_prefix(size_t(written));
  }
  return true;
}

bool WriteNew(const std::filesystem::path& file, std::string_view bytes, Access access) {
  // Clears a leftover from an earlier attempt, which O_EXCL would refuse; a newly made file also
  // gets the requested mode.
  unlink(file.c_str());
  const int descriptor =
      open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, access == Access::OwnerOnly ? 0600 : 0666);
  if (descriptor < 0) return false;
  // The data must reach the disk before Replace renames the file into place.
  const bool written = WriteAll(descriptor, bytes) && fsync(descriptor) == 0;
  // Closing comes first in the test, so the descriptor is released even when writing failed.
  return close(descriptor) == 0 && written;
}

}  // namespace

bool Exists(const std::filesystem::path& file) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(file, ignored);
}

std::optional<std::string> Read(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream || !Exists(file)) return std::nullopt;
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

bool Replace(const std::filesystem::path& file, std::string_view bytes, Access access) {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  const std::filesystem::path temporary = file.string() + ".new";
  if (WriteNew(temporary, bytes, access) && rename(temporary.c_str(), file.c_str()) == 0) return true;
  Log::Warning("Could not write {}: {}", file.string(), std::strerror(errno));
  unlink(temporary.c_str());
  return false;
}

bool Append(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  std::ofstream stream(file, std::ios::binary | std::ios::app);
  // Flushing here brings a failed write into the result.
  if ((stream << bytes).flush()) return true;
  Log::Warning("Could not add to {}", file.string());
  return false;
}

}  // namespace Files
