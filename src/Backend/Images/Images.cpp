/*
 * Turns PNG and JPG bytes into RGBA bitmaps and back through SDL_image. Decode reads the declared
 * size from the header itself, and hands the bytes to a decoder only when that size is within the
 * limit. Both encoders go through Encode, which has them write into memory.
 */
#include "Backend/Images/Images.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace Images {
namespace {

constexpr int kJpgQuality = 75;
// The length is given because the text holds zero bytes, at which a plain literal would end.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
constexpr std::string_view kJpgStart = "\xFF\xD8";

using Surface =
    std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

// Zero past the end.
size_t BigEndian(std::string_view bytes, size_t at, size_t length) {
  size_t value = 0;
  if (at + length > bytes.size()) return value;
  // The cast keeps bytes above 0x7F from being sign-extended: 0x01 0x90 gives 400.
  for (const char byte : bytes.substr(at, length)) value = value << 8 | uint8_t(byte);
  return value;
}

size_t LongerSideOfJpg(std::string_view bytes) {
  // A segment's length counts its own two bytes but not the marker's two, so a length of 16 moves
  // on by 18. Past the end BigEndian gives 0, which ends the loop.
  for (size_t at = kJpgStart.size(); BigEndian(bytes, at, 1) == 0xFF; at += 2 + BigEndian(bytes, at + 2, 2)) {
    while (BigEndian(bytes, at + 1, 1) == 0xFF) ++at;
    const size_t marker = BigEndian(bytes, at + 1, 1);
    // In a frame header the marker, the length and a precision byte come before the height and the
    // width.
    if (marker >= 0xC0 && marker <= 0xC2)
      return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
    // Only segments that state their length may come first, or a decoder could find another size than we do.
    if (marker != 0xC4 && marker != 0xDB && marker != 0xDD && marker < 0xE0) break;
  }
  return 0;
}

size_t LongerSide(std::string_view bytes) {
  if (bytes.starts_with(kPngStart)) return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
  return bytes.starts_with(kJpgStart) ? LongerSideOfJpg(bytes) : 0;
}

Bitmap BitmapOf(const SDL_Surface& surface) {
  Bitmap bitmap = Bitmap::Blank(surface.w, surface.h);
  const size_t rowBytes = size_t(surface.w) * 4;
  for (size_t y = 0; y < size_t(surface.h); ++y) {
    // Rows are copied one at a time because a surface may pad them, making its pitch larger than
    // rowBytes.
    std::memcpy(&bitmap.pixels[y * rowBytes],
                static_cast<uint8_t*>(surface.pixels) + y * size_t(surface.pitch), rowBytes);
  }
  return bitmap;
}

template <class Save>
std::string Encode(const Bitmap& bitmap, Save save) {
  if (bitmap.pixels.empty()) return {};
  // The surface borrows the bitmap's pixels and does not free them.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.pixels.data()),
                                                           bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                                           SDL_PIXELFORMAT_RGBA32));
  // The memory stream cannot grow, so room is set aside first: 400 bytes of pixels get 600 + 4096.
  std::string bytes(bitmap.pixels.size() * 3 / 2 + 4096, '\0');
  SDL_RWops* stream = SDL_RWFromMem(bytes.data(), int(bytes.size()));
  // After a successful save the stream's position is the encoded length.
  bytes.resize(surface && save(surface.get(), stream) == 0 ? size_t(SDL_RWtell(stream)) : 0);
  SDL_RWclose(stream);
  return bytes;
}

}  // namespace

std::optional<Bitmap> Decode(std::string_view bytes) {
  const size_t side = LongerSide(bytes);
  if (side == 0 || side > kLargestSide) return std::nullopt;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  Surface surface(bytes.starts_with(kPngStart) ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream));
  SDL_RWclose(stream);
  // BitmapOf copies four bytes a pixel in RGBA order, so other layouts are converted first.
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;
  return BitmapOf(*surface);
}

std::string EncodeJpg(const Bitmap& bitmap) {
  return Encode(bitmap, [](SDL_Surface* surface, SDL_RWops* to) {
    return IMG_SaveJPG_RW(surface, to, 0, kJpgQuality);
  });
}

std::string EncodePng(const Bitmap& bitmap) {
  return Encode(bitmap, [](SDL_Surface* surface, SDL_RWops* to) { return IMG_SavePNG_RW(surface, to, 0); });
}

}  // namespace Images
