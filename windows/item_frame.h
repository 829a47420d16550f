#pragma once

#include <wx/frame.h>

/// The base of every item frame. It keeps the frame's place and opacity across
/// the moments the window manager maps it: on X11 a position asked for before
/// the frame is mapped is replaced by the window manager's own placement, and an
/// opacity set before that is dropped. Its position is always the outer top-left
/// corner: the one asked for last, or where the frame was moved to since.
class Item_Frame : public wxFrame {
 public:
  Item_Frame(const wxString& title, const wxSize& size, long style);

  /// Visibility reaches the window system once the event loop runs again, so a
  /// pair that is shown, hidden and shown again while it is built maps only once:
  /// window managers lose shows that are undone before they are mapped.
  bool Show(bool show = true) override;
  bool IsShown() const override { return m_wanted_shown; }

  /// 0 fully transparent to 255 opaque; kept for every later mapping.
  void Set_Opacity(int alpha);

 protected:
  void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;
  void DoGetPosition(int* x, int* y) const override;

 private:
  static void On_Mapped(void* frame);
  void On_Moved(wxMoveEvent& event);
  void Apply_Shown();

  wxPoint m_position;      // where the frame stands, or is to stand once mapped
  int m_maps_awaited = 0;  // shows not yet mapped by the window manager
  int m_alpha = 255;
  bool m_wanted_shown = false;
  bool m_apply_pending = false;
};
