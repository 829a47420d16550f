#pragma once

#include <wx/taskbar.h>

/// The icon in the notification area; its menu is built anew on every right click.
class MyTaskBarIcon : public wxTaskBarIcon {
 protected:
  wxMenu* CreatePopupMenu() override;
};
