/*
 * Holds the command code that item frames share. Stopwatch_Controls creates the Start/Stop and
 * Reset buttons, binds them on the frame and, on a press, finds the item from Which_updown and
 * Which_stopwatch. It runs the press and relabels Start/Stop on both frames of its own skin slot.
 * Context_Menu_Point places a popup. Refuse_Close turns a close into a hide, or into ending the
 * program when the close cannot be vetoed.
 */
#include "windows/frame_commands.h"

#include <wx/event.h>
#include <wx/window.h>

#include "platform/program_end.h"
#include "windows/item_lookup.h"
#include "windows/led/basic_stopwatch_led_frame.h"
#include "windows/picture/shaped_stopwatch.h"
#include "windows/plain/simple_stopwatch_1.h"
#include "windows/skin_visit.h"
#include "windows/stopwatch_buttons.h"

namespace {

template <class Skin>
void Label_Start_Stop(Skin& skin, const char* label) {
  // A missing frame or button is skipped, so a pair still being built is labelled only where it
  // can be.
  for (auto* frame : {skin.Normal_Frame(), skin.Twin_Frame()})
    if (frame && frame->button) frame->button->SetLabel(label);
}

template <class Press>
void Press_Button(Skin_Slot slot, int which_updown, int which_stopwatch, Press&& press) {
  // Does nothing when the index is out of range or the item has no holder.
  Visit_Updown_Item(which_updown, which_stopwatch, [&](auto& item) {
    // The press returns the label Start/Stop should show next; only this slot's skin is
    // relabelled.
    const char* label = press(item);
    Visit_Skin(*item.the_window, slot, [&](auto& skin) { Label_Start_Stop(skin, label); });
  });
}

}  // namespace

std::unique_ptr<wxMenu> Make_Item_Context_Menu() {
  auto menu = std::make_unique<wxMenu>();
  menu->Append(ID_MENU_CENTER, "Center");
  menu->AppendSeparator();
  menu->Append(ID_MENU_HIDE, "Hide");
  menu->AppendSeparator();
  menu->Append(ID_MENU_ON_TOP, "Always on Top");
  menu->AppendSeparator();
  menu->Append(ID_MENU_TRANSPARENCY, "Set Transparancy");
  return menu;
}

void Stopwatch_Controls::Startstopmethod(wxCommandEvent&) {
  Press_Button(m_slot, Which_updown, Which_stopwatch,
               [](auto& item) { return Press_Start_Stop(item); });
}

void Stopwatch_Controls::ResetMethod(wxCommandEvent&) {
  Press_Button(m_slot, Which_updown, Which_stopwatch, [](auto& item) { return Press_Reset(item); });
}

Button_Ids Stopwatch_Controls::Add_Buttons(wxWindow& parent, wxEvtHandler& frame,
                                           const wxPoint& start_at, const wxPoint& reset_at) {
  // The ids come from the shared generator: two different, non-reserved values from 1000 to 32766.
  const Button_Ids ids = Draw_Button_Ids(Button_Id_Random());
  button = new wxButton(&parent, ids.start_stop, "Start", start_at, wxDefaultSize, 0);
  button2 = new wxButton(&parent, ids.reset, "Reset", reset_at, wxDefaultSize, 0);
  // Binding by id on the frame lets each button's click, which propagates to the frame, reach only
  // its own handler.
  frame.Bind(wxEVT_BUTTON, &Stopwatch_Controls::Startstopmethod, this, ids.start_stop);
  frame.Bind(wxEVT_BUTTON, &Stopwatch_Controls::ResetMethod, this, ids.reset);
  return ids;
}

wxPoint Context_Menu_Point(const wxWindow& frame, const wxContextMenuEvent& event) {
  const wxPoint position = event.GetPosition();
  // The default position marks a keyboard request; a 300 by 120 frame opens the menu at (150, 60).
  if (position == wxDefaultPosition) return wxPoint(frame.GetSize().x / 2, frame.GetSize().y / 2);
  // The pointer position comes in screen coordinates; the popup needs client coordinates.
  return frame.ScreenToClient(position);
}

void Refuse_Close(wxCloseEvent& event, const Frame_Owner& frame) {
  // A close that cannot be vetoed ends the program instead.
  if (!event.CanVeto()) {
    End_Instead_Of_Close(event);
    return;
  }
  // Veto first so the frame survives, then hide its skin; Act_On_Frame_Skin also sets the item's
  // hide flag.
  event.Veto();
  Act_On_Frame_Skin(frame, Skin_Action::Hide);
}

void End_Instead_Of_Close(wxCloseEvent& event) {
  // End_Program runs first, and Skip then lets the close go through.
  platform::End_Program();
  event.Skip();
}
