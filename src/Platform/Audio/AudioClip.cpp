/*
 * Finds how long a sound lasts by reading two numbers from its file, and remembers the answer by
 * id for the life of the world service.
 */
#include "Platform/Audio/AudioClip.h"

#include <cstring>
#include <fstream>
#include <map>

#include "Platform/Core/Log.h"
#include "Platform/Scene/Service.h"
#include "Platform/Storage/Content.h"

namespace {

constexpr std::streamoff kLongestPage = 65307;

std::string ReadAt(std::ifstream& file, std::streamoff offset, std::streamoff count) {
  std::string bytes(size_t(count), '\0');
  file.seekg(offset).read(bytes.data(), count);
  return bytes;
}

template <class T>
T NumberAt(const std::string& bytes, size_t mark, size_t offset) {
  // Stays 0 when the mark is missing or the number would run past the bytes, which the caller
  // treats as unknown. The copy avoids reading a number from an unaligned address.
  T number = 0;
  if (mark != std::string::npos && mark + offset + sizeof(T) <= bytes.size()) {
    std::memcpy(&number, bytes.data() + mark + offset, sizeof(T));
  }
  return number;
}

// The headless layer decodes nothing: an Ogg Vorbis file gives its sample rate in its first packet and
// its sample count in its last page.
float ReadLength(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return 0;
  const std::streamoff size = file.tellg();
  // Enough of the end to include the start of the last page, or the whole file if it is shorter.
  const std::streamoff count = std::min(size, kLongestPage);
  const std::string head = ReadAt(file, 0, std::min<std::streamoff>(size, 128));
  const std::string tail = ReadAt(file, size - count, count);
  const auto rate = NumberAt<uint32_t>(head, head.find("\x01vorbis"), 12);
  // 88200 samples at a rate of 44100 give 2 seconds. Searching backwards finds the last page,
  // whose count covers the whole stream.
  return rate == 0 ? 0 : float(NumberAt<int64_t>(tail, tail.rfind("OggS"), 6)) / float(rate);
}

struct ClipLengths : WorldService {
  std::map<std::string, float> byId;
};

}  // namespace

std::vector<AudioClip> AudioClip::Variants(const std::string& id) {
  return {{id + "-1"}, {id + "-2"}, {id + "-3"}};
}

std::filesystem::path AudioClip::File() const {
  return ContentPath("sounds/" + id + ".ogg");
}

float AudioClip::Length() const {
  const auto [entry, isNew] = Service<ClipLengths>().byId.try_emplace(id);
  // A failed read is remembered as 0 too, so a missing file is tried and warned about once.
  if (isNew) entry->second = ReadLength(File());
  if (isNew && entry->second <= 0) Log::Warning("Missing sound \"{}\"", id);
  return entry->second;
}
