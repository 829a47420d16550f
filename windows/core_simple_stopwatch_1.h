#pragma once

#include <wx/string.h>

class Simple_Stopwatch_1;

/// The plain-text skin of a stopwatch or timer: a normal frame and its
/// always-on-top twin. The toolkit owns the frames as top-level windows; the
/// skin keeps them until the program ends.
class CoreSimpleStopwatch1 {
 public:
  Simple_Stopwatch_1* set1 = nullptr;  // normal
  Simple_Stopwatch_1* set2 = nullptr;  // always on top
  int Whoisontop = 0;
  int parent_type = 0;
  int parent_number = 0;

  /// Both frames, titled with the item's name; ends with the normal frame shown.
  int Create_Stopwatch_Simple1(const wxString& title);
  int Set_Parents(int kind, int index);
  int SwitchShown();
  int HideAll();
  int ChangeText(const wxString& text);
  int SetHowTrans(int alpha);
  int Move_Stopwatch_Simple1(int x, int y);

  Simple_Stopwatch_1* Normal_Frame() const { return set1; }
  Simple_Stopwatch_1* Twin_Frame() const { return set2; }
};
