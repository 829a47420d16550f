// The twenty item commands of the tray menu: each opens one list window.
#include <wx/frame.h>

#include "items/item_records.h"
#include "tray/list_commands.h"
#include "tray/my_panel.h"
#include "tray/tlistbox.h"
#include "tray/trayframe.h"

namespace {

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
void Open_Item_List(int id) {
  const List_Command* command = List_Command_For(id);
  if (!command) return;
  auto* list = new TListbox(nullptr, wxID_ANY, command->title, wxDefaultPosition, wxSize(400, 200),
                            wxDEFAULT_FRAME_STYLE);
  Fill_List(*list->btnPanel, command->kind);
  list->btnPanel->What_do_I_do = command->action;
  list->Show();
}

}  // namespace

void Trayframe::Men_Cdw_Center(wxCommandEvent&) { Open_Item_List(400); }
void Trayframe::Men_Cdw_Hide(wxCommandEvent&) { Open_Item_List(401); }
void Trayframe::Men_Cdw_Show(wxCommandEvent&) { Open_Item_List(402); }
void Trayframe::Men_Cdw_AOT(wxCommandEvent&) { Open_Item_List(403); }
void Trayframe::Men_Cdw_Trans(wxCommandEvent&) { Open_Item_List(404); }
void Trayframe::Men_ups_Center(wxCommandEvent&) { Open_Item_List(405); }
void Trayframe::Men_ups_Hide(wxCommandEvent&) { Open_Item_List(406); }
void Trayframe::Men_ups_Show(wxCommandEvent&) { Open_Item_List(407); }
void Trayframe::Men_ups_AOT(wxCommandEvent&) { Open_Item_List(408); }
void Trayframe::Men_ups_Trans(wxCommandEvent&) { Open_Item_List(409); }
void Trayframe::Men_spw_Center(wxCommandEvent&) { Open_Item_List(410); }
void Trayframe::Men_spw_Hide(wxCommandEvent&) { Open_Item_List(411); }
void Trayframe::Men_spw_Show(wxCommandEvent&) { Open_Item_List(412); }
void Trayframe::Men_spw_AOT(wxCommandEvent&) { Open_Item_List(413); }
void Trayframe::Men_spw_Trans(wxCommandEvent&) { Open_Item_List(414); }
void Trayframe::Men_spwd_Center(wxCommandEvent&) { Open_Item_List(415); }
void Trayframe::Men_spwd_Hide(wxCommandEvent&) { Open_Item_List(416); }
void Trayframe::Men_spwd_Show(wxCommandEvent&) { Open_Item_List(417); }
void Trayframe::Men_spwd_AOT(wxCommandEvent&) { Open_Item_List(418); }
void Trayframe::Men_spwd_Trans(wxCommandEvent&) { Open_Item_List(419); }
