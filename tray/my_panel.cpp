#include "tray/my_panel.h"

#include <wx/sizer.h>

#include "items/item_records.h"
#include "items/toolkit_text.h"
#include "tray/item_names.h"
#include "tray/tlistbox.h"
#include "tray/window_actions.h"

MyPanel::MyPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                 long style)
    : wxPanel(parent, id, pos, size, style) {}

void MyPanel::Setup_Countups() { Setup(KIND_COUNTUP); }
void MyPanel::Setup_Countdowns() { Setup(KIND_COUNTDOWN); }
void MyPanel::Setup_Stopwatches() { Setup(KIND_STOPWATCH); }
void MyPanel::Setup_Stopwatches_down() { Setup(KIND_TIMER); }

void MyPanel::Setup(int kind) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  m_lb = Whosmydadday->listbox;
  What_do_it_to = kind;
  // No data on the entries: an entry's position is the item's index.
  for (const std::string& name : Item_Names(kind)) m_lb->Append(To_Shown_Text(name));
  m_clearb = new wxButton(this, ID_SELECT, "Select", wxDefaultPosition, wxDefaultSize, 0);
  Bind(wxEVT_BUTTON, &MyPanel::OnClear, this, ID_SELECT);
  sizer->AddSpacer(20);
  sizer->Add(64, 120);
  sizer->Add(m_clearb, 0, wxALIGN_CENTER_HORIZONTAL);
  SetSizer(sizer);
  // GTK selects a list's first entry when the list takes the focus; the list opens
  // with nothing chosen, so "Select" at once applies nothing.
  m_clearb->SetFocus();
}

void MyPanel::Apply_And_Close() {
  const int position = m_lb ? m_lb->GetSelection() : wxNOT_FOUND;
  if (position != wxNOT_FOUND) Do_Window_Action(What_do_it_to, position, What_do_I_do);
  Whosmydadday->Close(true);
}

void MyPanel::OnClear(wxCommandEvent&) { Apply_And_Close(); }
