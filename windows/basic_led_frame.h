#pragma once

#include <wx/menu.h>

#include <memory>

#include "windows/skin_frame.h"
#include "windows/skin_slot.h"

/// An LED frame of a countdown or count-up: one DotMatrixPanel, whose slot in
/// LED_Panels the skin keeps.
class BasicLEDFrame : public Skin_Frame {
 public:
  BasicLEDFrame(const wxString& title, const wxSize& size, long style);

  std::unique_ptr<wxMenu> menu;
  int parent_type = 0;
  int parent_number = 0;

  /// Puts the frame's panel into the next slot of LED_Panels and sets it up.
  static void Initialise(BasicLEDFrame* frame, int pointsize, int showInactive, int colour,
                         int scroll);
  /// Sets the text of the panel in the slot, centred; no repaint. True when the
  /// panel may show something else now.
  static bool NewText(const wxString& text, int slot);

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
