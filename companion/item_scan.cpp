#include "companion/item_scan.h"

#include <array>

#include "items/item_entries.h"
#include "items/item_heading.h"
#include "items/item_records.h"
#include "items/program_layout.h"

void Scan_Item_Files(Title_Context& context, const std::string& folder) {
  std::array<int, KIND_TIMER + 1> seen{};
  Read_Item_Files(
      Folder_In(context.program_folder, folder), [&](const Item_Entry& entry, std::string&& bytes) {
        const std::optional<Item_Heading> item = Read_Item_Heading(entry.tag, std::move(bytes));
        if (!item) return;
        // Every file of the kind uses up an index, whether it gets an image or not.
        const int index = seen[static_cast<size_t>(item->kind)]++;
        const Item_Style style =
            Read_Style(Style_Path(context.program_folder, item->window_type, false));
        Render_Title_Image(context, item->name, item->kind, index, style);
      });
}
