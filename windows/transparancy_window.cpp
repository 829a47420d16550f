/*
 * Opens a small frame whose slider sets one item's skin transparency live.
 * Open_Transparency_Dialog builds the frame, runs Init, stores the item's kind, skin style and
 * index, re-centres on the monitor showing that skin, and may load the stored value. Each slider
 * event goes through Apply_Item_Transparency, which looks the item and skin up again from those
 * three fields. The fields must be set before SETTRANSVAL or any scroll reads them.
 */
#include "windows/transparancy_window.h"

#include <wx/button.h>

#include "items/fixed_ids.h"
#include "items/window_icon.h"
#include "platform/frame_content.h"
#include "platform/frame_settling.h"
#include "windows/frame_command_ids.h"
#include "windows/item_lookup.h"
#include "windows/skin_visit.h"

Transparancy_window::Transparancy_window(wxWindow* parent, wxWindowID id, const wxString& title,
                                         const wxPoint& pos, const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style) {
  OnInit();
}

void Transparancy_window::OnInit() {
  // The icon is set only when Window_Icon loaded correctly.
  if (Window_Icon.IsOk()) SetIcon(Window_Icon);
}

void Transparancy_window::Init() {
  panel = new wxPanel(this, 0, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
  // The slider starts at 0; only SETTRANSVAL moves it to the item's stored value.
  slider = new wxSlider(panel, ID_TRANSPARENCY_SLIDER, 0, 0, 255, wxPoint(10, 30), wxSize(200, -1),
                        wxSL_HORIZONTAL);
  Keep_Outer_Size(*this, [this] { return Least_Client_Size(*this); });
  // This centring is a default; Open_Transparency_Dialog may move the dialog to the item's monitor
  // afterwards.
  Centre_On_Message_Monitor(*this);
  new wxButton(panel, ID_TRANSPARENCY_OK, "Ok", wxPoint(125, 60), wxDefaultSize, 0);
  Bind(wxEVT_SLIDER, &Transparancy_window::OnScroll, this, ID_TRANSPARENCY_SLIDER);
  Bind(wxEVT_BUTTON, &Transparancy_window::OnOk, this, ID_TRANSPARENCY_OK);
}

void Transparancy_window::SETTRANSVAL() {
  // window_h may hold any int, so it is clamped into the slider's 0..255 first.
  Visit_Window_Item(windowtype, typenumber,
                    [this](auto& item) { slider->SetValue(Clamped_Alpha(item.window_h)); });
}

void Transparancy_window::OnOk(wxCommandEvent&) { Close(true); }

// The value applies on every drag event, so Ok only closes the frame.
void Transparancy_window::OnScroll(wxCommandEvent&) {
  Apply_Item_Transparency(windowtype, windowstyle, typenumber, slider->GetValue());
}

namespace {

// An unknown windowstyle returns false and leaves slot untouched, so Visit_Item_Skin does nothing.
bool Slot_Of_Window_Style(int windowstyle, Skin_Slot& slot) {
  switch (windowstyle) {
    case WINDOWSTYLE_PLAIN: slot = Skin_Slot::Plain; return true;
    case WINDOWSTYLE_LED: slot = Skin_Slot::LED; return true;
    case WINDOWSTYLE_PICTURE: slot = Skin_Slot::Picture; return true;
    default: return false;
  }
}

/// visit(item, skin) for the item's skin that windowstyle names, if both exist.
template <class Visit>
void Visit_Item_Skin(int windowtype, int windowstyle, int typenumber, Visit&& visit) {
  Skin_Slot slot{};
  if (!Slot_Of_Window_Style(windowstyle, slot)) return;
  Visit_Window_Item(windowtype, typenumber, [&](auto& item) {
    Visit_Skin(*item.the_window, slot, [&](auto& skin) { visit(item, skin); });
  });
}

}  // namespace

void Apply_Item_Transparency(int windowtype, int windowstyle, int typenumber, int value) {
  Visit_Item_Skin(windowtype, windowstyle, typenumber, [&](auto& item, auto& skin) {
    skin.SetHowTrans(value);
    // Storing the value in window_h lets SETTRANSVAL and Finish_Skin, through
    // SetHowTrans(item.window_h), reuse it later.
    item.window_h = value;
  });
}

Transparancy_window* Open_Transparency_Dialog(int windowtype, int windowstyle, int typenumber,
                                              const wxSize& size, bool from_frame) {
  auto* dialog = new Transparancy_window(nullptr, wxID_ANY, "Set Transparancy", wxDefaultPosition,
                                         size, TRANSPARENCY_DIALOG_STYLE);
  dialog->Init();
  // These are set after Init but before the centring visit and SETTRANSVAL, which both depend on
  // them.
  dialog->windowtype = windowtype;
  dialog->windowstyle = windowstyle;
  dialog->typenumber = typenumber;
  // On the monitor the user sees the item on.
  Visit_Item_Skin(windowtype, windowstyle, typenumber, [&](auto&, auto& skin) {
    // When the skin gives no shown rectangle, the dialog stays where Init centred it.
    if (const auto shown = skin.Shown_Outer_Rect()) Centre_On_Monitor_Of(*dialog, *shown);
  });
  if (from_frame) dialog->SETTRANSVAL();
  dialog->Show();
  return dialog;
}
