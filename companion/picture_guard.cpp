#include "companion/picture_guard.h"

#include <algorithm>
#include <climits>
#include <cstddef>

#include "items/png_guard.h"

// The checks read a header the way the image library does, byte for byte, so that
// they see every number and table it would.

namespace {

// The library's reader: past the end every byte reads 0.
class Byte_Reader {
 public:
  Byte_Reader(std::string_view bytes, size_t from) : m_bytes(bytes), m_next(from) {}
  bool At_End() const { return m_next >= m_bytes.size(); }
  size_t Position() const { return m_next; }
  int Byte() { return At_End() ? 0 : static_cast<unsigned char>(m_bytes[m_next++]); }
  int Two_Bytes() {
    const int high = Byte();
    return high << 8 | Byte();
  }
  void Skip(long long count) {
    if (count > 0) m_next += std::min(static_cast<size_t>(count), m_bytes.size() - m_next);
  }

 private:
  std::string_view m_bytes;
  size_t m_next;
};

bool Is_Pnm_Space(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Width, height and maximum value, each read into an int with no overflow check.
// The library stops one byte short of the file's end, and so does this.
// A maximum beyond 255 (and up to 65535, past which the library refuses the file)
// makes 16-bit samples, which the library converts to the channels asked for as if
// they were 8-bit, and then reads twice the bytes that conversion kept; pictures are
// asked for as RGBA, which no PNM is, so every 16-bit one is refused.
bool Pnm_Header_Safe(std::string_view bytes) {
  if (bytes.size() < 2 || bytes[0] != 'P' || (bytes[1] != '5' && bytes[1] != '6')) return true;
  Byte_Reader reader(bytes, 2);
  int c = reader.Byte();
  long long value = 0;
  for (int number = 0; number < 3; ++number) {
    for (;;) {  // white space, and comments from '#' to the line's end
      while (!reader.At_End() && Is_Pnm_Space(c)) c = reader.Byte();
      if (reader.At_End() || c != '#') break;
      while (!reader.At_End() && c != '\n' && c != '\r') c = reader.Byte();
    }
    value = 0;
    for (; !reader.At_End() && c >= '0' && c <= '9'; c = reader.Byte()) {
      value = value * 10 + (c - '0');
      if (value > INT_MAX) return false;
    }
  }
  return value <= 255 || value > 65535;  // the last number read is the maximum
}

constexpr int NO_MARKER = 0xFF;
constexpr int SOI = 0xD8, DRI = 0xDD, DQT = 0xDB, DHT = 0xC4, COM = 0xFE;

bool Is_Frame_Start(int marker) { return marker >= 0xC0 && marker <= 0xC2; }

int Next_Marker(Byte_Reader& reader) {
  int c = reader.Byte();
  if (c != 0xFF) return NO_MARKER;
  while (c == 0xFF) c = reader.Byte();  // fill bytes
  return c;
}

enum class Segment { Read, Refused, Unsafe };

// A DHT segment: the library builds each table from its 16 code counts into room
// for 256 codes before it checks anything.
Segment Read_Huffman_Tables(Byte_Reader& reader) {
  long long left = reader.Two_Bytes() - 2;
  while (left > 0) {
    const int table = reader.Byte();
    if (table >> 4 > 1 || (table & 15) > 3) return Segment::Refused;
    int codes = 0;
    for (int length = 0; length < 16; ++length) codes += reader.Byte();
    if (codes > 256) return Segment::Unsafe;
    reader.Skip(codes);
    left -= 17 + codes;
  }
  return left == 0 ? Segment::Read : Segment::Refused;
}

// A segment before the frame header, as the library reads it.
Segment Read_Segment(Byte_Reader& reader, int marker) {
  if (marker == DHT) return Read_Huffman_Tables(reader);
  if (marker == DRI) {
    if (reader.Two_Bytes() != 4) return Segment::Refused;
    reader.Skip(2);
    return Segment::Read;
  }
  if (marker == DQT) {
    long long left = reader.Two_Bytes() - 2;
    while (left > 0) {
      const int table = reader.Byte();
      const int precision = table >> 4;
      if (precision > 1 || (table & 15) > 3) return Segment::Refused;
      reader.Skip(precision ? 128 : 64);
      left -= precision ? 129 : 65;
    }
    return left == 0 ? Segment::Read : Segment::Refused;
  }
  if ((marker >= 0xE0 && marker <= 0xEF) || marker == COM) {
    const int length = reader.Two_Bytes();
    if (length < 2) return Segment::Refused;
    reader.Skip(length - 2);
    return Segment::Read;
  }
  return Segment::Refused;
}

// After the frame header the library reads scans, whose entropy-coded data it
// leaves at a point this check cannot know, and then the next marker. So every
// DHT marker from there on is checked, wherever it stands; in a well-formed file
// no 0xFF 0xC4 pair appears in entropy-coded data.
bool Later_Tables_Fit(std::string_view bytes, size_t from) {
  for (size_t at = from; at < bytes.size(); ++at) {
    if (static_cast<unsigned char>(bytes[at]) != 0xFF) continue;
    Byte_Reader reader(bytes, at);
    if (Next_Marker(reader) == DHT && Read_Huffman_Tables(reader) == Segment::Unsafe) return false;
  }
  return true;
}

bool Jpeg_Tables_Fit(std::string_view bytes) {
  Byte_Reader reader(bytes, 0);
  if (Next_Marker(reader) != SOI) return true;
  int marker = Next_Marker(reader);
  while (!Is_Frame_Start(marker)) {
    const Segment segment = Read_Segment(reader, marker);
    if (segment == Segment::Unsafe) return false;
    if (segment == Segment::Refused) return true;  // the library gives up here too
    marker = Next_Marker(reader);
    while (marker == NO_MARKER) {  // padding between segments is searched through
      if (reader.At_End()) return true;
      marker = Next_Marker(reader);
    }
  }
  return Later_Tables_Fit(bytes, reader.Position());
}

}  // namespace

bool Library_Reads_Safely(std::string_view bytes) {
  if (Has_Png_Signature(bytes)) return Is_Guarded_Png(bytes);
  return Pnm_Header_Safe(bytes) && Jpeg_Tables_Fit(bytes);
}
