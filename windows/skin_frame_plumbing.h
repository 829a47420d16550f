#pragma once

#include <wx/menu.h>

#include <memory>

#include "windows/item_skin_actions.h"
#include "windows/skin_frame.h"

class wxContextMenuEvent;

/// What the six item frame classes share: the item they show, the context menu's
/// commands on their own skin of it, and the answer to a close: a plain or LED frame
/// hides its pair, a picture frame stays as it is.
class Skin_Frame_Plumbing : public Skin_Frame {
 public:
  int parent_type = 0;
  int parent_number = 0;
  /// The context menu, built at its first popup and kept; empty until then, and for a
  /// frame that builds one per popup.
  std::unique_ptr<wxMenu> menu;

  /// Pops the context menu up at a client point; returns when it has closed.
  void ShowContextMenu(int x, int y);
  /// The menu at the pointer, or amid the frame when it was asked for from the keyboard.
  void OnContextMenu(wxContextMenuEvent& event);
  /// The LED frames' way: the menu at the client area's top-left corner, wherever
  /// it was asked for.
  void OnContextMenu4(wxContextMenuEvent& event);
  /// Every menu command of the frame: the one its id names.
  void OnContextMenu3(wxCommandEvent& event);
  void OnCenter(wxCommandEvent& event);
  void OnHideme(wxCommandEvent& event);
  void OnAOT(wxCommandEvent& event);
  void OnSetT(wxCommandEvent& event);
  void OnQuit(wxCloseEvent& event);

 protected:
  enum class Menu_Built { Once, Per_Popup };

  /// Binds the menu commands and the close. A plain or LED frame also gets the
  /// program's icon, is centred and opens its menu on a context-menu event; a
  /// picture frame binds its own menu handler.
  Skin_Frame_Plumbing(const wxString& title, const wxSize& size, long style, Frame_Family family,
                      Skin_Slot slot, Menu_Built menu_built = Menu_Built::Once,
                      Dialog_Size dialog = {});

  Frame_Owner Item() const;

 private:
  void Act(Skin_Action action) { Act_On_Frame_Skin(Item(), action, m_dialog); }

  Frame_Owner m_owner;  // all but the item, which the pair's Set_Parents gives
  Dialog_Size m_dialog;
  Menu_Built m_menu_built;
};
