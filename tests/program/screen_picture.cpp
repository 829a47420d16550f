/*
 * Captures a window's pixels from the screen. xwininfo gives the window's size and absolute
 * position, and ImageMagick's import then crops the root window to that area as raw 8-bit RGB. The
 * bytes stay in m_pixels, three per pixel and row after row, and every query indexes them through
 * m_width.
 */
#include "tests/program/screen_picture.h"

namespace program_test {

Picture::Picture(const Desktop& desktop, const std::string& window) {
  const std::string info = desktop.Run({"xwininfo", "-id", window});
  // A missing label gives 0; stoi skips the spaces after the label.
  const auto number_after = [&](const std::string& label) {
    const auto at = info.find(label);
    return at == std::string::npos ? 0 : std::stoi(info.substr(at + label.size()));
  };
  m_width = number_after("Width:");
  // The crop geometry is "WxH+X+Y", e.g. "288x87+200+300".
  const std::string area = std::to_string(m_width) + "x" + std::to_string(number_after("Height:")) +
                           "+" + std::to_string(number_after("Absolute upper-left X:")) + "+" +
                           std::to_string(number_after("Absolute upper-left Y:"));
  m_pixels =
      desktop.Run({"import", "-window", "root", "-crop", area, "+repage", "-depth", "8", "rgb:-"});
}

bool Picture::Has(const std::function<bool(Rgb)>& wanted) const {
  // `i + 2 < size` stops at the last whole pixel, so a trailing partial pixel is ignored.
  for (std::size_t i = 0; i + 2 < m_pixels.size(); i += 3)
    if (wanted(At_Offset(i))) return true;
  return false;
}

std::size_t Picture::Count_Left_Of(int x, const std::function<bool(Rgb)>& wanted) const {
  // Guards the modulo below against a width of 0.
  if (m_width <= 0) return 0;
  std::size_t count = 0;
  for (std::size_t i = 0; i + 2 < m_pixels.size(); i += 3)
    if (static_cast<int>((i / 3) % static_cast<std::size_t>(m_width)) < x && wanted(At_Offset(i)))
      ++count;
  return count;
}

Rgb Picture::At(int x, int y) const {
  const std::size_t offset = (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                              static_cast<std::size_t>(x)) *
                             3;
  // A point outside the captured bytes gives the colour {1, 2, 3}.
  return offset + 2 < m_pixels.size() ? At_Offset(offset) : Rgb{1, 2, 3};
}

std::string Picture::Left_Of(int x) const {
  std::string part;
  // Takes the first x*3 bytes of each row; substr clips a short last row.
  for (std::size_t row = 0; row * static_cast<std::size_t>(m_width) * 3 < m_pixels.size(); ++row)
    part += m_pixels.substr(row * static_cast<std::size_t>(m_width) * 3,
                            static_cast<std::size_t>(x) * 3);
  return part;
}

Rgb Picture::At_Offset(std::size_t i) const {
  // The casts give values 0 to 255 even where char is signed.
  return {static_cast<unsigned char>(m_pixels[i]), static_cast<unsigned char>(m_pixels[i + 1]),
          static_cast<unsigned char>(m_pixels[i + 2])};
}

}  // namespace program_test
