#include "windows/time_texts.h"

std::string Two_Digits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

namespace {

std::string Date_Part(const Time_Parts& p) {
  return Two_Digits(p.years) + "/" + Two_Digits(p.months) + "/" + Two_Digits(p.days);
}

std::string Clock_Part(const Time_Parts& p) {
  return Two_Digits(p.hours) + ":" + Two_Digits(p.minutes) + ":" + Two_Digits(p.seconds);
}

}  // namespace

std::string LED_Time_Text(const Time_Parts& parts) {
  return Date_Part(parts) + " " + Clock_Part(parts);
}

std::string Plain_Time_Text(const Time_Parts& parts) {
  return "     " + Date_Part(parts) + "   " + Clock_Part(parts);
}
