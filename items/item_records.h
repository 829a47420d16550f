/*
 * Declares one plain record type for each item kind, holding the lines its file stores plus
 * runtime fields that no layout names, together with the numeric codes kept in those fields.
 * Countdown and notification records share the target, repeat, remind and snooze blocks; stopwatch
 * and timer records add a tick timer. The windows' style types are only declared here.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/tick_timer.h"

// Window-style holders belong to the item windows; records only own them.
class Main_Window_Style;
// Only the stopwatch and timer records hold this style type.
class Main_Stopwatch_Window_Style;

/// Kind number of the displayed kinds: a frame's parent_type, the title-image folder.
enum Window_Kind { KIND_COUNTDOWN = 1, KIND_COUNTUP = 2, KIND_STOPWATCH = 3, KIND_TIMER = 4 };

/// Owner code of an alert frame (which_homestar).
enum Alert_Owner { OWNER_COUNTDOWN = 1, OWNER_NOTIFICATION = 2 };

/// Layer code window_l.
enum Layer_Code { LAYER_NORMAL = 0, LAYER_ON_TOP = 1, LAYER_HIDDEN = 2 };

/// Skin kind, line 1 of a style file.
enum Skin_Kind { SKIN_PLAIN = 1, SKIN_LED = 2, SKIN_PICTURE = 3 };

// Codes of done, snooze, remind and preformrepeat.
inline constexpr int STATE_RUNNING = 0;
// REMIND_OFF and REPEAT_OFF share 2002 with STATE_FINISHED, and SNOOZE_ARMED shares 1 with
// REMIND_ARMED, so a value alone does not tell which field it came from.
inline constexpr int STATE_FINISHED = 2002;
inline constexpr int STATE_SNOOZING = 4004;
inline constexpr int STATE_DONE = 1001;
inline constexpr int STATE_SHOWN = 1111;
inline constexpr int SNOOZE_ARMED = 1;
inline constexpr int SNOOZE_CLEARED = 10;
inline constexpr int REMIND_ARMED = 1;
inline constexpr int REMIND_OFF = 2002;
inline constexpr int REPEAT_OFF = 2002;

// Records are plain data: public fields, constructed with every int 0 and every
// string empty. The holders are shared_ptr because their type is complete only in
// the item windows; each record is still the one owner.

class Countdown_type {
 public:
  std::shared_ptr<Main_Window_Style> the_window;
  std::string names;
  // window_l holds a Layer_Code; window_type is the style number that a heading carries.
  int window_x = 0, window_y = 0, window_h = 0, window_l = 0, window_type = 0;
  int y = 0, m = 0, d = 0, h = 0, mins = 0, s = 0;
  std::string comment;
  std::string url;
  int remind = 0;
  int snooze = 0;
  int repeat_y = 0, repeat_m = 0, repeat_d = 0, repeat_h = 0, repeat_mins = 0, repeat_s = 0;
  int remind_y = 0, remind_m = 0, remind_d = 0, remind_h = 0, remind_mins = 0, remind_s = 0;
  int snooze_y = 0, snooze_m = 0, snooze_d = 0, snooze_h = 0, snooze_mins = 0, snooze_s = 0;
  int done = 0;
  // These are not among the layout lines, so no file restores them.
  int cy = 0, cm = 0, cd = 0, ch = 0, cMins = 0, cs = 0;
  int preformrepeat = 0;
  int mon = 0, tue = 0, wed = 0, thu = 0, fri = 0, sat = 0, sun = 0, week = 0;
  // This is the one int that starts at 1 rather than 0.
  int number_of_snoozes = 1;
  int action = 0;
  int hide = 0;
  int snooze_temp_y = 0, snooze_temp_m = 0, snooze_temp_d = 0, snooze_temp_h = 0,
      snooze_temp_mins = 0, snooze_temp_s = 0;
  int c_snooze_y = 0, c_snooze_m = 0, c_snooze_d = 0, c_snooze_h = 0, c_snooze_Mins = 0,
      c_snooze_s = 0;
  int c_snooze_y2 = 0, c_snooze_m2 = 0, c_snooze_d2 = 0, c_snooze_h2 = 0, c_snooze_Mins2 = 0,
      c_snooze_s2 = 0;
  // Not stored in the countdown file.
  int YAOTV = 0;
};

class Countup_type {
 public:
  std::shared_ptr<Main_Window_Style> the_window;
  std::string name;
  int window_x = 0, window_y = 0, window_h = 0, window_l = 0, window_type = 0;
  int miliseconds = 0;
  int y = 0, m = 0, d = 0, h = 0, mins = 0, s = 0;
  std::string comment;
  int cy = 0, cm = 0, cd = 0, ch = 0, cMins = 0, cs = 0;
  int hide = 0;
  int YAOTV = 0;
};

class Notification_type {
 public:
  std::shared_ptr<Main_Window_Style> the_window;  // always empty: no frames
  std::string name;
  int y = 0, m = 0, d = 0, h = 0, mins = 0, s = 0;
  std::string comment;
  std::string url;
  int remind = 0;
  int snooze = 0;
  int repeat_y = 0, repeat_m = 0, repeat_d = 0, repeat_h = 0, repeat_mins = 0, repeat_s = 0;
  int remind_y = 0, remind_m = 0, remind_d = 0, remind_h = 0, remind_mins = 0, remind_s = 0;
  int snooze_y = 0, snooze_m = 0, snooze_d = 0, snooze_h = 0, snooze_mins = 0, snooze_s = 0;
  int cy = 0, cm = 0, cd = 0, ch = 0, cMins = 0, cs = 0;
  // This block and the csy block are not among the notification's lines.
  int cry = 0, crm = 0, crd = 0, crh = 0, crMins = 0, crs = 0;
  int csy = 0, csm = 0, csd = 0, csh = 0, csMins = 0, css = 0;
  int done = 0;
  int preformrepeat = 0;
  int mon = 0, tue = 0, wed = 0, thu = 0, fri = 0, sat = 0, sun = 0, week = 0;
  int action = 0;
  int snooze_temp_y = 0, snooze_temp_m = 0, snooze_temp_d = 0, snooze_temp_h = 0,
      snooze_temp_mins = 0, snooze_temp_s = 0;
  int c_snooze_y = 0, c_snooze_m = 0, c_snooze_d = 0, c_snooze_h = 0, c_snooze_Mins = 0,
      c_snooze_s = 0;
  int c_snooze_y2 = 0, c_snooze_m2 = 0, c_snooze_d2 = 0, c_snooze_h2 = 0, c_snooze_Mins2 = 0,
      c_snooze_s2 = 0;
};

class Stopwatch_type {
 public:
  // Holds the stopwatch style type, unlike the Main_Window_Style of the other kinds.
  std::shared_ptr<Main_Stopwatch_Window_Style> the_window;
  std::string name;
  int window_x = 0, window_y = 0, window_h = 0, window_l = 0, window_type = 0;
  int miliseconds = 0;
  int onoff = 0;
  int y = 0, m = 0, d = 0, h = 0, mins = 0, s = 0;
  std::string comment;
  std::string url;
  // A unique_ptr member makes the record move-only, so stopwatch and timer records cannot be
  // copied.
  std::unique_ptr<platform::TickTimer> times;
  // Not stored; for a stopwatch, only miliseconds is a file line.
  int miliseconds_total = 0;
  int hide = 0;
  int YAOTV = 0;
};

class Stopwatch_down_type {
 public:
  std::shared_ptr<Main_Stopwatch_Window_Style> the_window;
  std::string name;
  int window_x = 0, window_y = 0, window_h = 0, window_l = 0, window_type = 0;
  int miliseconds = 0;
  int onoff = 0;
  int y = 0, m = 0, d = 0, h = 0, mins = 0, s = 0;
  std::string comment;
  std::string url;
  std::unique_ptr<platform::TickTimer> times;
  int miliseconds_total = 0;
  int miliseconds_start = 0;
  int hide = 0;
  // This is not a file line, so it starts at 0 whenever a record is made.
  int finished = 0;
  int YAOTV = 0;
  // A Finish_Action code, stored as the timer file's last line.
  int action = 0;
};

class StickyNote_type {
 public:
  std::shared_ptr<Main_Window_Style> the_window;  // always empty
  std::string name;
  int window_x = 0, window_y = 0, window_h = 0, window_l = 0, window_type = 0;
  std::string comment;
  // None of these is a sticky-note line.
  int lc = 0, cy = 0, cm = 0, cd = 0, ch = 0, cMins = 0, csecs = 0;
};
