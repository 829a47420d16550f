/*
 * Drives each item's pair of frames, a normal one and a twin made with another style. Free
 * functions switch, hide, move, centre, set the opacity of and refresh both frames, skipping null
 * ones, and Skin_Pair applies them to a skin's Normal_Frame and Twin_Frame, with Whoisontop
 * recording the state. Set_Pair creates both frames and then runs Show_Created. Plain_Pair and
 * LED_Pair keep the latest text, hand it only to a shown frame and catch the newly shown one up at
 * each switch. Picture_Pair forwards the shape, digit bitmaps and draw points to both frames.
 * Traits choose per skin whether a switch reshapes or centres, how many switches creation makes,
 * whether parents are kept and whether LED text tracks changed columns.
 */
#include "windows/skin_pairs.h"

#include <utility>

#include "platform/frame_settling.h"
#include "windows/frame_styles.h"
#include "windows/led/basic_led_frame.h"
#include "windows/led/basic_stopwatch_led_frame.h"
#include "windows/led/led_panel_setup.h"
#include "windows/led/led_panel_slots.h"
#include "windows/picture/digit_places.h"
#include "windows/picture/picture_frame_parts.h"
#include "windows/picture/shaped.h"
#include "windows/picture/shaped_stopwatch.h"
#include "windows/plain/simple_1.h"
#include "windows/plain/simple_stopwatch_1.h"

namespace {

void Show_Frame(Skin_Frame* frame, bool show) {
  if (frame) frame->Show(show);
}

}  // namespace

void Switch_Pair(int& whoisontop, Skin_Frame* normal, Skin_Frame* twin) {
  // The test reads the state before the switch: if the twin was shown, the normal frame comes up,
  // the twin goes down and the state is then flipped.
  const bool show_normal = Twin_Is_Shown(whoisontop);
  Show_Frame(normal, show_normal);
  Show_Frame(twin, !show_normal);
  whoisontop = Switched(whoisontop);
}

void Hide_Pair(int& whoisontop, Skin_Frame* normal, Skin_Frame* twin) {
  // The state is marked hidden first, whatever it was before, then both frames are hidden.
  whoisontop = Hidden(whoisontop);
  Show_Frame(normal, false);
  Show_Frame(twin, false);
}

void Set_Pair_Opacity(Skin_Frame* normal, Skin_Frame* twin, int alpha) {
  for (Skin_Frame* frame : {normal, twin})
    if (frame) frame->Set_Opacity(alpha);
}

// The move replaces a centring that waits for the frame's mapping.
void Move_Pair(Skin_Frame* normal, Skin_Frame* twin, int x, int y) {
  for (Skin_Frame* frame : {normal, twin}) {
    if (!frame) continue;
    Forget_Centring(*frame);
    frame->Move(x, y);
  }
}

wxRect Outer_Rect(const Skin_Frame& frame) { return {frame.GetPosition(), frame.GetSize()}; }

// Both go to the monitor the user sees the item on: the shown frame's.
void Centre_Pair(Skin_Frame* normal, Skin_Frame* twin) {
  // The twin is chosen when it is shown or when there is no normal frame; otherwise the normal
  // one, even if it is hidden too.
  const Skin_Frame* shown = (twin && twin->IsShown()) || !normal ? twin : normal;
  // With both frames null there is nothing to centre.
  if (!shown) return;
  const wxRect beside = Outer_Rect(*shown);
  for (Skin_Frame* frame : {normal, twin})
    if (frame) Centre_On_Monitor_Of(*frame, beside);
}

void Refresh_Pair(Skin_Frame* normal, Skin_Frame* twin) {
  for (Skin_Frame* frame : {normal, twin})
    if (frame) frame->Refresh(true);
}

