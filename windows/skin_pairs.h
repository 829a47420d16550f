#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <optional>

#include "ledpanel/matrix_object.h"
#include "windows/led/led_frame_layout.h"
#include "windows/led/led_panel_slots.h"
#include "windows/pair_state.h"
#include "windows/skin_frame.h"

class BasicLEDFrame;
class BasicStopwatchLEDFrame;
class Shaped;
class ShapedStopwatch;
class Simple_1;
class Simple_Stopwatch_1;

// What every skin does to its pair: the normal frame and its always-on-top twin.
// A frame that does not exist (yet) is passed over.

/// Shows the other frame of the pair.
void Switch_Pair(int& whoisontop, Skin_Frame* normal, Skin_Frame* twin);
void Hide_Pair(int& whoisontop, Skin_Frame* normal, Skin_Frame* twin);
void Set_Pair_Opacity(Skin_Frame* normal, Skin_Frame* twin, int alpha);
/// Normal frame first, then the twin, top-left corners at (x, y).
void Move_Pair(Skin_Frame* normal, Skin_Frame* twin, int x, int y);
/// Both frames, centred by their outer size on the monitor of the one shown.
void Centre_Pair(Skin_Frame* normal, Skin_Frame* twin);
/// The frame's outer rectangle on the screen, where it stands or is to stand.
wxRect Outer_Rect(const Skin_Frame& frame);
/// Repaints both frames, background erased.
void Refresh_Pair(Skin_Frame* normal, Skin_Frame* twin);

/// The frame the skin counts as shown: the twin for Whoisontop 0, else the normal one.
template <class Skin>
auto* Shown_Frame(const Skin& skin) {
  return Twin_Is_Shown(skin.Whoisontop) ? skin.Twin_Frame() : skin.Normal_Frame();
}

// The skin objects. The toolkit owns their frames as top-level windows; a skin
// keeps them until the program ends. The members are defined, for the six skins,
// in skin_pairs.cpp, where the frame classes are complete.

/// What every skin does alike, on the frames Skin names (Normal_Frame, Twin_Frame)
/// and as Skin::traits says its kind differs.
template <class Skin>
class Skin_Pair {
 public:
  int Whoisontop = 0;

  /// Shows the other frame of the pair.
  int SwitchShown();
  int HideAll();
  int SetHowTrans(int alpha);
  int Set_Parents(int kind, int index);
  /// Where the frame counted as shown stands, shown or not; none before it exists.
  std::optional<wxRect> Shown_Outer_Rect() const;

 protected:
  /// The switches that end the skin's creation.
  void Show_Created();
  /// Normal frame first, then the twin, top-left corners at (x, y).
  int Move_Frames(int x, int y);

 private:
  Skin& Self() { return static_cast<Skin&>(*this); }
};

/// A pair with the frames set1 and set2 that keeps its item itself: the plain and
/// picture skins.
template <class Frame, Pair_Traits Traits>
class Set_Pair : public Skin_Pair<Set_Pair<Frame, Traits>> {
 public:
  static constexpr Pair_Traits traits = Traits;

  Frame* set1 = nullptr;  // normal
  Frame* set2 = nullptr;  // always on top
  int parent_type = 0;
  int parent_number = 0;

  Frame* Normal_Frame() const { return set1; }
  Frame* Twin_Frame() const { return set2; }

 protected:
  /// Both frames, titled with the item's name, then the creation's switches.
  int Create_Pair(const wxString& title, long style, long twin_style);
};

/// The plain-text skin: one line of text in each frame; its creation ends with the
/// normal frame shown.
template <class Frame, Pair_Traits Traits>
class Plain_Pair : public Set_Pair<Frame, Traits> {
 public:
  /// The text on the shown frame's label, and on a hidden one's once it is shown;
  /// 1 when a label had another text, else 0 and the toolkit is not called.
  int ChangeText(const wxString& text);
  /// Shows the other frame of the pair, with the latest text.
  int SwitchShown();
  /// The latest text on the frame's label if it shows another; 1 when it did.
  int Bring_Current(Frame* frame);

 protected:
  int Create_Plain(const wxString& title);

 private:
  std::optional<wxString> m_latest_text;
};

/// The plain-text skin of a countdown or count-up.
class CoreSimple1 : public Plain_Pair<Simple_1, PLAIN_DATED_PAIR> {
 public:
  int Create_Simple1(const wxString& title) { return Create_Plain(title); }
  int Move_Simple1(int x, int y) { return Move_Frames(x, y); }
};

