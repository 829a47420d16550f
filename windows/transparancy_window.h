#pragma once

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/slider.h>

/// A small frame with one slider that sets one skin's transparency while it is
/// dragged, and stores it in the item's window_h.
class Transparancy_window : public wxFrame {
 public:
  Transparancy_window(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                      const wxSize& size, long style);

  wxPanel* panel = nullptr;
  wxSlider* slider = nullptr;
  int windowtype = 0;   // the item's Window_Kind
  int windowstyle = 0;  // WINDOWSTYLE_PLAIN, WINDOWSTYLE_LED or WINDOWSTYLE_PICTURE
  int typenumber = 0;   // the item's index

  /// The panel, the slider from 0 to 255 and "Ok".
  void Init();
  /// Puts the item's stored transparency on the slider; the frames are left alone.
  void SETTRANSVAL();

 private:
  void OnInit();
  void OnOk(wxCommandEvent& event);
  void OnScroll(wxCommandEvent& event);
};

/// Fixed size, kept above other windows.
inline constexpr long TRANSPARENCY_DIALOG_STYLE =
    (wxDEFAULT_FRAME_STYLE & ~wxRESIZE_BORDER) | wxSTAY_ON_TOP;

/// Opens one more dialog for the item; from_frame puts its stored value on the slider.
Transparancy_window* Open_Transparency_Dialog(int windowtype, int windowstyle, int typenumber,
                                              const wxSize& size, bool from_frame);

/// What moving a slider does: the skin's frames and the item's window_h. Nothing
/// for a kind, index or skin that does not exist.
void Apply_Item_Transparency(int windowtype, int windowstyle, int typenumber, int value);
