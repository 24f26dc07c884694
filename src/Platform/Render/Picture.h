#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// 8-bit RGBA, rows from the top, alpha not premultiplied.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  static Bitmap Blank(int width, int height) {
    return {width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 4, 255)};
  }
};

// A picture of the content folder by its id ("icons/coin"), or one made while the game runs.
struct Picture {
  std::string id;
  std::shared_ptr<const Bitmap> bitmap;

  explicit operator bool() const { return !id.empty() || bitmap; }
  bool operator==(const Picture&) const = default;
};
