#pragma once

#include <wx/string.h>

class BasicLEDFrame;

/// The LED skin of a countdown or count-up: a normal frame and its always-on-top
/// twin, each with its own panel in LED_Panels (slots WhichLED1 and WhichLED2).
class CoreBasicLED {
 public:
  BasicLEDFrame* LED = nullptr;       // normal
  BasicLEDFrame* LEDOnTop = nullptr;  // always on top
  int Whoisontop = 0;
  int WhichLED1 = 0;
  int WhichLED2 = 0;

  int Create_Basic_LED(const wxString& title, int pointsize, int colour, int scroll,
                       int showInactive);
  int Set_Parents(int kind, int index);
  /// Shows the other frame of the pair and centres it.
  int SwitchShown();
  int ChangeText(const wxString& text);
  int HideAll();
  int SetHowTrans(int alpha);
  int Move_Simple1(int x, int y);

  /// Repaints both frames, background erased, when a text set since the last
  /// repaint changed what they show.
  void Repaint_Changed_Text();

  BasicLEDFrame* Normal_Frame() const { return LED; }
  BasicLEDFrame* Twin_Frame() const { return LEDOnTop; }

 private:
  bool m_text_changed = true;
};
