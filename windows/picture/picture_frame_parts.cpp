#include "windows/picture/picture_frame_parts.h"

#include <wx/image.h>

#include "platform/frame_mapping.h"
#include "windows/frame_commands.h"
#include "windows/picture/key_colour.h"

wxRegion Shape_Region(const wxBitmap& shape, int tolerance) {
  wxRegion region;
  if (!shape.IsOk()) return region;
  const wxImage image = shape.ConvertToImage();
  for (const Pixel_Run& run :
       Kept_Runs(image.GetData(), image.GetWidth(), image.GetHeight(), tolerance))
    region.Union(run.x, run.y, run.width, 1);
  return region;
}

namespace {

/// Where the client area's corner lies from the outer corner. The window manager
/// may carry out a move between two reads of the window system, so both come from
/// a frame that stood still while they were read.
wxPoint Client_Offset_In_Frame(const wxTopLevelWindow& frame) {
  wxPoint before = frame.GetPosition();
  Outer_Position_On_Screen(frame, before.x, before.y);
  for (int tries = 1;; ++tries) {
    const wxPoint origin = frame.ClientToScreen(wxPoint(0, 0));
    wxPoint after = before;
    Outer_Position_On_Screen(frame, after.x, after.y);
    if (after == before || tries == 5) return origin - after;
    before = after;
  }
}

/// Where the frame stands with its grab point under the event's pointer.
wxPoint Place_Under_Pointer(const wxWindow& frame, const wxMouseEvent& event, int deltaX,
                            int deltaY) {
  return frame.ClientToScreen(event.GetPosition()) - wxPoint(deltaX, deltaY);
}

}  // namespace

void Begin_Drag(wxTopLevelWindow& frame, const wxMouseEvent& event, int& deltaX, int& deltaY) {
  // A second press before the release (a double click) keeps the capture it has.
  if (!frame.HasCapture()) frame.CaptureMouse();
  // Measured from the window system's corners: the frame's own position may be
  // one the window manager has not carried out yet.
  const wxPoint grab = event.GetPosition() + Client_Offset_In_Frame(frame);
  deltaX = grab.x;
  deltaY = grab.y;
}

bool Follow_Drag(wxWindow& frame, const wxMouseEvent& event, int deltaX, int deltaY) {
  if (!event.Dragging() || !event.LeftIsDown()) return false;
  frame.Move(Place_Under_Pointer(frame, event, deltaX, deltaY));
  return true;
}

bool End_Drag(wxWindow& frame, const wxMouseEvent& event, int deltaX, int deltaY, bool followed) {
  if (!frame.HasCapture()) return false;
  frame.ReleaseMouse();
  // Once the frame has moved, the release may be reported against a place it has left.
  if (followed) return false;
  const wxPoint place = Place_Under_Pointer(frame, event, deltaX, deltaY);
  if (place == frame.GetPosition()) return false;
  frame.Move(place);
  return true;
}

void Refuse_Picture_Close(wxCloseEvent& event) {
  if (event.CanVeto())
    event.Veto();
  else
    End_Instead_Of_Close(event);
}