namespace {

// A frame that a switch centres goes to the monitor the user saw the item on: that
// of the frame shown until then, or its own when the pair was hidden.
template <class Skin>
void Switch_Skin(Skin& skin, Centring_Later later) {
  // The rectangle is taken before the switch, because afterwards Shown_Frame names the other
  // frame.
  const Skin_Frame* before = Shown_Frame(skin);
  const bool seen = before && before->IsShown();
  const wxRect seen_at = seen ? Outer_Rect(*before) : wxRect();
  Switch_Pair(skin.Whoisontop, skin.Normal_Frame(), skin.Twin_Frame());
  auto* shown = Shown_Frame(skin);
  if (!shown) return;
  // if constexpr keeps SetWindowShape out of skins whose traits do not reshape, so frames without
  // it still compile.
  if constexpr (Skin::traits.reshapes_on_switch) shown->SetWindowShape();
  if constexpr (Skin::traits.centres_on_switch)
    Centre_On_Monitor_Of(*shown, seen ? seen_at : Outer_Rect(*shown), later);
}

}  // namespace

template <class Skin>
int Skin_Pair<Skin>::SwitchShown() {
  // A switch asked for later may centre again at mapping; the switches made at creation pass
  // Not_Again instead.
  Switch_Skin(Self(), Centring_Later::Again);
  return 0;
}

template <class Skin>
std::optional<wxRect> Skin_Pair<Skin>::Shown_Outer_Rect() const {
  // Empty when Shown_Frame yields no frame.
  const Skin_Frame* shown = Shown_Frame(static_cast<const Skin&>(*this));
  return shown ? std::optional(Outer_Rect(*shown)) : std::nullopt;
}

template <class Skin>
int Skin_Pair<Skin>::HideAll() {
  Hide_Pair(Whoisontop, Self().Normal_Frame(), Self().Twin_Frame());
  return 0;
}

template <class Skin>
int Skin_Pair<Skin>::SetHowTrans(int alpha) {
  Set_Pair_Opacity(Self().Normal_Frame(), Self().Twin_Frame(), alpha);
  return 0;
}

template <class Skin>
int Skin_Pair<Skin>::Set_Parents(int kind, int index) {
  Skin& skin = Self();
  // Only skins whose traits keep parents store them on the pair; the frames below always get them.
  if constexpr (Skin::traits.keeps_parents) {
    skin.parent_type = kind;
    skin.parent_number = index;
  }
  // Null frames are skipped, so a pair can be given parents before its frames exist.
  for (auto* frame : {skin.Normal_Frame(), skin.Twin_Frame()}) {
    if (!frame) continue;
    frame->parent_type = kind;
    frame->parent_number = index;
  }
  return 0;
}

// The builder moves the frames to their stored place next.
template <class Skin>
void Skin_Pair<Skin>::Show_Created() {
  // Each creation switch is a full Switch_Skin, including any reshape and centring its traits call
  // for.
  for (int i = 0; i < Skin::traits.creator_switches; ++i)
    Switch_Skin(Self(), Centring_Later::Not_Again);
}

template <class Skin>
int Skin_Pair<Skin>::Move_Frames(int x, int y) {
  Move_Pair(Self().Normal_Frame(), Self().Twin_Frame(), x, y);
  return 0;
}

template <class Frame, Pair_Traits Traits>
int Set_Pair<Frame, Traits>::Create_Pair(const wxString& title, long style, long twin_style) {
  // set1 gets the normal style and set2 the twin style; Show_Created runs only after both exist,
  // since a switch uses both.
  set1 = new Frame(title, style);
  set2 = new Frame(title, twin_style);
  this->Show_Created();
  return 0;
}

// The clock hands the same text over four times a second, and a label given its
// own text again would still be drawn anew; a hidden frame gets it when it is shown.
template <class Frame, Pair_Traits Traits>
int Plain_Pair<Frame, Traits>::ChangeText(const wxString& text) {
  m_latest_text = text;
  int handed_over = 0;
  // Hidden frames are skipped; the result is 1 when any shown label was changed, else 0.
  for (Frame* frame : {this->set1, this->set2})
    if (frame && frame->IsShown()) handed_over |= Bring_Current(frame);
  return handed_over;
}

