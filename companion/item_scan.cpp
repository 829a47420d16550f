#include "companion/item_scan.h"

#include <array>

#include "items/item_entries.h"
#include "items/item_records.h"
#include "items/line_file.h"
#include "items/program_layout.h"

namespace {

// The kind number of a tag with title images; 0 for the others.
int Kind_Of(Item_Tag tag) {
  switch (tag) {
    case Item_Tag::cdw: return KIND_COUNTDOWN;
    case Item_Tag::ups: return KIND_COUNTUP;
    case Item_Tag::spw: return KIND_STOPWATCH;
    case Item_Tag::sdw: return KIND_TIMER;
    default: return 0;
  }
}

}  // namespace

void Scan_Item_Files(Title_Context& context, const std::string& folder) {
  std::array<int, KIND_TIMER + 1> seen{};
  Read_Item_Files(context.program_folder + folder,
                  [&](const Item_Entry& entry, std::string&& bytes) {
                    const int kind = Kind_Of(entry.tag);
                    if (kind == 0) return;
                    // Taken before anything is read: every file of the kind uses up an index.
                    const int index = seen[static_cast<size_t>(kind)]++;
                    Line_Stream item(std::move(bytes));
                    const std::string title = Read_Line(item);
                    for (int line = 2; line <= 5; ++line) Read_Line(item);
                    const int style_number = Read_Int(item);
                    const Title_Style style =
                        Read_Title_Style(Style_Path(context.program_folder, style_number, false));
                    Render_Title_Image(context, title, kind, index, style);
                  });
}
