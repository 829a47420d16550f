#pragma once

#include <memory>
#include <optional>
#include <string>

#include "items/calendar.h"
#include "items/item_records.h"
#include "windows/led/led_panel_slots.h"
#include "windows/picture/digit_split.h"
#include "windows/style_file.h"

class CoreBasicLED;
class CoreSimple1;
class PictureWindow;
class CoreStopwatchBasicLED;
class CoreSimpleStopwatch1;
class PictureStopwatchWindow;

/// What an item stored hidden keeps until its frames are first needed: they are made
/// then from the style read at start-up, in the LED slots taken at start-up.
struct Deferred_Frames {
  Item_Style style;
  LED_Slot_Pair led_slots;
  std::optional<std::string> time_text;  // a stopwatch's or timer's last time meanwhile
  std::optional<Clock_Parts> digits;     // ... and a timer's last digits
};

/// The frames of one countdown or count-up, whatever its skin: at most one of the
/// three skins is set, and with none every operation does nothing.
class Main_Window_Style {
 public:
  Main_Window_Style();
  ~Main_Window_Style();

  std::unique_ptr<CoreBasicLED> BasicLED;
  std::unique_ptr<CoreSimple1> Basic1;
  std::unique_ptr<PictureWindow> Picture;
  std::string String1;  // the style's text line or picture folder; nothing shows it
  /// Set while the skin waits to be made; the skin fields stay empty meanwhile.
  std::unique_ptr<Deferred_Frames> Deferred;

  /// The time left as text on the LED and plain frames; LED frames repaint later.
  void update_cdw_text(Countdown_type& countdown);
  /// The shown frame's top-left corner into window_x and window_y.
  void update_cdw_xy(Countdown_type& countdown);
  void update_ups_xy(Countup_type& countup);
  /// The time elapsed as text; the LED frames repaint at once.
  void update_ups_text(Countup_type& countup);
  /// Repaints the LED and picture frames, the last step of every tick.
  void update_window(Countdown_type& countdown);

 private:
  /// True when the skins were last handed the texts of other parts, or none.
  bool Parts_Changed(const Time_Parts& parts);

  std::optional<Time_Parts> m_texts_parts;  // the parts the skins' texts were made from
};

/// The frames of one stopwatch or timer; their tick writes the text itself.
class Main_Stopwatch_Window_Style {
 public:
  Main_Stopwatch_Window_Style();
  ~Main_Stopwatch_Window_Style();

  std::unique_ptr<CoreStopwatchBasicLED> BasicLED;
  std::unique_ptr<CoreSimpleStopwatch1> Basic1;
  std::unique_ptr<PictureStopwatchWindow> Picture;
  std::string String1;
  std::unique_ptr<Deferred_Frames> Deferred;

  void update_spw_xy(Stopwatch_type& stopwatch);
  void update_sdw_xy(Stopwatch_down_type& timer);
};
