#include "companion/glyphpress_main.h"

#include <exception>

#include "companion/item_scan.h"
#include "companion/title_leftovers.h"
#include "companion/title_window.h"
#include "items/open_url.h"
#include "items/program_layout.h"
#include "platform/program_folder.h"
#include "platform/shell_opener.h"

int Glyphpress_Main() {
  platform::Enter_Program_Folder();
  platform::Shell_Opener_Seam().Install(&platform::Desktop_Shell_Opener());
  const std::string program_folder = platform::Program_Folder();
  Remove_Stale_Title_Temporaries(program_folder);
  // The window stays until the program ends, after Tockward is started.
  const std::unique_ptr<Frame_Presenter> window = Open_Title_Window();
  No_Window no_window;
  try {
    Title_Font font(program_folder + "/media/RomanSerif.ttf");
    Title_Context context{program_folder, font, window ? *window : no_window};
    Show_Test_Title(context);
    Scan_Item_Files(context, std::string(ITEM_FOLDER));
  } catch (const std::exception&) {
    // Out of memory on some title: Tockward is started all the same.
  }
  Launch_Tockward(program_folder);
  return 0;
}

void Launch_Tockward(const std::string& program_folder) { Open_URL(program_folder + "/Tockward"); }
