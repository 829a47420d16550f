#include "items/window_icon.h"

#include <wx/log.h>

#include "items/toolkit_text.h"
#include "platform/program_folder.h"

wxIcon Window_Icon;

wxIcon Load_Program_Icon() {
  wxLogNull quiet;  // a missing icon is handled by the tray frame, not by a log line
  wxIcon icon;
  icon.LoadFile(To_Toolkit_Path(platform::Program_Folder() + "/Icon.ico"), wxBITMAP_TYPE_ICO);
  return icon;
}

void Load_Window_Icon() { Window_Icon = Load_Program_Icon(); }
