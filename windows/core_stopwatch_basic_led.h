#pragma once

#include <wx/string.h>

class BasicStopwatchLEDFrame;

/// The LED skin of a stopwatch or timer.
class CoreStopwatchBasicLED {
 public:
  BasicStopwatchLEDFrame* LED = nullptr;       // normal
  BasicStopwatchLEDFrame* LEDOnTop = nullptr;  // always on top
  int Whoisontop = 0;
  int WhichLED1 = 0;
  int WhichLED2 = 0;

  int Create_Basic_Stopwatch_LED(const wxString& title, int pointsize, int colour, int scroll,
                                 int showInactive);
  int Set_Parents(int kind, int index);
  /// Shows the other frame of the pair and centres it.
  int SwitchShown();
  int HideAll();
  int ChangeText(const wxString& text);
  int SetHowTrans(int alpha);
  int Move_Simple1(int x, int y);

  BasicStopwatchLEDFrame* Normal_Frame() const { return LED; }
  BasicStopwatchLEDFrame* Twin_Frame() const { return LEDOnTop; }
};
