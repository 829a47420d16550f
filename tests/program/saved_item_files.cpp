/*
 * Checks what item files in a folder hold after saves that may have been cut short or refused.
 * Item_Files lists the files the program takes for items and reads their bytes, and Other_Files
 * lists the remaining plain files. Fault_In_Item_File looks up, by extension, which lines of that
 * kind must be numbers, splits the bytes at CR LF, and checks the line count, any trailing bytes
 * and each number line. Differing_Lines uses the same split to say which lines of two versions
 * differ.
 */
#include "tests/program/saved_item_files.h"

#include <algorithm>
#include <string_view>

#include "items/item_entries.h"
#include "items/item_layouts.h"
#include "tests/support/temp_folder.h"

namespace program_test {
namespace {

namespace fs = std::filesystem;

/// Which lines of a kind hold numbers, line 1 first.
template <class Record, size_t Lines>
std::vector<bool> Number_Lines(const std::array<Line_Field<Record>, Lines>& layout) {
  std::vector<bool> numbers;
  for (const Line_Field<Record>& line : layout) numbers.push_back(line.number != nullptr);
  return numbers;
}

const std::map<std::string, std::vector<bool>>& Number_Lines_By_Extension() {
  // Built once, on the first call; a layout line counts as a number line when its field has a
  // non-null number member.
  static const std::map<std::string, std::vector<bool>> kinds{
      {"cdw", Number_Lines(Countdown_Layout)},      {"nof", Number_Lines(Notification_Layout)},
      {"ups", Number_Lines(Countup_Layout)},        {"spw", Number_Lines(Stopwatch_Layout)},
      {"sdw", Number_Lines(Stopwatch_down_Layout)}, {"sti", Number_Lines(StickyNote_Layout)},
  };
  return kinds;
}

std::vector<std::string> Lines_Ending_In_Cr_Lf(const std::string& bytes, std::string& rest) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Only a CR LF pair ends a line; whatever follows the last pair goes to rest, so "a\r\nb" gives
  // the line "a" and the rest "b".
  for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  rest = bytes.substr(start);
  return lines;
}

/// A number as the savers write it: decimal with an optional minus, '$' and hex digits, or
/// '%' and binary digits. Matched by hand: GCC 12's sanitized build warns of a false
/// uninitialised use inside std::regex.
bool Is_Written_Number(std::string_view line) {
  // An empty line gives '\0', which keeps decimal digits, and the emptiness check below then
  // rejects it.
  const char mark = line.empty() ? '\0' : line.front();
  std::string_view digits = "0123456789";
  if (mark == '$') digits = "0123456789ABCDEFabcdef";
  if (mark == '%') digits = "01";
  // A bare "-", "$" or "%" is empty once its mark is dropped, so it is no number; "-$1" fails too,
  // since '$' is not a decimal digit.
  if (mark == '$' || mark == '%' || mark == '-') line.remove_prefix(1);
  return !line.empty() && line.find_first_not_of(digits) == std::string_view::npos;
}

}  // namespace

std::string Fault_In_Item_File(const std::string& extension, const std::string& bytes) {
  const auto kind = Number_Lines_By_Extension().find(extension);
  if (kind == Number_Lines_By_Extension().end()) return "no item kind ." + extension;
  if (bytes.empty()) return "empty";
  std::string rest;
  const std::vector<std::string> lines = Lines_Ending_In_Cr_Lf(bytes, rest);
  const std::vector<bool>& numbers = kind->second;
  // A file cut off mid-write fails here, with too few lines or bytes left after the last CR LF.
  if (lines.size() != numbers.size() || !rest.empty())
    return std::to_string(lines.size()) + " of " + std::to_string(numbers.size()) +
           " lines, then " + std::to_string(rest.size()) + " bytes";
  for (size_t i = 0; i < lines.size(); ++i) {
    // The split only breaks at CR LF pairs, so a CR or LF standing alone can still be inside a
    // line.
    if (lines[i].find_first_of("\r\n") != std::string::npos)
      return "a lone CR or LF in line " + std::to_string(i + 1);
    if (numbers[i] && !Is_Written_Number(lines[i]))
      return "line " + std::to_string(i + 1) + " is no number: \"" + lines[i] + "\"";
  }
  return {};
}

std::vector<int> Differing_Lines(const std::string& before, const std::string& after) {
  std::string rest_before, rest_after;
  const auto old_lines = Lines_Ending_In_Cr_Lf(before, rest_before);
  const auto new_lines = Lines_Ending_In_Cr_Lf(after, rest_after);
  std::vector<int> differing;
  for (size_t i = 0; i < std::max(old_lines.size(), new_lines.size()); ++i)
    if (i >= old_lines.size() || i >= new_lines.size() || old_lines[i] != new_lines[i])
      differing.push_back(static_cast<int>(i + 1));
  // Trailing bytes without a CR LF count as one more line, numbered just after the old file's last
  // whole line.
  if (rest_before != rest_after) differing.push_back(static_cast<int>(old_lines.size() + 1));
  return differing;
}

std::map<std::string, std::string> Item_Files(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const Item_Entry& entry : List_Item_Entries(folder.string()))
    files[entry.name] = testing_support::Read_File(folder / entry.name);
  return files;
}

std::vector<std::string> Other_Files(const fs::path& folder) {
  std::vector<std::string> others;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file() && Item_Tag_Of(entry.path().filename().string()) == Item_Tag::none)
      others.push_back(entry.path().filename().string());
  // Sorted, so the result does not depend on the order the directory lists its files.
  std::sort(others.begin(), others.end());
  return others;
}

}  // namespace program_test
