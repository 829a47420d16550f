/*
 * Declares the hidden frame that owns the tray icon and answers its menu. OnInit, run from the
 * constructor, loads Icon, creates TrayIcon and binds each menu id to one handler; the twenty Men_
 * handlers each open one list window. The ids are repeated as class constants so the wiring table
 * can name them through the class.
 */
#pragma once

#include <wx/frame.h>
#include <wx/icon.h>

#include <memory>

#include "tray/my_taskbar_icon.h"
#include "tray/tray_menu_layout.h"

/// The hidden frame that owns the tray icon and handles its menu. Every way out
/// ("Exit", "Launch Editor", closing this frame) ends in OnClose, which saves.
class Trayframe : public wxFrame {
 public:
  static constexpr int ID_MENU_OPEN = ::ID_MENU_OPEN;
  static constexpr int ID_MENU_EXIT = ::ID_MENU_EXIT;
  static constexpr int ID_MENU_Print = ::ID_MENU_Print;

  Trayframe(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
            const wxSize& size, long style);
  ~Trayframe() override;

  // Must load, or OnInit ends the program before the tray icon exists.
  wxIcon Icon;
  // Owned here; the exit, editor and close handlers remove it from the tray before the program
  // ends.
  std::unique_ptr<MyTaskBarIcon> TrayIcon;

 private:
  void OnInit();
  void OnIconize(wxIconizeEvent& event);
  void OnTrayDClick(wxTaskBarIconEvent& event);
  void OnPopupOpen(wxCommandEvent& event);
  void OnPopupExit(wxCommandEvent& event);
  void OnPopupPrint(wxCommandEvent& event);
  void OnClose(wxCloseEvent& event);

  void Men_Cdw_Center(wxCommandEvent& event);
  void Men_Cdw_Hide(wxCommandEvent& event);
  void Men_Cdw_Show(wxCommandEvent& event);
  void Men_Cdw_AOT(wxCommandEvent& event);
  void Men_Cdw_Trans(wxCommandEvent& event);
  void Men_ups_Center(wxCommandEvent& event);
  void Men_ups_Hide(wxCommandEvent& event);
  void Men_ups_Show(wxCommandEvent& event);
  void Men_ups_AOT(wxCommandEvent& event);
  void Men_ups_Trans(wxCommandEvent& event);
  void Men_spw_Center(wxCommandEvent& event);
  void Men_spw_Hide(wxCommandEvent& event);
  void Men_spw_Show(wxCommandEvent& event);
  void Men_spw_AOT(wxCommandEvent& event);
  void Men_spw_Trans(wxCommandEvent& event);
  void Men_spwd_Center(wxCommandEvent& event);
  void Men_spwd_Hide(wxCommandEvent& event);
  void Men_spwd_Show(wxCommandEvent& event);
  void Men_spwd_AOT(wxCommandEvent& event);
  void Men_spwd_Trans(wxCommandEvent& event);
};
