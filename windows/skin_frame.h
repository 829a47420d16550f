#pragma once

#include <wx/frame.h>

/// The base of every item frame. It keeps the frame's place and opacity across
/// the moments the window manager maps it: on X11 a position asked for before
/// the frame is mapped is replaced by the window manager's own placement, and an
/// opacity set before that is dropped. Its position is always the outer top-left
/// corner: the one asked for last, or where the frame was moved to since.
class Skin_Frame : public wxFrame {
 public:
  Skin_Frame(const wxString& title, const wxSize& size, long style);

  /// Visibility reaches the window system once the event loop runs again, so a
  /// pair that is shown, hidden and shown again while it is built maps only once:
  /// window managers lose shows that are undone before they are mapped.
  bool Show(bool show = true) override;
  bool IsShown() const override { return m_wanted_shown; }

  /// 0 fully transparent to 255 opaque; kept for every later mapping.
  void Set_Opacity(int alpha);

  /// True once the window manager has mapped every show asked for: from then on
  /// the frame stands where its position says.
  bool Is_Placed() const { return m_maps_awaited == 0 && !m_apply_pending; }

 protected:
  void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;
  void DoGetPosition(int* x, int* y) const override;
  /// A move is recorded before any handler of it runs, so that a handler that
  /// saves the item reads where the frame now stands.
  bool TryBefore(wxEvent& event) override;

 private:
  static void On_Mapped(void* frame);
  void Take_Reported_Position();
  void Apply_Shown();
  void Apply_Opacity();

  wxPoint m_position;      // where the frame stands, or is to stand once mapped
  int m_maps_awaited = 0;  // shows not yet mapped by the window manager
  int m_alpha = 255;
  bool m_opacity_given = false;  // a see-through opacity was asked for once: kept applied
  bool m_wanted_shown = false;
  bool m_apply_pending = false;
  bool m_placing = false;  // inside our own move: the window system lags behind
};
