#pragma once

#include <cstdint>
#include <iterator>

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// The colour numbers of an LED panel.
enum LEDColourNumber {
  LEDColourRed = 1,
  LEDColourGreen,
  LEDColourBlue,
  LEDColourYellow,
  LEDColourMagenta,
  LEDColourCyan,
  LEDColourGrey,
  LEDColourEnd
};
inline constexpr int LEDColourCount = LEDColourEnd - LEDColourRed;

/// bright fills a lit LED, medium outlines every LED, dark fills an unlit LED,
/// light draws the highlight of a lit LED.
struct LEDShades {
  Rgb bright;
  Rgb medium;
  Rgb dark;
  Rgb light;
};

/// Indexed by colour number - LEDColourRed.
inline constexpr LEDShades LEDColourTable[] = {
    {{255, 0, 0}, {128, 0, 0}, {64, 0, 0}, {255, 128, 128}},
    {{0, 255, 0}, {0, 128, 0}, {0, 64, 0}, {128, 255, 128}},
    {{0, 0, 255}, {0, 0, 128}, {0, 0, 64}, {128, 128, 255}},
    {{255, 255, 0}, {128, 128, 0}, {64, 64, 0}, {255, 255, 128}},
    {{255, 0, 255}, {128, 0, 128}, {64, 0, 64}, {255, 128, 255}},
    {{0, 255, 255}, {0, 128, 128}, {0, 64, 64}, {128, 255, 255}},
    {{128, 128, 128}, {64, 64, 64}, {32, 32, 32}, {192, 192, 192}},
};
static_assert(std::size(LEDColourTable) == LEDColourCount);

constexpr bool IsLEDColourNumber(int number) {
  return number >= LEDColourRed && number < LEDColourEnd;
}

/// number must satisfy IsLEDColourNumber.
constexpr const LEDShades& LEDColourShades(int number) {
  return LEDColourTable[number - LEDColourRed];
}
