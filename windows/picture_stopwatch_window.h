#pragma once

#include <wx/string.h>

class ShapedStopwatch;

/// The picture skin of a stopwatch or timer: two shaped frames, the normal
/// one and its always-on-top twin. It has no ChangeText: the frames paint the
/// item's time parts themselves.
class PictureStopwatchWindow {
 public:
  ShapedStopwatch* set1 = nullptr;  // normal
  ShapedStopwatch* set2 = nullptr;  // always on top
  int Whoisontop = 0;
  int parent_type = 0;
  int parent_number = 0;

  /// Both frames, hidden.
  int Create_Picture(const wxString& title);
  /// Shows the other frame of the pair, shapes it again and centres it.
  int SwitchShown();
  int Set_Parents(int kind, int index);
  int SetShape(const wxString& path);
  /// Slots 0 to 9 the digits, 11 the background, 12 the title image; others ignored.
  int AddBitmap(int slot, const wxString& path);
  int SetHowTrans(int alpha);
  /// Places 0 to 11; others ignored.
  int SetDrawPoint(int place, int x, int y);
  int HideAll();
  int Move(int x, int y);

  ShapedStopwatch* Normal_Frame() const { return set1; }
  ShapedStopwatch* Twin_Frame() const { return set2; }
};
