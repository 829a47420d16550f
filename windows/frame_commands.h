#pragma once

#include <wx/button.h>
#include <wx/gdicmn.h>
#include <wx/menu.h>

#include <memory>

#include "windows/item_skin_actions.h"

class wxCloseEvent;
class wxContextMenuEvent;
class wxEvtHandler;
class wxWindow;

// What the item frames' commands share beyond acting on their skin.

/// "Center", "Hide", "Always on Top", "Set Transparancy", a separator between each two.
std::unique_ptr<wxMenu> Make_Item_Context_Menu();

/// The Start/Stop and Reset buttons of the stopwatch and timer frames. A press acts
/// on the item and labels Start/Stop on both frames of the frame's own skin.
class Stopwatch_Controls {
 public:
  wxButton* button = nullptr;   // Start/Stop
  wxButton* button2 = nullptr;  // Reset
  int Which_stopwatch = 0;      // the item's index
  int Which_updown = 0;         // 1 stopwatch, 2 timer

  void Startstopmethod(wxCommandEvent& event);
  void ResetMethod(wxCommandEvent& event);

 protected:
  explicit Stopwatch_Controls(Skin_Slot slot) : m_slot(slot) {}

  /// "Start" and "Reset" made on the parent at the points given, with ids drawn at
  /// random, and their clicks bound on the frame.
  Button_Ids Add_Buttons(wxWindow& parent, wxEvtHandler& frame, const wxPoint& start_at,
                         const wxPoint& reset_at);

 private:
  Skin_Slot m_slot;
};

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
