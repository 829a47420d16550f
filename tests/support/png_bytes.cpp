/*
 * Builds PNG files in memory for tests: whole grey and palette pictures, and files cut off inside
 * a chunk that claims far more bytes than follow. Rows carry filter byte 0, are packed with zlib's
 * compress2, and are wrapped by Png_Chunk after PNG_SIGNATURE.
 */
#include "tests/support/png_bytes.h"

#include <zlib.h>

#include <stdexcept>

namespace testing_support {

namespace {

// Most significant byte first, as PNG stores sizes: 0x01020304 gives bytes 01 02 03 04.
void Put_Big_Endian(std::string& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
}

std::string Compressed(const std::string& raw) {
  // compressBound is the worst case, so compress2 has room; it sets size to the bytes written and
  // the string is cut to that.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                Z_BEST_COMPRESSION) != Z_OK)
    throw std::runtime_error("zlib could not compress the test picture");
  packed.resize(size);
  return packed;
}

}  // namespace

std::string Grey_Header_Chunk(std::uint32_t width, std::uint32_t height, int bits) {
  std::string data;
  Put_Big_Endian(data, width);
  Put_Big_Endian(data, height);
  data += {static_cast<char>(bits), 0, 0, 0, 0};  // grey, deflate, filters, not interlaced
  return Png_Chunk("IHDR", data);
}

std::string Black_Grey_Png(std::uint32_t width, std::uint32_t height, int bits) {
  // A filter byte, then pixels rounded up to whole bytes: width 5 at 1 bit gives 1 + 12 / 8 = 2.
  const std::size_t row =
      1 + (static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 7) / 8;
  const std::string raw(row * height, '\0');  // each row: filter 0, then black pixels
  return std::string(PNG_SIGNATURE) + Grey_Header_Chunk(width, height, bits) +
         Png_Chunk("IDAT", Compressed(raw)) + Png_Chunk("IEND", "");
}

std::string Lying_Chunk(std::uint32_t length, std::string_view type, std::size_t present) {
  std::string chunk;
  Put_Big_Endian(chunk, length);
  chunk += type;
  // No CRC follows, and present may be far below length, so the data ends inside the chunk.
  return chunk + std::string(present, 'x');
}

std::string Png_With_Image_Data_Claiming_A_Gigabyte() {
  const std::string header = std::string(PNG_SIGNATURE) + Grey_Header_Chunk(288, 87, 8);
  // The value of present makes the file 79 bytes: header, 8 bytes of length and type, then filler.
  return header + Lying_Chunk(1U << 30, "IDAT", 79 - header.size() - 8);
}

std::string Png_With_A_Second_Image_Data_Claiming_A_Gigabyte() {
  const std::string whole = std::string(PNG_SIGNATURE) + Grey_Header_Chunk(1, 1, 8) +
                            Png_Chunk("IDAT", Compressed(std::string(2, '\0')));
  return whole + Lying_Chunk((1U << 30) - 1, "IDAT", 74 - whole.size() - 8);
}

std::string Palette_Png(const Palette_Picture& picture) {
  std::string header;
  Put_Big_Endian(header, picture.width);
  Put_Big_Endian(header, picture.height);
  header +=
      {static_cast<char>(picture.bits), 3, 0, 0, 0};  // palette, deflate, filters, not interlaced
  // Pixels fill each byte from the high bits: at 2 bits per_byte is 4 and pixel k shifts by 6, 4,
  // 2, 0.
  const int per_byte = 8 / picture.bits;
  std::string raw;
  for (std::uint32_t y = 0; y < picture.height; ++y) {
    raw.push_back('\0');  // filter 0
    for (std::uint32_t x = 0; x < picture.width; x += static_cast<std::uint32_t>(per_byte)) {
      unsigned packed = 0;
      for (int k = 0; k < per_byte; ++k) {
        const std::uint32_t column = x + static_cast<std::uint32_t>(k);
        // Columns past the width pad a row's last byte with index 0; indices.at throws
        // std::out_of_range if indices is short.
        const unsigned index =
            column < picture.width ? picture.indices.at(y * picture.width + column) : 0;
        packed |= index << (8 - picture.bits * (k + 1));
      }
      raw.push_back(static_cast<char>(packed));
    }
  }
  const auto text = [](const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
  };
  std::string png = std::string(PNG_SIGNATURE) + Png_Chunk("IHDR", header) +
                    Png_Chunk("PLTE", text(picture.palette));
  if (!picture.alphas.empty()) png += Png_Chunk("tRNS", text(picture.alphas));
  return png + Png_Chunk("IDAT", Compressed(raw)) + Png_Chunk("IEND", "");
}

}  // namespace testing_support
