/*
 * Builds the picture frame of a countdown or count-up on Skin_Frame. It loads its images with
 * Load_Png, keeps one context menu for its whole life, and sends that menu's commands to centring,
 * hiding, on-top swapping and transparency for every frame of its item. Closing is refused, and
 * each drag step that moves the frame saves all four item files.
 */
#include "windows/shaped.h"

#include "items/savers.h"
#include "windows/context_menu.h"
#include "windows/frame_commands.h"
#include "windows/image_slots.h"
#include "windows/key_colour.h"
#include "windows/picture_frame_parts.h"

Shaped::Shaped(const wxString& title, long style) : Skin_Frame(title, wxSize(100, 100), style) {
  OnInit();
}

void Shaped::OnInit() {
  Bind(wxEVT_MOVE, &Shaped::moved_window, this);
  // Built once and shown again on every popup.
  menu = Make_Item_Context_Menu();
  Bind(wxEVT_MENU, &Shaped::OnContextMenu3, this);
  Bind(wxEVT_CONTEXT_MENU, &Shaped::OnContextMenu, this);
  Bind(wxEVT_CLOSE_WINDOW, &Refuse_Picture_Close);
}

void Shaped::Initialise(const wxString& path) {
  bmp = Load_Png(path);
  if (bmp.IsOk()) SetClientSize(bmp.GetWidth(), bmp.GetHeight());
  SetWindowShape();
  SetBackgroundStyle(wxBG_STYLE_PAINT);  // the paint covers the frame by itself
  Bind(wxEVT_PAINT, &Shaped::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &Shaped::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &Shaped::OnLeftUp, this);
  Bind(wxEVT_MOTION, &Shaped::OnMouseMove, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) {});  // the drag just ends
}

Frame_Owner Shaped::Item() const {
  return {Frame_Family::Dated, Skin_Slot::Picture, parent_type, parent_number};
}

void Shaped::OnContextMenu3(wxCommandEvent& event) {
  Run_Menu_Command(*this, event, &Shaped::OnCenter5, &Shaped::OnHideme5, &Shaped::OnAOT5,
                   &Shaped::OnSetT5);
}

// A countdown's or count-up's frame saves nothing when it is moved; its drag does.
void Shaped::moved_window(wxMoveEvent& event) { event.Skip(); }

void Shaped::AddBitmap(int slot, const wxString& path) {
  wxBitmap* image = Bitmap_Slot(*this, slot);
  if (!image) return;
  *image = Load_Png(path);
  // Set only for slot 0, whether or not its file loaded. Paint draws digits only when this flag is
  // set.
  if (slot == 0) m_digits_given = true;
}

void Shaped::SetWindowShape() {
  if (bmp.IsOk()) SetShape(Shape_Region(bmp, DATED_SHAPE_TOLERANCE));
}

void Shaped::OnLeftDown(wxMouseEvent& event) { Begin_Drag(*this, event, deltaX, deltaY); }

// Saves once per moving motion, so one drag rewrites the files many times.
void Shaped::OnMouseMove(wxMouseEvent& event) {
  if (!Follow_Drag(*this, event, deltaX, deltaY)) return;
  Save_Countdowns();
  Save_Countups();
  Save_Stopwatches();
  Save_Stopwatches_down();
}

void Shaped::OnLeftUp(wxMouseEvent&) { End_Drag(*this); }

// Each of these commands acts on every frame of this item, found through Item().
void Shaped::OnCenter5(wxCommandEvent&) { Center_Frames_Of(Item()); }
void Shaped::OnHideme5(wxCommandEvent&) { Hide_Frames_Of(Item()); }
void Shaped::OnAOT5(wxCommandEvent&) { Swap_On_Top(Item()); }
void Shaped::OnSetT5(wxCommandEvent&) { Open_Transparency_For(Item(), wxSize(250, 150)); }

void Shaped::OnContextMenu(wxContextMenuEvent& event) {
  // The menu stays owned by the frame; PopupMenu only shows it at the worked-out point.
  const wxPoint point = Context_Menu_Point(*this, event);
  PopupMenu(menu.get(), point.x, point.y);
}
