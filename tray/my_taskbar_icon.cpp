#include "tray/my_taskbar_icon.h"

#include <wx/menu.h>

#include "tray/tray_menu_layout.h"

namespace {

void Append_Lines(wxMenu& menu, std::span<const Menu_Line> lines) {
  for (const Menu_Line& line : lines) {
    switch (line.kind) {
      case Menu_Line_Kind::Entry: menu.Append(line.id, line.label, line.help, wxITEM_NORMAL); break;
      case Menu_Line_Kind::Separator: menu.AppendSeparator(); break;
      case Menu_Line_Kind::Submenu: {
        auto* submenu = new wxMenu(wxString(), 0);  // owned by the menu it is appended to
        Append_Lines(*submenu, line.submenu);
        menu.Append(line.id, line.label, submenu, line.help);
        break;
      }
    }
  }
}

}  // namespace

// The toolkit shows the menu and deletes it afterwards.
wxMenu* MyTaskBarIcon::CreatePopupMenu() {
  auto* menu = new wxMenu(wxString(), 0);
  Append_Lines(*menu, Tray_Menu_Lines());
  return menu;
}
