/*
 * Implements the two window holders. A countdown's or count-up's Time_Parts are turned into LED
 * and plain texts, but only when they differ from the parts last handed over. The picture skin
 * repaints through update_window. Position read-back copies a shown frame's corner into the item's
 * window_x and window_y.
 */
#include "windows/window_style_holders.h"

#include "items/toolkit_text.h"
#include "windows/led/basic_led_frame.h"
#include "windows/led/basic_stopwatch_led_frame.h"
#include "windows/picture/shaped.h"
#include "windows/picture/shaped_stopwatch.h"
#include "windows/plain/simple_1.h"
#include "windows/plain/simple_stopwatch_1.h"
#include "windows/skin_pairs.h"
#include "windows/skin_visit.h"
#include "windows/time_texts.h"

namespace {

// Every skin present writes in turn; with one skin its frame's position stands.
template <class Holder, class Item>
void Read_Back_Position(Holder& holder, Item& item) {
  // A skin whose Shown_Frame gives null is skipped; if no skin has a shown frame, the item keeps
  // its old window_x and window_y.
  Visit_Each_Skin(holder, [&](auto& skin) {
    if (const auto* frame = Shown_Frame(skin)) {
      const wxPoint position = frame->GetPosition();
      item.window_x = position.x;
      item.window_y = position.y;
    }
  });
}

template <class Skin>
void Refresh_Skin(Skin& skin) {
  Refresh_Pair(skin.Normal_Frame(), skin.Twin_Frame());
}

}  // namespace

// These are defaulted here, where the skin types are complete, so the unique_ptr members can
// delete them.
Main_Window_Style::Main_Window_Style() = default;
Main_Window_Style::~Main_Window_Style() = default;

// The clock hands the texts over four times a second, and they change once a second.
bool Main_Window_Style::Parts_Changed(const Time_Parts& parts) {
  // A holder with only a picture skin, or none, never records parts, because no skin takes text.
  if (!BasicLED && !Basic1) return false;
  // An empty m_texts_parts compares unequal to any parts, so the first call always hands the texts
  // over.
  if (m_texts_parts == parts) return false;
  m_texts_parts = parts;
  return true;
}

void Main_Window_Style::update_cdw_text(Countdown_type& countdown) {
  const Time_Parts parts = Time_Parts_Of(countdown);
  if (!Parts_Changed(parts)) return;
  if (BasicLED) BasicLED->ChangeText(To_Toolkit_Text(LED_Time_Text(parts)));
  if (Basic1) Basic1->ChangeText(To_Toolkit_Text(Plain_Time_Text(parts)));
}

void Main_Window_Style::update_cdw_xy(Countdown_type& countdown) {
  Read_Back_Position(*this, countdown);
}

void Main_Window_Style::update_ups_xy(Countup_type& countup) { Read_Back_Position(*this, countup); }

void Main_Window_Style::update_ups_text(Countup_type& countup) {
  const Time_Parts parts = Time_Parts_Of(countup);
  if (!Parts_Changed(parts)) return;
  if (BasicLED) {
    BasicLED->ChangeText(To_Toolkit_Text(LED_Time_Text(parts)));
    BasicLED->Repaint_Changed_Text();
  }
  if (Basic1) Basic1->ChangeText(To_Toolkit_Text(Plain_Time_Text(parts)));
}

// The countdown argument is unused. Plain frames are not repainted here; only LED frames with
// changed text and both picture frames are.
void Main_Window_Style::update_window(Countdown_type&) {
  if (BasicLED) BasicLED->Repaint_Changed_Text();
  if (Picture) Refresh_Skin(*Picture);
}

Main_Stopwatch_Window_Style::Main_Stopwatch_Window_Style() = default;
Main_Stopwatch_Window_Style::~Main_Stopwatch_Window_Style() = default;

void Main_Stopwatch_Window_Style::update_spw_xy(Stopwatch_type& stopwatch) {
  Read_Back_Position(*this, stopwatch);
}

void Main_Stopwatch_Window_Style::update_sdw_xy(Stopwatch_down_type& timer) {
  Read_Back_Position(*this, timer);
}
