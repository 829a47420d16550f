#include "windows/frame_commands.h"

#include <wx/event.h>
#include <wx/window.h>

#include "platform/program_end.h"
#include "windows/basic_led_frame.h"
#include "windows/basic_stopwatch_led_frame.h"
#include "windows/item_lookup.h"
#include "windows/shaped.h"
#include "windows/shaped_stopwatch.h"
#include "windows/simple_1.h"
#include "windows/simple_stopwatch_1.h"
#include "windows/skin_pairs.h"
#include "windows/skin_visit.h"
#include "windows/stopwatch_buttons.h"
#include "windows/transparancy_window.h"

namespace {

/// visit(item, skin) for the frame's item and its skin of the frame's own kind.
template <class Visit>
void Visit_Frame_Skin(const Frame_Owner& frame, Visit&& visit) {
  const auto on_item = [&](auto& item) {
    Visit_Skin(*item.the_window, frame.slot, [&](auto& skin) { visit(item, skin); });
  };
  if (frame.family == Frame_Family::Dated)
    Visit_Dated_Item(frame.kind, frame.index, on_item);
  else
    Visit_Stopwatch_Item(frame.kind, frame.index, on_item);
}

template <class Skin>
void Label_Start_Stop(Skin& skin, const char* label) {
  for (auto* frame : {skin.Normal_Frame(), skin.Twin_Frame()})
    if (frame && frame->button) frame->button->SetLabel(label);
}

template <class Press>
void Press_Button(Skin_Slot slot, int which_updown, int which_stopwatch, Press&& press) {
  Visit_Updown_Item(which_updown, which_stopwatch, [&](auto& item) {
    const char* label = press(item);
    Visit_Skin(*item.the_window, slot, [&](auto& skin) { Label_Start_Stop(skin, label); });
  });
}

}  // namespace

void Center_Frames_Of(const Frame_Owner& frame) {
  Visit_Frame_Skin(frame,
                   [](auto&, auto& skin) { Centre_Pair(skin.Normal_Frame(), skin.Twin_Frame()); });
}

void Hide_Frames_Of(const Frame_Owner& frame) {
  Visit_Frame_Skin(frame, [](auto& item, auto& skin) {
    item.hide = 1;
    skin.HideAll();
  });
}

void Swap_On_Top(const Frame_Owner& frame) {
  Visit_Frame_Skin(frame, [](auto& item, auto& skin) {
    skin.SwitchShown();
    item.YAOTV = Flipped_On_Top(item.YAOTV);
  });
}

void Open_Transparency_For(const Frame_Owner& frame, const wxSize& dialog_size) {
  Visit_Frame_Skin(frame, [&](auto&, auto&) {
    Open_Transparency_Dialog(frame.kind, Window_Style_Of(frame.slot), frame.index, dialog_size,
                             true);
  });
}

void Start_Stop_Pressed(Skin_Slot slot, int which_updown, int which_stopwatch) {
  Press_Button(slot, which_updown, which_stopwatch,
               [](auto& item) { return Press_Start_Stop(item); });
}

void Reset_Pressed(Skin_Slot slot, int which_updown, int which_stopwatch) {
  Press_Button(slot, which_updown, which_stopwatch, [](auto& item) { return Press_Reset(item); });
}

wxPoint Context_Menu_Point(const wxWindow& frame, const wxContextMenuEvent& event) {
  const wxPoint position = event.GetPosition();
  if (position == wxDefaultPosition) return wxPoint(frame.GetSize().x / 2, frame.GetSize().y / 2);
  return frame.ScreenToClient(position);
}

void Refuse_Close(wxCloseEvent& event, const Frame_Owner& frame) {
  if (!event.CanVeto()) {
    End_Instead_Of_Close(event);
    return;
  }
  event.Veto();
  Hide_Frames_Of(frame);
}

void End_Instead_Of_Close(wxCloseEvent& event) {
  platform::End_Program();
  event.Skip();
}
