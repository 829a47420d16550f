#include "tray/tlistbox.h"

#include <wx/sizer.h>

#include "platform/frame_content.h"
#include "platform/frame_settling.h"
#include "tray/my_panel.h"

TListbox::TListbox(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                   const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style) {
  OnInit();
}

void TListbox::OnInit() {
  panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
  auto* sizer = new wxBoxSizer(wxHORIZONTAL);
  listbox = new wxListBox(panel, 0, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0);
  sizer->Add(listbox, 3, wxEXPAND | wxALL, 10);
  btnPanel = new MyPanel(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
  btnPanel->Whosmydadday = this;
  sizer->Add(btnPanel, 2, wxEXPAND | wxRIGHT, 10);
  Bind(wxEVT_LISTBOX_DCLICK, &TListbox::OnDblClick, this);
  panel->SetSizer(sizer);
  // "Select" is added after this; the least size is asked for once the frame is mapped.
  Keep_Outer_Size(*this, [this] { return Least_Client_Size(*this); });
  Centre_On_Message_Monitor(*this);
}

// A double click chooses the entry, as "Select" does.
void TListbox::OnDblClick(wxCommandEvent&) { btnPanel->Apply_And_Close(); }
