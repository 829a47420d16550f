#pragma once

#include <wx/button.h>
#include <wx/menu.h>

#include <memory>

#include "windows/skin_frame.h"
#include "windows/skin_slot.h"

/// An LED frame of a stopwatch or timer: the panel, "Start"/"Stop" and "Reset".
class BasicStopwatchLEDFrame : public Skin_Frame {
 public:
  BasicStopwatchLEDFrame(const wxString& title, const wxSize& size, long style);

  int Which_stopwatch = 0;
  int Which_updown = 0;
  int parent_type = 0;
  int parent_number = 0;
  std::unique_ptr<wxMenu> menu;
  wxButton* button = nullptr;   // Start/Stop
  wxButton* button2 = nullptr;  // Reset

  /// Builds the panel, the buttons and the row, and takes the next LED_Panels slot.
  static void Initialise(BasicStopwatchLEDFrame* frame, int pointsize, int showInactive, int colour,
                         int scroll);
  /// Sets the text of the panel in the slot, centred, and repaints that panel.
  static void NewText(const wxString& text, int slot);

  void Startstopmethod(wxCommandEvent& event);
  void ResetMethod(wxCommandEvent& event);
  void OnCenter(wxCommandEvent& event);
  void OnAOT(wxCommandEvent& event);
  void OnSetT(wxCommandEvent& event);
  void OnHideme(wxCommandEvent& event);
  void ShowContextMenu(int x, int y);
  void OnContextMenu3(wxCommandEvent& event);
  void OnContextMenu4(wxContextMenuEvent& event);
  void OnQuit(wxCloseEvent& event);

 private:
  void OnInit();
  Frame_Owner Item() const;
};
