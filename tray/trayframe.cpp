#include "tray/trayframe.h"

#include <wx/bmpbndl.h>
#include <wx/log.h>

#include <cstdio>
#include <cstdlib>

#include "items/open_url.h"
#include "platform/program_folder.h"
#include "tray/exit_saving.h"

// In the order they are connected; each group pairs ids and handlers as written.
const std::array<Trayframe::Menu_Wiring, 23> Trayframe::Menu_Wirings{{
    {ID_MENU_OPEN, &Trayframe::OnPopupOpen},
    {ID_MENU_EXIT, &Trayframe::OnPopupExit},
    {ID_MENU_Print, &Trayframe::OnPopupPrint},
    {400, &Trayframe::Men_Cdw_Center},
    {402, &Trayframe::Men_Cdw_Show},
    {401, &Trayframe::Men_Cdw_Hide},
    {403, &Trayframe::Men_Cdw_AOT},
    {404, &Trayframe::Men_Cdw_Trans},
    {405, &Trayframe::Men_ups_Center},
    {407, &Trayframe::Men_ups_Show},
    {406, &Trayframe::Men_ups_Hide},
    {408, &Trayframe::Men_ups_AOT},
    {409, &Trayframe::Men_ups_Trans},
    {410, &Trayframe::Men_spw_Center},
    {412, &Trayframe::Men_spw_Show},
    {411, &Trayframe::Men_spw_Hide},
    {413, &Trayframe::Men_spw_AOT},
    {414, &Trayframe::Men_spw_Trans},
    {415, &Trayframe::Men_spwd_Center},
    {417, &Trayframe::Men_spwd_Show},
    {416, &Trayframe::Men_spwd_Hide},
    {418, &Trayframe::Men_spwd_AOT},
    {419, &Trayframe::Men_spwd_Trans},
}};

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

  // The toolkit delivers the popup menu's commands to the icon, not to this hidden frame.
  TrayIcon->Bind(wxEVT_TASKBAR_LEFT_DCLICK, &Trayframe::OnTrayDClick, this);
  for (const Menu_Wiring& wiring : Menu_Wirings)
    TrayIcon->Bind(wxEVT_MENU, wiring.handler, this, wiring.id);
  Bind(wxEVT_ICONIZE, &Trayframe::OnIconize, this);
  Bind(wxEVT_CLOSE_WINDOW, &Trayframe::OnClose, this);
}

void Trayframe::OnIconize(wxIconizeEvent& event) {
  if (!event.IsIconized()) return;
  Hide();
  TrayIcon->SetIcon(wxBitmapBundle(Icon), "Tockward");
}

void Trayframe::OnTrayDClick(wxTaskBarIconEvent&) {}

void Trayframe::OnPopupPrint(wxCommandEvent&) {}

void Trayframe::OnPopupExit(wxCommandEvent&) {
  TrayIcon->RemoveIcon();
  Close(false);
}

// The editor starts first and is not waited for; the files are saved after it.
void Trayframe::OnPopupOpen(wxCommandEvent&) {
  TrayIcon->RemoveIcon();
  Open_URL(platform::Program_Folder() + "/Tockward Editor");
  Close(false);
}

void Trayframe::OnClose(wxCloseEvent&) {
  TrayIcon->RemoveIcon();
  Save_And_Exit();
}
