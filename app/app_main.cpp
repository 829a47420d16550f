#include <wx/image.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>

#include "app/my_app.h"
#include "app/my_app_session.h"
#include "items/alert_frames.h"
#include "items/beep_sound.h"
#include "items/item_tables.h"
#include "items/loader.h"
#include "items/program_layout.h"
#include "items/toolkit_log.h"
#include "items/window_icon.h"
#include "platform/alsa_sound.h"
#include "platform/exit_signals.h"
#include "platform/folder_claim.h"
#include "platform/monotonic_tick_timer.h"
#include "platform/power_control.h"
#include "platform/program_folder.h"
#include "platform/shell_opener.h"
#include "platform/toolkit_backend.h"
#include "windows/led/led_panels.h"

int App_Main() {
  Route_Toolkit_Messages_To_Stderr();
  // A logout or shutdown ends the program with a signal: from here on it waits for the
  // event loop, which saves as "Exit" does.
  const int exit_signals = platform::Catch_Exit_Signals();
  platform::Enter_Program_Folder();
  // A second Tockward on the folder would show every frame and alert twice, and the one
  // that ends last would save over what was changed in the other.
  const platform::Folder_Claim claim(".");
  if (claim.Held_Elsewhere()) {
    std::fputs("Can't start 'Tockward': it already runs from this folder\n", stderr);
    return 0;
  }
  Make_Item_Tables();
  Make_LED_Panels();
  Load_Items(std::string(ITEM_FOLDER));
  // Only the program reaches the real desktop, timers and power control; tests keep the inert
  // defaults.
  platform::Tick_Timer_Source_Seam().Install(&platform::Monotonic_Tick_Timers());
  platform::Shell_Opener_Seam().Install(&platform::Desktop_Shell_Opener());
  platform::Power_Backend_Seam().Install(&platform::Logind_Power_Backend());
  // Beep_Sound names "Beep.wav" in the working directory; it is looked up when played.
  static platform::Alsa_Sound_Backend alsa_sound;
  platform::Sound_Backend_Seam().Install(&alsa_sound);
  Install_Alert_Frames();

  // The toolkit must be up before images and icons can be made.
  // The program takes no arguments; the toolkit sees only the program name.
  char name[] = "Tockward";
  // Nothing here draws with OpenGL; without this the toolkit loads the GL driver at
  // start-up, which more than doubles the resident memory. A user's choice stands.
  setenv("GDK_GL", "disable", 0);
  char* arguments[] = {name, nullptr};
  int count = 1;
  wxApp::SetInstance(new MyApp);
  platform::Prefer_X11_Backend();
  if (!wxEntryStart(count, arguments)) return 1;
  Save_When_Display_Lost();
  Watch_Exit_Signals(exit_signals);
  wxInitAllImageHandlers();
  Load_Window_Icon();
  wxTheApp->SetAppName("Tockward");

  int status = 0;
  if (wxTheApp->CallOnInit()) status = wxTheApp->OnRun();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return status;
}

int main() { return App_Main(); }
