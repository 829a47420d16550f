/*
 * Walks each title folder, countdown through timer, letting the platform remove stale temporaries
 * that match title image names.
 */
#include "companion/title_leftovers.h"

#include "items/item_records.h"
#include "items/program_layout.h"
#include "platform/file_store.h"

void Remove_Stale_Title_Temporaries(const std::string& program_folder) {
  for (int kind = KIND_COUNTDOWN; kind <= KIND_TIMER; ++kind)
    platform::Remove_Stale_Temporaries(Title_Folder(program_folder, kind), Is_Title_Image_Name);
}
