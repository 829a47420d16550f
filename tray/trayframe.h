#pragma once

#include <wx/frame.h>
#include <wx/icon.h>

#include <memory>

#include "tray/my_taskbar_icon.h"

/// The hidden frame that owns the tray icon and handles its menu.
class Trayframe : public wxFrame {
 public:
  static constexpr int ID_MENU_OPEN = 1100;
  static constexpr int ID_MENU_EXIT = 1101;
  static constexpr int ID_MENU_Print = 1102;

  Trayframe(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
            const wxSize& size, long style);
  ~Trayframe() override;

  wxIcon Icon;
  std::unique_ptr<MyTaskBarIcon> TrayIcon;

 private:
  void OnInit();
};
