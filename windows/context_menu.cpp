/*
 * Builds the item context menu whose entry ids Command_Of_Menu_Id maps back to commands; the
 * caller owns the result.
 */
#include "windows/context_menu.h"

#include "windows/frame_command_ids.h"

std::unique_ptr<wxMenu> Make_Item_Context_Menu() {
  auto menu = std::make_unique<wxMenu>();
  menu->Append(ID_MENU_CENTER, "Center");
  menu->AppendSeparator();
  menu->Append(ID_MENU_HIDE, "Hide");
  menu->AppendSeparator();
  menu->Append(ID_MENU_ON_TOP, "Always on Top");
  menu->AppendSeparator();
  menu->Append(ID_MENU_TRANSPARENCY, "Set Transparancy");
  return menu;
}
