/*
 * Works out the smallest client area that shows a frame's non-top-level children whole: each
 * child's position plus what it needs (its sizer's minimum, its best size when childless, else the
 * box reaching its own controls' far corners), taking the largest reach per axis.
 */
#include "platform/frame_content.h"

#include <wx/sizer.h>
#include <wx/window.h>

namespace {

wxSize Reach(const wxPoint& at, const wxSize& size) { return {at.x + size.x, at.y + size.y}; }

wxSize Needed_By(const wxWindow& child) {
  if (wxSizer* sizer = child.GetSizer()) return sizer->GetMinSize();
  if (child.GetChildren().empty()) return child.GetBestSize();
  wxSize box;
  for (const wxWindow* control : child.GetChildren())
    if (!control->IsTopLevel()) box.IncTo(Reach(control->GetPosition(), control->GetSize()));
  return box;
}

}  // namespace

wxSize Least_Client_Size(const wxWindow& frame) {
  wxSize least;
  for (const wxWindow* child : frame.GetChildren())
    if (!child->IsTopLevel()) least.IncTo(Reach(child->GetPosition(), Needed_By(*child)));
  return least;
}
