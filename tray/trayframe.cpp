#include "tray/trayframe.h"

#include <wx/bmpbndl.h>
#include <wx/log.h>

#include <cstdio>
#include <cstdlib>

Trayframe::Trayframe(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style) {
  OnInit();
}

Trayframe::~Trayframe() = default;

void Trayframe::OnInit() {
  {
    wxLogNull quiet;  // the one message below is the program's only report
    Icon.LoadFile("Icon.ico", wxBITMAP_TYPE_ICO);
  }
  if (!Icon.IsOk()) {
    std::fputs("Can't load 'Icon.ico'", stderr);
    std::fflush(stderr);
    std::exit(-1);
  }
  TrayIcon = std::make_unique<MyTaskBarIcon>();
  SetIcon(Icon);
  TrayIcon->SetIcon(wxBitmapBundle(Icon), "");
}
