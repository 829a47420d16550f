/*
 * Gives the item frames their shared menu and close handling. The constructor binds menu commands
 * for every slot. A picture frame then binds only Refuse_Picture_Close; plain and LED frames also
 * get the icon, a centring on the message monitor, OnQuit and a context-menu handler, the LED one
 * opening at the client origin. Every command becomes a Skin_Action passed to Act_On_Frame_Skin
 * with Item().
 */
#include "windows/skin_frame_plumbing.h"

#include <optional>

#include "items/window_icon.h"
#include "platform/frame_settling.h"
#include "windows/frame_commands.h"
#include "windows/picture/picture_frame_parts.h"

namespace {

// Menu_Command::None gives nothing, so OnContextMenu3 ignores ids that name no command.
std::optional<Skin_Action> Action_Of(Menu_Command command) {
  switch (command) {
    case Menu_Command::Center: return Skin_Action::Center;
    case Menu_Command::Hide: return Skin_Action::Hide;
    case Menu_Command::On_Top: return Skin_Action::Switch_Shown;
    case Menu_Command::Transparency: return Skin_Action::Transparency;
    case Menu_Command::None: break;
  }
  return std::nullopt;
}

}  // namespace

Skin_Frame_Plumbing::Skin_Frame_Plumbing(const wxString& title, const wxSize& size, long style,
                                         Frame_Family family, Skin_Slot slot, Menu_Built menu_built,
                                         Dialog_Size dialog)
    : Skin_Frame(title, size, style),
      m_owner{family, slot, 0, 0},
      m_dialog(dialog),
      m_menu_built(menu_built) {
  Bind(wxEVT_MENU, &Skin_Frame_Plumbing::OnContextMenu3, this);
  // The early return skips the icon, the centring, OnQuit and the context-menu binding for picture
  // frames.
  if (slot == Skin_Slot::Picture) {
    Bind(wxEVT_CLOSE_WINDOW, &Refuse_Picture_Close);
    return;
  }
  if (Window_Icon.IsOk()) SetIcon(Window_Icon);
  // Its builder places it before it is shown.
  Centre_On_Message_Monitor(*this, Centring_Later::Not_Again);
  Bind(wxEVT_CLOSE_WINDOW, &Skin_Frame_Plumbing::OnQuit, this);
  // Only LED frames get OnContextMenu4; plain ones get OnContextMenu.
  if (slot == Skin_Slot::LED)
    Bind(wxEVT_CONTEXT_MENU, &Skin_Frame_Plumbing::OnContextMenu4, this);
  else
    Bind(wxEVT_CONTEXT_MENU, &Skin_Frame_Plumbing::OnContextMenu, this);
}

// m_owner's kind and index stay 0; the public parent fields replace them at each call, so a later
// Set_Parents takes effect.
Frame_Owner Skin_Frame_Plumbing::Item() const {
  Frame_Owner owner = m_owner;
  owner.kind = parent_type;
  owner.index = parent_number;
  return owner;
}

void Skin_Frame_Plumbing::ShowContextMenu(int x, int y) {
  // PopupMenu returns once the popup has closed, so the per-popup menu, held in a local
  // unique_ptr, lives exactly as long as the popup.
  if (m_menu_built == Menu_Built::Per_Popup) {
    const auto built = Make_Item_Context_Menu();  // freed once the popup has closed
    PopupMenu(built.get(), x, y);
    return;
  }
  // Made at the first popup: at start-up it would cost every frame, most never asked.
  if (!menu) menu = Make_Item_Context_Menu();
  PopupMenu(menu.get(), x, y);
}

void Skin_Frame_Plumbing::OnContextMenu(wxContextMenuEvent& event) {
  const wxPoint point = Context_Menu_Point(*this, event);
  ShowContextMenu(point.x, point.y);
}

// The pointer position is ignored: the menu always opens at client point 0, 0.
void Skin_Frame_Plumbing::OnContextMenu4(wxContextMenuEvent&) { ShowContextMenu(0, 0); }

void Skin_Frame_Plumbing::OnContextMenu3(wxCommandEvent& event) {
  // The id is first turned into a Menu_Command, then into an action; either step can yield
  // nothing.
  if (const auto action = Action_Of(Command_Of_Menu_Id(event.GetId()))) Act(*action);
}

void Skin_Frame_Plumbing::OnCenter(wxCommandEvent&) { Act(Skin_Action::Center); }
void Skin_Frame_Plumbing::OnHideme(wxCommandEvent&) { Act(Skin_Action::Hide); }
void Skin_Frame_Plumbing::OnAOT(wxCommandEvent&) { Act(Skin_Action::Switch_Shown); }
void Skin_Frame_Plumbing::OnSetT(wxCommandEvent&) { Act(Skin_Action::Transparency); }

void Skin_Frame_Plumbing::OnQuit(wxCloseEvent& event) { Refuse_Close(event, Item()); }
