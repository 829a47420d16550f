#pragma once

#include "ledpanel/matrix_object.h"
#include "windows/skin_frame_plumbing.h"

/// An LED frame of a countdown or count-up: one DotMatrixPanel, whose slot in
/// LED_Panels the skin keeps.
class BasicLEDFrame : public Skin_Frame_Plumbing {
 public:
  BasicLEDFrame(const wxString& title, const wxSize& size, long style);

  /// Puts the frame's panel into its slot of LED_Panels and sets it up.
  static void Initialise(BasicLEDFrame* frame, int pointsize, int showInactive, int colour,
                         int scroll, int slot);
  /// Sets the text of the panel in the slot, centred; no repaint. The field columns
  /// that show something else now.
  static ColumnSpan NewText(const wxString& text, int slot);
};
