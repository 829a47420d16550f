/*
 * Runs stopwatches that count up and timers that count down. Each item keeps the count of its
 * finished runs in miliseconds_total and the running tick timer's count in miliseconds; every tick
 * copies the timer's count in, and the sum is formatted and handed to the frames. Stop folds the
 * running count into the total and drops the timer, so a later Start resumes from the kept total.
 * A timer finishes once its start count minus that sum reaches zero.
 */
#include "items/stopwatch_timing.h"

#include "items/alert_requests.h"
#include "items/alert_styles.h"
#include "items/beep_sound.h"
#include "items/finish_actions.h"
#include "items/skin_updates.h"

namespace {

// Texts start from a string and are appended to: at -O3, GCC 12 takes "literal" +
// std::string&& for an overlapping copy (-Wrestrict, a false alarm).
std::string Two_Digits(long long value) {
  // Pads only single digits; no negative value arrives here, since Stopwatch_Text strips the sign
  // first.
  std::string text = value < 10 ? "0" : "";
  text += std::to_string(value);
  return text;
}

template <class Item>
void Read_Tick_Count(Item& item) {
  if (item.times) item.miliseconds = item.times->Count();
}

template <class Item>
long long Counted_Tenths(const Item& item) {
  return static_cast<long long>(item.miliseconds_total) + item.miliseconds;
}

template <class Item>
void Stop(Item& item) {
  // Folding the running count in before zeroing it keeps the sum that Counted_Tenths returns
  // unchanged across a stop.
  item.miliseconds_total += item.miliseconds;
  item.miliseconds = 0;
  item.times.reset();
}

void Finish(Stopwatch_down_type& timer) {
  timer.finished = 1;
  Beep_Sound.Play();
  const std::string title = "Stopwatch : " + timer.name;
  Open_Alert({.kind = Alert_Kind::Simple_Message,
              .title = title,
              .text = title + " has finished\n" + timer.comment,
              .style = Alert_Style_Default_Frame});
  Do_Finish_Action(timer.action, timer.url, timer.name, timer.comment);
}

}  // namespace

std::string Stopwatch_Text(long long tenths) {
  // A negative count comes only from an edited file; shown with its sign, not garbled.
  if (tenths < 0) {
    std::string text = "-";
    text += Stopwatch_Text(-tenths);
    return text;
  }
  // For example, 36125 tenths give 3612 seconds and 60 minutes, so the text is "01:00:12.5".
  const long long seconds = tenths / 10;
  const long long minutes = seconds / 60;
  return Two_Digits(minutes / 60) + ":" + Two_Digits(minutes % 60) + ":" +
         Two_Digits(seconds % 60) + "." + std::to_string(tenths % 10);
}

void Tick_spw(Stopwatch_type& stopwatch) {
  Read_Tick_Count(stopwatch);
  const std::string text = Stopwatch_Text(Counted_Tenths(stopwatch));
  if (stopwatch.the_window) Installed_Skin_Updates().Show_spw_Time(stopwatch, text);
}

void Tick_sdw(Stopwatch_down_type& timer) {
  Read_Tick_Count(timer);
  const long long left = timer.miliseconds_start - Counted_Tenths(timer);
  // finished makes this fire on one tick only; the timer keeps counting afterwards, so left keeps
  // falling below zero.
  if (left <= 0 && timer.finished == 0) Finish(timer);
  if (!timer.the_window) return;
  // Reached only while left is above zero, so the digit parts below are never negative.
  if (timer.finished == 0) {
    Installed_Skin_Updates().Show_sdw_Time(timer, Stopwatch_Text(left));
    const long long seconds = left / 10;
    const long long minutes = seconds / 60;
    Installed_Skin_Updates().Show_sdw_Digits(
        timer, static_cast<int>(minutes / 60), static_cast<int>(minutes % 60),
        static_cast<int>(seconds % 60), static_cast<int>(left % 10));
  } else {
    // No more digits: the frames see the timer finished and show zeros in every skin.
    Installed_Skin_Updates().Show_sdw_Time(timer, Stopwatch_Text(0));
  }
}

void Start_spw(Stopwatch_type& stopwatch) { stopwatch.times = platform::Start_Tick_Timer(); }
void Start_sdw(Stopwatch_down_type& timer) { timer.times = platform::Start_Tick_Timer(); }
void Stop_spw(Stopwatch_type& stopwatch) { Stop(stopwatch); }
void Stop_sdw(Stopwatch_down_type& timer) { Stop(timer); }

void Reset_spw(Stopwatch_type& stopwatch) {
  Stop(stopwatch);
  stopwatch.miliseconds_total = 0;
  stopwatch.miliseconds = 0;
}

void Reset_sdw(Stopwatch_down_type& timer) {
  Stop(timer);
  timer.miliseconds_total = 0;
  timer.miliseconds = 0;
  timer.finished = 0;
}
