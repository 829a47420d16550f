// The twenty item commands of the tray menu: each opens one list window.
#include <wx/frame.h>

#include "items/item_records.h"
#include "tray/list_commands.h"
#include "tray/my_panel.h"
#include "tray/tlistbox.h"
#include "tray/trayframe.h"

namespace {

// Picks the setup for the kind; for any other kind no setup runs, so the panel gets neither names
// nor its Select button.
void Fill_List(MyPanel& panel, int kind) {
  switch (kind) {
    case KIND_COUNTDOWN: panel.Setup_Countdowns(); break;
    case KIND_COUNTUP: panel.Setup_Countups(); break;
    case KIND_STOPWATCH: panel.Setup_Stopwatches(); break;
    case KIND_TIMER: panel.Setup_Stopwatches_down(); break;
    default: break;
  }
}

/// Lists are modeless and kept nowhere: the toolkit owns each until it is closed.
void Open_Item_List(Item_Command which) {
  // Title, kind and action all come from the one list command.
  const List_Command& command = List_Command_Of(which);
  // The constructor builds the list box and button panel that Fill_List needs, since setup reads
  // the list through the panel's back pointer; a null parent makes it a top-level window of 400 by
  // 200.
  auto* list = new TListbox(nullptr, wxID_ANY, command.title, wxDefaultPosition, wxSize(400, 200),
                            wxDEFAULT_FRAME_STYLE);
  Fill_List(*list->btnPanel, command.kind);
  // Read only when Select or a double click applies it.
  list->btnPanel->What_do_I_do = command.action;
  // Shown modeless: the handler returns at once and the list stays open on its own.
  list->Show();
}

}  // namespace

// Each handler names its own command; nothing in the event is used.
void Trayframe::Men_Cdw_Center(wxCommandEvent&) { Open_Item_List(Item_Command::Cdw_Center); }
void Trayframe::Men_Cdw_Hide(wxCommandEvent&) { Open_Item_List(Item_Command::Cdw_Hide); }
void Trayframe::Men_Cdw_Show(wxCommandEvent&) { Open_Item_List(Item_Command::Cdw_Show); }
void Trayframe::Men_Cdw_AOT(wxCommandEvent&) { Open_Item_List(Item_Command::Cdw_AOT); }
void Trayframe::Men_Cdw_Trans(wxCommandEvent&) { Open_Item_List(Item_Command::Cdw_Trans); }
void Trayframe::Men_ups_Center(wxCommandEvent&) { Open_Item_List(Item_Command::ups_Center); }
void Trayframe::Men_ups_Hide(wxCommandEvent&) { Open_Item_List(Item_Command::ups_Hide); }
void Trayframe::Men_ups_Show(wxCommandEvent&) { Open_Item_List(Item_Command::ups_Show); }
void Trayframe::Men_ups_AOT(wxCommandEvent&) { Open_Item_List(Item_Command::ups_AOT); }
void Trayframe::Men_ups_Trans(wxCommandEvent&) { Open_Item_List(Item_Command::ups_Trans); }
void Trayframe::Men_spw_Center(wxCommandEvent&) { Open_Item_List(Item_Command::spw_Center); }
void Trayframe::Men_spw_Hide(wxCommandEvent&) { Open_Item_List(Item_Command::spw_Hide); }
void Trayframe::Men_spw_Show(wxCommandEvent&) { Open_Item_List(Item_Command::spw_Show); }
void Trayframe::Men_spw_AOT(wxCommandEvent&) { Open_Item_List(Item_Command::spw_AOT); }
void Trayframe::Men_spw_Trans(wxCommandEvent&) { Open_Item_List(Item_Command::spw_Trans); }
void Trayframe::Men_spwd_Center(wxCommandEvent&) { Open_Item_List(Item_Command::spwd_Center); }
void Trayframe::Men_spwd_Hide(wxCommandEvent&) { Open_Item_List(Item_Command::spwd_Hide); }
void Trayframe::Men_spwd_Show(wxCommandEvent&) { Open_Item_List(Item_Command::spwd_Show); }
void Trayframe::Men_spwd_AOT(wxCommandEvent&) { Open_Item_List(Item_Command::spwd_AOT); }
void Trayframe::Men_spwd_Trans(wxCommandEvent&) { Open_Item_List(Item_Command::spwd_Trans); }