template <class Frame, Pair_Traits Traits>
int Plain_Pair<Frame, Traits>::SwitchShown() {
  Set_Pair<Frame, Traits>::SwitchShown();
  // After the switch, the newly shown frame is given any text it missed while hidden.
  Bring_Current(Shown_Frame(*this));
  return 0;
}

template <class Frame, Pair_Traits Traits>
int Plain_Pair<Frame, Traits>::Bring_Current(Frame* frame) {
  // Returns 0 for no frame, no text yet, or a label that already matches, so an equal label is not
  // set again.
  if (!frame || !m_latest_text || frame->m_text->GetLabel() == *m_latest_text) return 0;
  frame->m_text->SetLabel(*m_latest_text);
  return 1;
}

template <class Frame, Pair_Traits Traits>
int Plain_Pair<Frame, Traits>::Create_Plain(const wxString& title) {
  return this->Create_Pair(title, PLAIN_FRAME_STYLE, PLAIN_TWIN_STYLE);
}

template <class Frame, Pair_Traits Traits>
int LED_Pair<Frame, Traits>::Create_Pair(const wxString& title, int pointsize, int colour,
                                         int scroll, int showInactive, int columns,
                                         int extra_height) {
  // The held size decides both the frame size and the size each panel is initialised with.
  const int held = Held_LED_Point_Size(pointsize, columns);
  const LED_Frame_Size size = LED_Frame_Size_For(held, extra_height);
  LED = new Frame(title, wxSize(size.width, size.height), LED_FRAME_STYLE);
  LEDOnTop = new Frame(title, wxSize(size.width, size.height), LED_TWIN_STYLE);
  // Reserved slots are used when present; otherwise a new pair is taken, one slot per frame.
  const LED_Slot_Pair slots = m_reserved_slots ? *m_reserved_slots : Take_LED_Slot_Pair();
  WhichLED1 = slots.first;
  WhichLED2 = slots.second;
  // LED uses WhichLED1 and LEDOnTop uses WhichLED2, the pairing Shown_Slot relies on.
  Frame::Initialise(LED, held, showInactive, colour, scroll, WhichLED1);
  Frame::Initialise(LEDOnTop, held, showInactive, colour, scroll, WhichLED2);
  this->Show_Created();
  // Follow_Shown runs after the creation switches so scrolling matches the frame left shown.
  Follow_Shown();
  return 0;
}

namespace {

template <class Frame, Pair_Traits Traits>
void Set_Panel_Text(const wxString& text, int slot, ColumnSpan& changed) {
  // Only skins that track changed columns fold the span NewText returns into the stored one.
  if constexpr (Traits.keeps_text_changed)
    changed = changed.With(Frame::NewText(text, slot));
  else
    Frame::NewText(text, slot);
}

}  // namespace

// The clock sets the texts four times a second; a hidden panel would only lay them
// out and scroll them for no one.
template <class Frame, Pair_Traits Traits>
int LED_Pair<Frame, Traits>::ChangeText(const wxString& text) {
  m_latest_text = text;
  // With no frame shown, Shown_Slot gives -1 and the text is only stored.
  if (const int slot = Shown_Slot(); slot >= 0)
    Set_Panel_Text<Frame, Traits>(text, slot, m_changed_columns);
  return 0;
}

template <class Frame, Pair_Traits Traits>
int LED_Pair<Frame, Traits>::Shown_Slot() const {
  // LED is checked first; LEDOnTop's slot is given only when LED is not shown.
  if (LED && LED->IsShown()) return WhichLED1;
  if (LEDOnTop && LEDOnTop->IsShown()) return WhichLED2;
  return -1;
}

template <class Frame, Pair_Traits Traits>
int LED_Pair<Frame, Traits>::SwitchShown() {
  Skin_Pair<LED_Pair>::SwitchShown();
  Follow_Shown();
  return 0;
}

template <class Frame, Pair_Traits Traits>
int LED_Pair<Frame, Traits>::HideAll() {
  Skin_Pair<LED_Pair>::HideAll();
  Follow_Shown();
  return 0;
}

