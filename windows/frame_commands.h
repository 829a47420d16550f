#pragma once

#include <wx/event.h>
#include <wx/gdicmn.h>

#include "windows/frame_command_ids.h"
#include "windows/skin_slot.h"

// The commands every item frame offers, acting on the frame's own skin of its
// item; a frame whose kind does not fit its class does nothing.

/// "Center": both frames of the pair, shown or not.
void Center_Frames_Of(const Frame_Owner& frame);
/// "Hide" and closing a frame: the item's hide set, both frames hidden.
void Hide_Frames_Of(const Frame_Owner& frame);
/// "Always on Top": the other frame of the pair shown, YAOTV flipped.
void Swap_On_Top(const Frame_Owner& frame);
/// "Set Transparancy": a new dialog at the item's stored transparency.
void Open_Transparency_For(const Frame_Owner& frame, const wxSize& dialog_size);

/// The buttons of stopwatch and timer frames: which_updown 1 stopwatch, 2 timer.
void Start_Stop_Pressed(Skin_Slot slot, int which_updown, int which_stopwatch);
void Reset_Pressed(Skin_Slot slot, int which_updown, int which_stopwatch);

class wxCloseEvent;
class wxContextMenuEvent;
class wxWindow;

/// Where a context menu opens: at the pointer, or amid the frame when it was
/// asked for from the keyboard (half the outer width and height).
wxPoint Context_Menu_Point(const wxWindow& frame, const wxContextMenuEvent& event);

/// Closing an item frame hides its pair instead; a close that cannot be refused
/// (the session ends) ends the program the way "Exit" does.
void Refuse_Close(wxCloseEvent& event, const Frame_Owner& frame);

/// A close that cannot be refused: the clock and the item's holders still reach the
/// frame, so the program ends, saving, before it could be destroyed. Only where no
/// way out is set (in tests) is the close let through.
void End_Instead_Of_Close(wxCloseEvent& event);

/// Runs the frame's handler of the context-menu command that the event carries.
template <class Frame>
void Run_Menu_Command(Frame& frame, wxCommandEvent& event, void (Frame::*center)(wxCommandEvent&),
                      void (Frame::*hide)(wxCommandEvent&), void (Frame::*on_top)(wxCommandEvent&),
                      void (Frame::*transparency)(wxCommandEvent&)) {
  switch (Command_Of_Menu_Id(event.GetId())) {
    case Menu_Command::Center: (frame.*center)(event); break;
    case Menu_Command::Hide: (frame.*hide)(event); break;
    case Menu_Command::On_Top: (frame.*on_top)(event); break;
    case Menu_Command::Transparency: (frame.*transparency)(event); break;
    case Menu_Command::None: break;
  }
}
