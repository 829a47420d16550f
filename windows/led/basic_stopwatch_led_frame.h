#pragma once

#include "windows/frame_commands.h"
#include "windows/skin_frame_plumbing.h"

/// An LED frame of a stopwatch or timer: the panel, "Start"/"Stop" and "Reset".
class BasicStopwatchLEDFrame : public Skin_Frame_Plumbing, public Stopwatch_Controls {
 public:
  BasicStopwatchLEDFrame(const wxString& title, const wxSize& size, long style);

  /// Builds the panel, the buttons and the row; the panel goes into its LED_Panels slot.
  static void Initialise(BasicStopwatchLEDFrame* frame, int pointsize, int showInactive, int colour,
                         int scroll, int slot);
  /// Sets the text of the panel in the slot, centred, and repaints that panel.
  static void NewText(const wxString& text, int slot);
};