template <class Frame, Pair_Traits Traits>
void LED_Pair<Frame, Traits>::Follow_Shown() {
  const int shown_slot = Shown_Slot();
  // A slot's scrolling runs only while its frame is shown; both stop when the pair is hidden.
  for (const int slot : {WhichLED1, WhichLED2}) Run_Slot_Scroll(slot, slot == shown_slot);
  if (shown_slot < 0) return;
  // When the shown slot differs from the one last seen, Show_Slot_As gets the new slot and the
  // previously seen one.
  if (m_seen_slot >= 0 && m_seen_slot != shown_slot) Show_Slot_As(shown_slot, m_seen_slot);
  m_seen_slot = shown_slot;
  // The stored text is sent again to the newly shown panel.
  if (m_latest_text) Set_Panel_Text<Frame, Traits>(*m_latest_text, shown_slot, m_changed_columns);
}

// A countdown's text changes once a second, and it is set four times a second. The
// rest of the frame stays as it is: only the shown panel is repainted.
template <class Frame, Pair_Traits Traits>
void LED_Pair<Frame, Traits>::Repaint_Changed_Text() requires(Traits.keeps_text_changed) {
  // std::exchange hands over the changed columns and resets them to empty, so the next repaint
  // counts only later changes.
  Repaint_Slot(Shown_Slot(), std::exchange(m_changed_columns, ColumnSpan{}));
}

template <class Frame>
int Picture_Pair<Frame>::Create_Picture(const wxString& title) {
  return this->Create_Pair(title, PICTURE_FRAME_STYLE, PICTURE_TWIN_STYLE);
}

template <class Frame>
int Picture_Pair<Frame>::SetShape(const wxString& path) {
  // Each frame loads the shape itself through its own Initialise.
  for (Frame* frame : {this->set1, this->set2})
    if (frame) frame->Initialise(path);
  return 0;
}

template <class Frame>
int Picture_Pair<Frame>::AddBitmap(int slot, const wxString& path) {
  for (Frame* frame : {this->set1, this->set2})
    if (frame) frame->AddBitmap(slot, path);
  return 0;
}

template <class Frame>
int Picture_Pair<Frame>::SetDrawPoint(int place, int x, int y) {
  for (Frame* frame : {this->set1, this->set2})
    if (frame) Set_Draw_Point(*frame, place, x, y);
  // Each frame's draw point for the place is set to x, y.
  return 0;
}

// The six skins; every other file sees only the declarations.
template class Skin_Pair<Set_Pair<Simple_1, PLAIN_DATED_PAIR>>;
// Each skin needs its base, its pair class and any derived pair instantiated here.
template class Set_Pair<Simple_1, PLAIN_DATED_PAIR>;
template class Plain_Pair<Simple_1, PLAIN_DATED_PAIR>;

template class Skin_Pair<Set_Pair<Simple_Stopwatch_1, PLAIN_STOPWATCH_PAIR>>;
template class Set_Pair<Simple_Stopwatch_1, PLAIN_STOPWATCH_PAIR>;
template class Plain_Pair<Simple_Stopwatch_1, PLAIN_STOPWATCH_PAIR>;

// LED skins have no Set_Pair layer: their pair class derives from Skin_Pair directly.
template class Skin_Pair<LED_Pair<BasicLEDFrame, LED_DATED_PAIR>>;
template class LED_Pair<BasicLEDFrame, LED_DATED_PAIR>;

template class Skin_Pair<LED_Pair<BasicStopwatchLEDFrame, LED_STOPWATCH_PAIR>>;
template class LED_Pair<BasicStopwatchLEDFrame, LED_STOPWATCH_PAIR>;

// Both picture skins share one traits value, PICTURE_PAIR.
template class Skin_Pair<Set_Pair<Shaped, PICTURE_PAIR>>;
template class Set_Pair<Shaped, PICTURE_PAIR>;
template class Picture_Pair<Shaped>;

template class Skin_Pair<Set_Pair<ShapedStopwatch, PICTURE_PAIR>>;
template class Set_Pair<ShapedStopwatch, PICTURE_PAIR>;
template class Picture_Pair<ShapedStopwatch>;
