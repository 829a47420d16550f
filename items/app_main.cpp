#include <wx/image.h>
#include <wx/init.h>

#include "items/beep_sound.h"
#include "items/item_tables.h"
#include "items/loader.h"
#include "items/my_app.h"
#include "items/toolkit_log.h"
#include "items/window_icon.h"
#include "platform/program_folder.h"

int App_Main() {
  Route_Toolkit_Messages_To_Stderr();
  platform::Enter_Program_Folder();
  Make_Item_Tables();
  Load_Items("/countdown");
  // Beep_Sound names "Beep.wav" in the working directory; it is looked up when played.

  // The toolkit must be up before images and icons can be made.
  // The program takes no arguments; the toolkit sees only the program name.
  char name[] = "Tockward";
  char* arguments[] = {name, nullptr};
  int count = 1;
  wxApp::SetInstance(new MyApp);
  if (!wxEntryStart(count, arguments)) return 1;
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