/// The plain-text skin of a stopwatch or timer.
class CoreSimpleStopwatch1 : public Plain_Pair<Simple_Stopwatch_1, PLAIN_STOPWATCH_PAIR> {
 public:
  int Create_Stopwatch_Simple1(const wxString& title) { return Create_Plain(title); }
  int Move_Stopwatch_Simple1(int x, int y) { return Move_Frames(x, y); }
};

/// The LED skin: each frame with its own panel in LED_Panels (slots WhichLED1 and
/// WhichLED2); its creation ends with the normal frame shown.
template <class Frame, Pair_Traits Traits>
class LED_Pair : public Skin_Pair<LED_Pair<Frame, Traits>> {
 public:
  static constexpr Pair_Traits traits = Traits;

  Frame* LED = nullptr;       // normal
  Frame* LEDOnTop = nullptr;  // always on top
  int WhichLED1 = 0;
  int WhichLED2 = 0;

  /// The text on the shown frame's panel, and on a hidden one's once it is shown.
  int ChangeText(const wxString& text);
  int SwitchShown();
  int HideAll();
  int Move_Simple1(int x, int y) { return this->Move_Frames(x, y); }

  /// The frames made later go into these slots, taken when the skin was due.
  void Use_Reserved_Slots(LED_Slot_Pair slots) { m_reserved_slots = slots; }

  /// Repaints the shown panel's columns that texts set since the last repaint changed.
  void Repaint_Changed_Text() requires(Traits.keeps_text_changed);

  Frame* Normal_Frame() const { return LED; }
  Frame* Twin_Frame() const { return LEDOnTop; }

 protected:
  /// Both frames sized for a field of `columns` LEDs.
  int Create_Pair(const wxString& title, int pointsize, int colour, int scroll, int showInactive,
                  int columns, int extra_height);

 private:
  /// After frames were shown or hidden: only the shown frame's panel follows the
  /// texts and scrolls. Shown in place of the panel seen last, it goes on from what
  /// that one showed, with the latest text.
  void Follow_Shown();
  /// The slot of the shown frame's panel; -1 while both frames are hidden.
  int Shown_Slot() const;

  ColumnSpan m_changed_columns{0, LED_FIELD_COLUMNS - 1};  // since the last repaint
  std::optional<LED_Slot_Pair> m_reserved_slots;
  std::optional<wxString> m_latest_text;
  int m_seen_slot = -1;  // the slot of the panel shown last
};

/// The LED skin of a countdown or count-up.
class CoreBasicLED : public LED_Pair<BasicLEDFrame, LED_DATED_PAIR> {
 public:
  int Create_Basic_LED(const wxString& title, int pointsize, int colour, int scroll,
                       int showInactive) {
    return Create_Pair(title, pointsize, colour, scroll, showInactive, LED_FIELD_COLUMNS,
                       LED_FRAME_EXTRA_HEIGHT);
  }
};

/// The LED skin of a stopwatch or timer.
class CoreStopwatchBasicLED : public LED_Pair<BasicStopwatchLEDFrame, LED_STOPWATCH_PAIR> {
 public:
  int Create_Basic_Stopwatch_LED(const wxString& title, int pointsize, int colour, int scroll,
                                 int showInactive) {
    return Create_Pair(title, pointsize, colour, scroll, showInactive, LED_STOPWATCH_FIELD_COLUMNS,
                       LED_STOPWATCH_FRAME_EXTRA_HEIGHT);
  }
};

/// The picture skin: two shaped frames. It has no ChangeText: the frames paint the
/// item's time parts themselves.
template <class Frame>
class Picture_Pair : public Set_Pair<Frame, PICTURE_PAIR> {
 public:
  /// Both frames, hidden.
  int Create_Picture(const wxString& title);
  int SetShape(const wxString& path);
  /// Slots 0 to 9 the digits, 11 the background, 12 the title image; others ignored.
  int AddBitmap(int slot, const wxString& path);
  /// Places 0 to 11; others ignored.
  int SetDrawPoint(int place, int x, int y);
  int Move(int x, int y) { return this->Move_Frames(x, y); }
};

/// The picture skin of a countdown or count-up.
class PictureWindow : public Picture_Pair<Shaped> {};

/// The picture skin of a stopwatch or timer.
class PictureStopwatchWindow : public Picture_Pair<ShapedStopwatch> {};
