/*
 * Builds four documents from one input and hands each to the JSON loader, writing back those that
 * load. The raw bytes and their decoded text go in as they are, while the other two wrap the bytes
 * in valid surroundings. An abort means that decoding left text which Utf8::Repaired would still
 * change.
 */
#include <cstdlib>

#include "Platform/Core/Utf8.h"
#include "Scripts/Quorv/Managers/SaveDataHandler_core.h"
#include "Studio/Samples.h"

// Any text loads as an object or as none, and a loaded object can be written again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Quorv::Managers::SaveDataHandler_core;
  const Log::Capture quiet([](Log::Level, std::string_view) {});
  StoredType::Register<Samples::Crate>();
  StoredType::Register<Samples::Blank>();

  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string text = Utf8::FromTextFile(bytes);
  if (Utf8::Repaired(text) != text) std::abort();
  // The wrappers carry the bytes past the outer syntax, so they reach the nested grid and the byte
  // array reader. An input of [1] becomes {inner:{classKey:Samples.Crate,grid:[1]}}.
  for (const std::string& json : {bytes, text, "{inner:{classKey:Samples.Crate,grid:" + bytes + "}}",
                                  R"({"count":1,"d_BA":bytearrstart)" + bytes + "bytearraystop}"}) {
    if (const auto box = SaveDataHandler_core::LoadObjectFromJSONString<Samples::Box>(json)) {
      QuorvExtensions::FromDictionaryToJson(box->toDict());
    }
  }
  return 0;
}
