#include "windows/skin_frame.h"

#include "platform/frame_mapping.h"
#include "windows/frame_command_ids.h"

Skin_Frame::Skin_Frame(const wxString& title, const wxSize& size, long style)
    : wxFrame(nullptr, wxID_ANY, title, wxDefaultPosition, size, style) {
#ifdef __WXGTK__
  // Show at once: the toolkit otherwise defers a first show until the window
  // manager reports the frame's decorations, and a pair that is shown, hidden and
  // shown again meanwhile (as its builder does) can lose the last show for good.
  m_deferShow = false;
#endif
  // Nothing here handles erasing: the theme draws the background without a DC
  // being made for an erase event on every repaint.
  SetBackgroundStyle(wxBG_STYLE_SYSTEM);
  wxFrame::DoGetPosition(&m_position.x, &m_position.y);
  Notify_Each_Mapping(*this, &Skin_Frame::On_Mapped, this);
}

bool Skin_Frame::Show(bool show) {
  if (show == m_wanted_shown) return false;
  m_wanted_shown = show;
  if (!m_apply_pending) {
    m_apply_pending = true;
    CallAfter(&Skin_Frame::Apply_Shown);
  }
  return true;
}

void Skin_Frame::Apply_Shown() {
  m_apply_pending = false;
  if (m_wanted_shown == wxFrame::IsShown()) return;
  if (m_wanted_shown) ++m_maps_awaited;
  wxFrame::Show(m_wanted_shown);
}

void Skin_Frame::Set_Opacity(int alpha) {
  m_alpha = Clamped_Alpha(alpha);
  Apply_Opacity();
}

// A window never given an opacity shows opaque; telling the window manager so anyway
// costs it two property changes at every mapping, for each frame.
void Skin_Frame::Apply_Opacity() {
  if (m_alpha == 255 && !m_opacity_given) return;
  m_opacity_given = true;
  Apply_Window_Opacity(*this, m_alpha);
}

// The toolkit may report the move while it is being made; the position asked
// for is recorded first, so whatever handles that report reads it.
void Skin_Frame::DoSetSize(int x, int y, int width, int height, int sizeFlags) {
  const bool any_value = (sizeFlags & wxSIZE_ALLOW_MINUS_ONE) != 0;
  const bool placed = x != wxDefaultCoord || y != wxDefaultCoord || any_value;
  if (placed) {
    if (x != wxDefaultCoord || any_value) m_position.x = x;
    if (y != wxDefaultCoord || any_value) m_position.y = y;
  }
  m_placing = true;
  wxFrame::DoSetSize(x, y, width, height, sizeFlags);
  m_placing = false;
  if (placed) wxFrame::DoGetPosition(&m_position.x, &m_position.y);  // as asked
}

void Skin_Frame::DoGetPosition(int* x, int* y) const {
  if (x) *x = m_position.x;
  if (y) *y = m_position.y;
}

// Until the window manager has mapped every show, the moves it reports are its
// own placement, and a hidden frame's are leftovers; otherwise they are where the
// frame really is (dragged, say).
void Skin_Frame::Take_Reported_Position() {
  if (!m_placing && m_maps_awaited == 0 && wxFrame::IsShown())
    Outer_Position_On_Screen(*this, m_position.x, m_position.y);
}

bool Skin_Frame::TryBefore(wxEvent& event) {
  if (event.GetEventType() == wxEVT_MOVE && event.GetEventObject() == this)
    Take_Reported_Position();
  return wxFrame::TryBefore(event);
}

void Skin_Frame::On_Mapped(void* data) {
  auto& frame = *static_cast<Skin_Frame*>(data);
  frame.Apply_Opacity();
  if (frame.m_maps_awaited == 0) return;  // restored from the task bar: it stays put
  --frame.m_maps_awaited;
  const wxPoint wanted = frame.m_position;
  // Most window managers keep the place asked for; moving there again anyway would
  // cost each frame two trips through the window manager.
  wxPoint placed;
  if (Outer_Position_On_Screen(frame, placed.x, placed.y) && placed == wanted) return;
  // The toolkit sends no move when it believes the frame is already there.
  frame.Move(wanted + wxPoint(1, 0));
  frame.Move(wanted);
}
