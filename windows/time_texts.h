#pragma once

#include <string>

#include "items/time_fields.h"

/// The six time parts a countdown has left or a count-up has elapsed.
template <class Item>
Time_Parts Time_Parts_Of(const Item& item) {
  return Read_Time(item, Time_Left_Fields<Item>);
}

/// Plain decimal with "0" in front of anything below 10 (so -3 reads 0-3).
std::string Two_Digits(int value);

/// yy/mm/dd hh:mm:ss
std::string LED_Time_Text(const Time_Parts& parts);

/// Five spaces, yy/mm/dd, three spaces, hh:mm:ss.
std::string Plain_Time_Text(const Time_Parts& parts);
