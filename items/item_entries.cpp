/*
 * Maps file extensions to item kinds and walks a folder for item files, either listing the
 * readable ones or reading the first lines of each in a single pass. Both walks classify names
 * through Item_Tag_Of and follow the folder's listing order.
 */
#include "items/item_entries.h"

#include <array>
#include <cstdio>

#include "items/item_layouts.h"
#include "platform/folder_listing.h"
#include "platform/readable_file.h"

namespace {

// Ordered as Item_Tag, so a tag's number indexes its extension; the assertion fails if a kind is
// added to the enum without an entry here.
constexpr std::array<std::string_view, 6> Tag_Texts{"cdw", "ups", "spw", "sdw", "nof", "sti"};
static_assert(Tag_Texts.size() == static_cast<size_t>(Item_Tag::none));

// Each kind's layout length is the number of lines read from each of its files, for example 17 for
// an sdw timer.
constexpr std::array<size_t, 6> Layout_Lines{
    Countdown_Layout.size(),      Countup_Layout.size(),      Stopwatch_Layout.size(),
    Stopwatch_down_Layout.size(), Notification_Layout.size(), StickyNote_Layout.size()};
static_assert(Layout_Lines.size() == static_cast<size_t>(Item_Tag::none));

}  // namespace

std::string_view Tag_Text(Item_Tag tag) {
  return tag == Item_Tag::none ? std::string_view() : Tag_Texts[static_cast<size_t>(tag)];
}

Item_Tag Item_Tag_Of(std::string_view name) {
  // The last dot counts, so a.b.cdw is a countdown, a name with no dot has no tag, and .cdw alone
  // is a countdown.
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos) return Item_Tag::none;
  const std::string_view extension = name.substr(dot + 1);
  for (size_t i = 0; i < Tag_Texts.size(); ++i)
    if (extension == Tag_Texts[i]) return static_cast<Item_Tag>(i);
  return Item_Tag::none;
}

void Read_Item_Files(const std::string& folder,
                     const std::function<void(const Item_Entry&, std::string&& bytes)>& take,
                     const std::function<void(const Item_Entry&)>& unreadable) {
  std::string bytes;
  // Opened for reading only: a read-only item loads like any other, so no index shifts.
  // Only the layout's lines are read, so a huge file costs no more than its lines.
  for (std::string& name : platform::List_Folder(folder)) {
    const Item_Tag tag = Item_Tag_Of(name);
    if (tag == Item_Tag::none) continue;
    const platform::Read_Outcome outcome = platform::Read_Readable_Lines(
        folder + "/" + name, Layout_Lines[static_cast<size_t>(tag)], bytes);
    if (outcome == platform::Read_Outcome::read) {
      take({std::move(name), tag}, std::move(bytes));
      continue;
    }
    // Only an oversized file is reported on standard error; every other failed read reaches
    // unreadable without a message.
    if (outcome == platform::Read_Outcome::too_large)
      std::fprintf(stderr, "Can't read '%s'\n", (folder + "/" + name).c_str());
    if (unreadable) unreadable({std::move(name), tag});
  }
}

std::vector<Item_Entry> List_Item_Entries(const std::string& folder) {
  std::vector<Item_Entry> entries;
  for (std::string& name : platform::List_Folder(folder)) {
    const Item_Tag tag = Item_Tag_Of(name);
    if (tag == Item_Tag::none || !platform::Is_Readable_File(folder + "/" + name)) continue;
    entries.push_back({std::move(name), tag});
  }
  return entries;
}
