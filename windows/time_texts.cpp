#include "windows/time_texts.h"

// Appended to a string: at -O3, GCC 12 takes "literal" + std::string&& for an
// overlapping copy (-Wrestrict, a false alarm).
std::string Two_Digits(int value) {
  std::string text = value < 10 ? "0" : "";
  text += std::to_string(value);
  return text;
}

namespace {

std::string Date_Part(const Time_Parts& p) {
  return Two_Digits(p.y) + "/" + Two_Digits(p.m) + "/" + Two_Digits(p.d);
}

std::string Clock_Part(const Time_Parts& p) {
  return Two_Digits(p.h) + ":" + Two_Digits(p.mins) + ":" + Two_Digits(p.s);
}

}  // namespace

std::string LED_Time_Text(const Time_Parts& parts) {
  return Date_Part(parts) + " " + Clock_Part(parts);
}

std::string Plain_Time_Text(const Time_Parts& parts) {
  return "     " + Date_Part(parts) + "   " + Clock_Part(parts);
}
