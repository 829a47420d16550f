#include "tray/trayframe.h"

#include <wx/bmpbndl.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "items/open_url.h"
#include "items/window_icon.h"
#include "platform/program_folder.h"
#include "tray/exit_saving.h"
#include "tray/list_commands.h"

namespace {

// No defaults: a row that leaves out its handler is warned of where it is written.
struct Menu_Wiring {
  int id;
  void (Trayframe::*handler)(wxCommandEvent&);
};

constexpr std::array Fixed_Menu_Ids{Trayframe::ID_MENU_OPEN, Trayframe::ID_MENU_EXIT,
                                    Trayframe::ID_MENU_Print};

constexpr std::size_t MENU_COMMAND_COUNT = Fixed_Menu_Ids.size() + ITEM_COMMAND_COUNT;

/// Where a menu id stands among the commands: the fixed ones, then the item commands;
/// MENU_COMMAND_COUNT for any other id.
constexpr std::size_t Menu_Command_Place(int id) {
  for (std::size_t place = 0; place < Fixed_Menu_Ids.size(); ++place)
    if (Fixed_Menu_Ids[place] == id) return place;
  if (Is_List_Command_Id(id))
    return Fixed_Menu_Ids.size() + static_cast<std::size_t>(List_Command_Of_Id(id).command);
  return MENU_COMMAND_COUNT;
}

/// True when every command is wired once and no row carries another id. Checked by id
/// alone: GCC's -fsanitize=null makes a member pointer's null test no constant expression.
constexpr bool Wires_Each_Command_Once(std::span<const Menu_Wiring> wirings) {
  std::array<int, MENU_COMMAND_COUNT> wired{};
  for (const Menu_Wiring& wiring : wirings) {
    const std::size_t place = Menu_Command_Place(wiring.id);
    if (place == MENU_COMMAND_COUNT) return false;
    ++wired[place];
  }
  for (const int times : wired)
    if (times != 1) return false;
  return true;
}

}  // namespace

Trayframe::Trayframe(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style) {
  OnInit();
}

Trayframe::~Trayframe() = default;

void Trayframe::OnInit() {
  Icon = Load_Program_Icon();
  if (!Icon.IsOk()) {
    std::fputs("Can't load 'Icon.ico'", stderr);
    std::fflush(stderr);
    std::exit(-1);
  }
  TrayIcon = std::make_unique<MyTaskBarIcon>();
  SetIcon(Icon);
  TrayIcon->SetIcon(wxBitmapBundle(Icon), "");

  // In the order they are connected; each group pairs ids and handlers as written.
  static constexpr std::array<Menu_Wiring, MENU_COMMAND_COUNT> wirings{{
      {ID_MENU_OPEN, &Trayframe::OnPopupOpen},
      {ID_MENU_EXIT, &Trayframe::OnPopupExit},
      {ID_MENU_Print, &Trayframe::OnPopupPrint},
      {Menu_Id(Item_Command::Cdw_Center), &Trayframe::Men_Cdw_Center},
      {Menu_Id(Item_Command::Cdw_Show), &Trayframe::Men_Cdw_Show},
      {Menu_Id(Item_Command::Cdw_Hide), &Trayframe::Men_Cdw_Hide},
      {Menu_Id(Item_Command::Cdw_AOT), &Trayframe::Men_Cdw_AOT},
      {Menu_Id(Item_Command::Cdw_Trans), &Trayframe::Men_Cdw_Trans},
      {Menu_Id(Item_Command::ups_Center), &Trayframe::Men_ups_Center},
      {Menu_Id(Item_Command::ups_Show), &Trayframe::Men_ups_Show},
      {Menu_Id(Item_Command::ups_Hide), &Trayframe::Men_ups_Hide},
      {Menu_Id(Item_Command::ups_AOT), &Trayframe::Men_ups_AOT},
      {Menu_Id(Item_Command::ups_Trans), &Trayframe::Men_ups_Trans},
      {Menu_Id(Item_Command::spw_Center), &Trayframe::Men_spw_Center},
      {Menu_Id(Item_Command::spw_Show), &Trayframe::Men_spw_Show},
      {Menu_Id(Item_Command::spw_Hide), &Trayframe::Men_spw_Hide},
      {Menu_Id(Item_Command::spw_AOT), &Trayframe::Men_spw_AOT},
      {Menu_Id(Item_Command::spw_Trans), &Trayframe::Men_spw_Trans},
      {Menu_Id(Item_Command::spwd_Center), &Trayframe::Men_spwd_Center},
      {Menu_Id(Item_Command::spwd_Show), &Trayframe::Men_spwd_Show},
      {Menu_Id(Item_Command::spwd_Hide), &Trayframe::Men_spwd_Hide},
      {Menu_Id(Item_Command::spwd_AOT), &Trayframe::Men_spwd_AOT},
      {Menu_Id(Item_Command::spwd_Trans), &Trayframe::Men_spwd_Trans},
  }};
  static_assert(Wires_Each_Command_Once(wirings), "each command has one handler");

  // The toolkit delivers the popup menu's commands to the icon, not to this hidden frame.
  TrayIcon->Bind(wxEVT_TASKBAR_LEFT_DCLICK, &Trayframe::OnTrayDClick, this);
  for (const Menu_Wiring& wiring : wirings)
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
