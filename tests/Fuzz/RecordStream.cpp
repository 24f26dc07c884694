#include <cstdlib>

#include "Platform/Storage/Nrbf/Binding.h"
#include "Scripts/Quorv/Managers/PromotionInfo.h"

using Quorv::Managers::PromotionInfoList;

namespace {

std::optional<PromotionInfoList> ReadList(std::string_view bytes) {
  try {
    return Nrbf::Decoder::Decode<PromotionInfoList>(Nrbf::Read(bytes));
  } catch (const Nrbf::FormatError&) {
    return std::nullopt;
  }
}

std::optional<std::string> ReadText(std::string_view bytes) {
  try {
    return Nrbf::ReadString(bytes);
  } catch (const Nrbf::FormatError&) {
    return std::nullopt;
  }
}

std::string Write(const PromotionInfoList& list) {
  return Nrbf::Write(Nrbf::Encoder::Encode(list));
}

// A stream is refused with a FormatError, or gives something that can be stored and read again.
void Check(std::string_view bytes) {
  if (const auto text = ReadText(bytes); text && ReadText(Nrbf::WriteString(*text)) != text) std::abort();
  const auto list = ReadList(bytes);
  if (list && ReadList(Write(*list)).value().PromotionsList != list->PromotionsList) std::abort();
}

}  // namespace

// The input is a stream, and also a list of changes (offset, byte) to a good one, which reach further.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Check({reinterpret_cast<const char*>(data), size});
  static const std::string good = Write({{{.GameTitle = "Żuraw", .OnSale = true}, {.IconURL = "icon"}}});
  std::string altered = good;
  for (size_t at = 0; at + 2 < size; at += 3)
    altered[size_t(data[at] << 8 | data[at + 1]) % good.size()] = char(data[at + 2]);
  Check(altered);
  return 0;
}
