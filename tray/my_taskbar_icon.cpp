#include "tray/my_taskbar_icon.h"

#include <wx/menu.h>

wxMenu* MyTaskBarIcon::CreatePopupMenu() { return new wxMenu; }
