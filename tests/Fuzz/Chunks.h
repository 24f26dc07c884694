#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

// Reads a fuzzer's input as a series of: a selector byte, a length byte, and that many bytes.
template <class Visitor>
void ForEachChunk(std::span<const std::uint8_t> input, Visitor visit) {
  while (input.size() >= 2) {
    const std::size_t length = std::min<std::size_t>(input[1], input.size() - 2);
    visit(input[0], input.subspan(2, length));
    input = input.subspan(2 + length);
  }
}
