/*
 * Implements the interface the items use to reach their frames. Each method first skips an item
 * with no window holder, then either forwards to that holder's own method or writes to its skins
 * directly. While a stopwatch's or timer's frames are not yet made, its times go into the holder's
 * Deferred_Frames record instead, so the newest text and digits wait there for the frames.
 * Install_Window_Skin_Updates registers one static instance with the seam.
 */
#include "windows/window_skin_updates.h"

#include "items/toolkit_text.h"
#include "windows/led/basic_led_frame.h"
#include "windows/led/basic_stopwatch_led_frame.h"
#include "windows/picture/digit_split.h"
#include "windows/picture/shaped.h"
#include "windows/picture/shaped_stopwatch.h"
#include "windows/plain/simple_1.h"
#include "windows/plain/simple_stopwatch_1.h"
#include "windows/skin_pairs.h"
#include "windows/skin_visit.h"

void Window_Skin_Updates::update_cdw_text(Countdown_type& countdown) {
  if (countdown.the_window) countdown.the_window->update_cdw_text(countdown);
}

void Window_Skin_Updates::update_ups_text(Countup_type& countup) {
  if (countup.the_window) countup.the_window->update_ups_text(countup);
}

void Window_Skin_Updates::Repaint_ups_Pictures(Countup_type& countup) {
  // Only a count-up's picture skin is refreshed here; with an LED or plain skin, or none, nothing
  // happens.
  if (!countup.the_window || !countup.the_window->Picture) return;
  const PictureWindow& picture = *countup.the_window->Picture;
  Refresh_Pair(picture.set1, picture.set2);
}

void Window_Skin_Updates::update_window(Countdown_type& countdown) {
  if (countdown.the_window) countdown.the_window->update_window(countdown);
}

void Window_Skin_Updates::Hide_All_Skins(Countdown_type& countdown) {
  if (!countdown.the_window) return;
  Main_Window_Style& holder = *countdown.the_window;
  if (holder.Basic1) holder.Basic1->HideAll();
  if (holder.BasicLED) holder.BasicLED->HideAll();
  if (holder.Picture) holder.Picture->HideAll();
}

void Window_Skin_Updates::update_cdw_xy(Countdown_type& countdown) {
  if (countdown.the_window) countdown.the_window->update_cdw_xy(countdown);
}

void Window_Skin_Updates::update_ups_xy(Countup_type& countup) {
  if (countup.the_window) countup.the_window->update_ups_xy(countup);
}

void Window_Skin_Updates::update_spw_xy(Stopwatch_type& stopwatch) {
  if (stopwatch.the_window) stopwatch.the_window->update_spw_xy(stopwatch);
}

void Window_Skin_Updates::update_sdw_xy(Stopwatch_down_type& timer) {
  if (timer.the_window) timer.the_window->update_sdw_xy(timer);
}

namespace {

// The text is converted once and the same text goes to both the plain and the LED skin. Picture
// frames get no text from here.
void Show_Stopwatch_Text(Main_Stopwatch_Window_Style& holder, const std::string& text) {
  const wxString shown = To_Toolkit_Text(text);
  if (holder.Basic1) holder.Basic1->ChangeText(shown);
  if (holder.BasicLED) holder.BasicLED->ChangeText(shown);
}

/// The time parts into both picture frames; only frames whose digits change are
/// repainted, as a stopped timer gets the same parts on every tick.
void Show_Timer_Digits(const PictureStopwatchWindow& picture, Clock_Parts parts) {
  for (ShapedStopwatch* frame : {picture.set1, picture.set2}) {
    // Null frames are skipped, and so are frames whose four fields already match. For example, a
    // stopped timer showing 0:01:05.3 is handed 0, 1, 5, 3 again, and neither frame repaints.
    if (!frame || (frame->d_Hours == parts.hours && frame->d_Mins == parts.minutes &&
                   frame->d_Seconds == parts.seconds && frame->d_Mills == parts.tenths))
      continue;
    frame->d_Hours = parts.hours;
    frame->d_Mins = parts.minutes;
    frame->d_Seconds = parts.seconds;
    frame->d_Mills = parts.tenths;
    // Refresh(true) also erases the background before the frame repaints.
    frame->Refresh(true);
  }
}

}  // namespace

void Window_Skin_Updates::Show_spw_Time(Stopwatch_type& stopwatch, const std::string& text) {
  if (!stopwatch.the_window) return;
  // No frame exists yet, so the text is only stored; each call overwrites it, and only the latest
  // text survives.
  if (auto& deferred = stopwatch.the_window->Deferred) {
    deferred->time_text = text;
    return;
  }
  Show_Stopwatch_Text(*stopwatch.the_window, text);
  // A stopwatch's picture frames are only refreshed here; they receive neither text nor digits.
  if (const auto& picture = stopwatch.the_window->Picture)
    Refresh_Pair(picture->set1, picture->set2);
}

void Window_Skin_Updates::Show_sdw_Time(Stopwatch_down_type& timer, const std::string& text) {
  if (!timer.the_window) return;
  if (auto& deferred = timer.the_window->Deferred) {
    deferred->time_text = text;
    // The stored digits are cleared as well, so frames made later match the made frames of a
    // finished timer.
    if (timer.finished != 0) deferred->digits = Clock_Parts{};
    return;
  }
  Show_Stopwatch_Text(*timer.the_window, text);
  // A finished timer gets no more digits; its picture frames read 00:00:00.0 like
  // its other frames, until it is reset.
  if (timer.finished != 0 && timer.the_window->Picture)
    Show_Timer_Digits(*timer.the_window->Picture, Clock_Parts{});
}

void Window_Skin_Updates::Show_sdw_Digits(Stopwatch_down_type& timer, int hours, int mins,
                                          int seconds, int tenths) {
  if (!timer.the_window) return;
  if (auto& deferred = timer.the_window->Deferred) {
    deferred->digits = Clock_Parts{hours, mins, seconds, tenths};
    return;
  }
  // Digits go only to the picture frames; LED and plain frames get the timer's time through
  // Show_sdw_Time's text.
  if (timer.the_window->Picture)
    Show_Timer_Digits(*timer.the_window->Picture, Clock_Parts{hours, mins, seconds, tenths});
}

void Install_Window_Skin_Updates() {
  // The function-local static is built on the first call, so the pointer handed to the seam stays
  // valid for the whole run.
  static Window_Skin_Updates frames;
  Skin_Updates_Seam().Install(&frames);
}
