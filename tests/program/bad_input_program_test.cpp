/*
 * Runs Tockward, or Glyphpress, which starts Tockward, on folder copies that each hold one
 * Bad_Input row's files beside a sentinel notification due in 2 seconds. Before starting, the test
 * snapshots the folder, works out which paths the programs may write, and counts item names per
 * kind. After the tray icon and the sentinel alert show, it runs the row's act and compares
 * Tockward's visible windows with the row's title patterns. It then exits through the tray and
 * checks standard error, the xdg-open calls and every file against those snapshots. A separate
 * test requires the README's bad-input section to hold exactly the rows' readme sentences.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "items/item_entries.h"
#include "items/item_tables.h"
#include "items/line_file.h"
#include "tests/program/alert_presses.h"
#include "tests/program/desktop_suite.h"
#include "tests/program/folder_state.h"
#include "tests/program/item_file_text.h"
#include "tests/program/program_harness.h"
#include "tests/program/tray_menu.h"
#include "tests/support/temp_folder.h"

// Every row builds a program folder with one kind of bad input, runs the programs on
// it and checks that they start, tick, show no toolkit dialog, end through "Exit" with
// 0 and touch no file they were not meant to rewrite.

namespace {

namespace fs = std::filesystem;
using namespace program_test;

// The sentinel's alert shows that the clock ticks; Check_Windows expects it in every row that has
// an item folder.
constexpr const char* Sentinel_Alert = "Notification Finished : Sentinel";

template <class Record>
void Set_Window(Record& item, int x, int y, int style) {
  // Works for any record kind that has these four window fields, so one helper serves countdowns
  // and the Framed kinds alike.
  item.window_x = x, item.window_y = y, item.window_h = 255, item.window_type = style;
}

/// A countdown with frames in the given style; `seconds` from now to its target.
Countdown_type Countdown(const std::string& name, int style, long long seconds, int x = 100,
                         int y = 100) {
  Countdown_type item;
  item.names = name;
  Set_Window(item, x, y, style);
  Target_In(item, seconds);
  // The reminder is off, so each countdown a row writes brings no window beyond those the row
  // lists.
  item.remind = REMIND_OFF;
  return item;
}

Notification_type Notification(const std::string& name, long long seconds) {
  Notification_type item;
  item.name = name;
  Target_In(item, seconds);
  item.remind = REMIND_OFF;
  // A notification has no frame, so it takes no style or position.
  return item;
}

template <class Record>
Record Framed(const std::string& name, int style, int x = 100, int y = 300) {
  // Only the default position differs from program_test::Framed: framed kinds stand at y 300,
  // below the countdowns at y 100.
  return program_test::Framed<Record>(name, style, x, y);
}

void Write_Countdown(const Program_Folder_Copy& folder, const std::string& file,
                     const Countdown_type& item) {
  folder.Write("countdown/" + file, Item_File(item, Countdown_Layout));
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  // Every line ends in CR LF, the last one included, as Item_File_Fault requires of a saved file.
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

/// Line `number` (from 1) of an item file's bytes replaced.
std::string With_Line(const std::string& bytes, int number, const std::string& line) {
  // Steps past number - 1 line ends; with "a\r\nb\r\nc\r\n", number 2 and "X", start becomes 3 and
  // end 4, giving "a\r\nX\r\nc\r\n".
  size_t start = 0;
  for (int i = 1; i < number; ++i) start = bytes.find("\r\n", start) + 2;
  const size_t end = bytes.find("\r\n", start);
  // The tail starts at the old line's CR LF, so the replaced line keeps its line end.
  return bytes.substr(0, start) + line + bytes.substr(end);
}

bool Opens_For_Reading(const fs::path& path) {
  std::error_code error;
  // is_regular_file follows links, so a broken link or a folder is false; the error_code overload
  // reports false instead of throwing. Opening also fails on a mode-000 file unless the tests run
  // as root.
  return fs::is_regular_file(path, error) && std::ifstream(path).is_open();
}

// The kinds the programs save; "sti" is left out, while All_Tags holds it so the bad files reach
// that kind too.
const std::vector<std::string> Saved_Tags = {"cdw", "nof", "ups", "spw", "sdw"};

// The number of the title folder that Glyphpress writes into for each framed kind; 0 for "nof",
// which gets no title image.
int Title_Kind(const std::string& tag) {
  if (tag == "cdw") return KIND_COUNTDOWN;
  if (tag == "ups") return KIND_COUNTUP;
  if (tag == "spw") return KIND_STOPWATCH;
  if (tag == "sdw") return KIND_TIMER;
  return 0;
}

/// The files the programs may write: item i of each saved kind as countdown/<i>.<ext>
/// (unless something that is no loadable item already stands there), and with
/// Glyphpress the title images of the four framed kinds.
std::set<std::string> Writable_Files(const fs::path& root, bool glyphpress) {
  // Counts every readable file per extension, whatever its name, since the programs renumber
  // loaded items from 0 when they save them.
  std::map<std::string, int> loadable;
  std::error_code missing;
  // With the error_code overload a missing countdown folder yields no entries rather than an
  // exception, so the set stays empty.
  for (const auto& entry : fs::directory_iterator(root / "countdown", missing)) {
    const std::string name = entry.path().filename().string();
    const auto dot = name.rfind('.');
    if (dot != std::string::npos && Opens_For_Reading(entry.path()))
      ++loadable[name.substr(dot + 1)];
  }
  std::set<std::string> files;
  for (const std::string& tag : Saved_Tags) {
    // The count is capped at MAX_ITEMS: of 10,001 countdowns only countdown/0.cdw to
    // countdown/9999.cdw may change, and the many-*.cdw files must stay as they were.
    const int count = std::min(loadable[tag], MAX_ITEMS);
    for (int i = 0; i < count; ++i) {
      const std::string item = "countdown/" + std::to_string(i) + "." + tag;
      const fs::path path = root / item;
      // symlink_status sees a broken link as present, so a broken link or folder at
      // countdown/0.cdw keeps that path off the writable list. An empty path, or one holding a
      // readable file, is writable.
      if (!fs::exists(fs::symlink_status(path)) || Opens_For_Reading(path)) files.insert(item);
      if (glyphpress && Title_Kind(tag) != 0)
        files.insert("countdown/title/" + std::to_string(Title_Kind(tag)) + "/" +
                     std::to_string(i) + ".png");
    }
  }
  // In the unreadable_file row two countdowns load (readable.cdw and 1.cdw), so items 0 and 1
  // qualify, but 0.cdw is a broken link and only countdown/1.cdw is writable.
  return files;
}

bool Is_Decimal_Int(const std::string& line) {
  // digits is 1 when a leading '-' is present, so the checks below start after the sign.
  const size_t digits = line.rfind('-', 0) == 0 ? 1 : 0;
  // Rejects "" and "-", anything longer than ten digits, non-digits and leading zeros such as
  // "007"; "0" and "-0" pass.
  if (line.size() == digits || line.size() > digits + 10 ||
      line.find_first_not_of("0123456789", digits) != std::string::npos ||
      (line[digits] == '0' && line.size() > digits + 1))
    return false;
  // Ten digits can still overflow 32 bits: "4294967396" passes the shape checks but is rejected
  // here.
  const long long value = std::stoll(line);
  return value >= INT32_MIN && value <= INT32_MAX;
}

/// Why the bytes are not an item file as the savers write one; "" when they are.
template <class Record, size_t Count>
std::string Item_File_Fault(const std::string& bytes,
                            const std::array<Line_Field<Record>, Count>& layout) {
  // Requires exactly Count CR LF-ended lines, with number fields in canonical decimal and nothing
  // after the last line.
  size_t start = 0;
  for (size_t line = 0; line < Count; ++line) {
    const size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) return "only " + std::to_string(line) + " lines";
    const std::string text = bytes.substr(start, end - start);
    // A bare CR or LF, or a NUL, inside a line would be read as a line end, moving the later
    // fields. The three-argument constructor keeps the NUL, which a plain literal would drop.
    if (text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
      return "line " + std::to_string(line + 1) + " holds a line end";
    if (layout[line].number && !Is_Decimal_Int(text))
      return "line " + std::to_string(line + 1) + " is no integer: " + text.substr(0, 40);
    start = end + 2;
  }
  // start equals bytes.size() only when the Count-th line end is the last byte.
  return start == bytes.size() ? "" : "more than " + std::to_string(Count) + " lines";
}

std::string Saved_File_Fault(const std::string& path, const std::string& bytes) {
  // Written PNGs only need to begin with the eight-byte PNG signature.
  if (path.ends_with(".png")) return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0 ? "" : "no PNG";
  if (path.ends_with(".cdw")) return Item_File_Fault(bytes, Countdown_Layout);
  if (path.ends_with(".nof")) return Item_File_Fault(bytes, Notification_Layout);
  if (path.ends_with(".ups")) return Item_File_Fault(bytes, Countup_Layout);
  if (path.ends_with(".spw")) return Item_File_Fault(bytes, Stopwatch_Layout);
  if (path.ends_with(".sdw")) return Item_File_Fault(bytes, Stopwatch_down_Layout);
  // A writable path with no known extension can never pass.
  return "not an item file";
}

/// How often each name occurs among the item files of each saved kind.
using Names_By_Kind = std::map<std::string, std::map<std::string, int>>;
// Takes each readable item file's first line, its name, so lost items can be found after the run
// whatever file they were renamed to.
Names_By_Kind Names_Of_Items(const fs::path& root) {
  Names_By_Kind names;
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(root / "countdown", missing)) {
    const Item_Tag tag = Item_Tag_Of(entry.path().filename().string());
    // Stickies ("sti") and other files are skipped, as are unreadable files, which the programs
    // never load.
    if (tag == Item_Tag::none || tag == Item_Tag::sti || !Opens_For_Reading(entry.path())) continue;
    Line_Stream file;
    // operator[] creates zero counts on first sight, so each file adds 1 to its kind and name.
    if (file.Open(entry.path().string())) ++names[std::string(Tag_Text(tag))][Read_Line(file)];
  }
  return names;
}

// --- the cases ---

struct Bad_Input {
  const char* name;
  const char* readme;  ///< its line in the README's "What it does with bad input"
  // Runs on the folder copy before the snapshot, so whatever it writes counts as the starting
  // state.
  std::function<void(const Program_Folder_Copy&)> make;
  bool glyphpress = false;            ///< started through Glyphpress, which then starts Tockward
  std::set<std::string> titles = {};  ///< the title images Glyphpress writes
  // Each pattern must match at least one window, and any other visible window of Tockward fails
  // the row; an empty list means only the sentinel may show.
  std::vector<std::string> windows =
      {};  ///< title patterns of every window shown but the sentinel's
  // Lines that are allowed, not required; any other line fails the row.
  std::vector<std::string> messages = {};  ///< the lines it may write on standard error
  std::function<void(const Desktop&, pid_t tockward)> act =
      {};                 ///< what the user does before "Exit"
  bool has_items = true;  ///< false without an item folder, where nothing can show the clock
};

// Found by Google Test through argument lookup, so failures name the row instead of dumping its
// bytes.
void PrintTo(const Bad_Input& row, std::ostream* out) { *out << row.name; }

std::string LED_Style_Text(const std::string& point_size) {
  // Seven CR LF lines, the point size third; the huge_led_point_sizes row varies only that line.
  return Lines({"2", "1", point_size, "2", "0", "1", "LED"});
}

// A 2 x 2 uncompressed 24-bit BMP: an image, but no PNG.
std::string Bmp_Image() {
  // Writes value low byte first in the given number of bytes, as BMP headers store their numbers.
  const auto little_endian = [](unsigned value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    return out;
  };
  // A 14-byte file header: size 70 (54 header bytes plus 16 pixel bytes), two reserved fields of
  // 0, pixels at offset 54.
  std::string header = "BM" + little_endian(70, 4) + little_endian(0, 4) + little_endian(54, 4);
  // A 40-byte info header: 2 x 2 pixels, 1 plane, 24 bits, no compression, 16 bytes of pixels
  // (each 6-byte row padded to 8).
  header += little_endian(40, 4) + little_endian(2, 4) + little_endian(2, 4) + little_endian(1, 2) +
            little_endian(24, 2) + little_endian(0, 4) + little_endian(16, 4) +
            little_endian(2835, 4) + little_endian(2835, 4) + little_endian(0, 4) +
            little_endian(0, 4);
  return header + std::string(16, '\x7f');
}

constexpr long long Hours_3 = 3 * 3600;
// All six extensions, "sti" included, so the bad bytes reach every kind the programs read.
const std::vector<std::string> All_Tags = {"cdw", "ups", "spw", "sdw", "nof", "sti"};

// Built anew on each call; the parameterised suite and the README test both call it, so each row's
// readme sentence feeds both.
std::vector<Bad_Input> Cases() {
  return {
      {.name = "empty_item_file",
       .readme = "An empty item file is an item with no name and every number 0: no frame, and a "
                 "countdown, notification or timer of it is due at once.",
       .make =
           [](const Program_Folder_Copy& folder) {
             // One empty file per kind, each named empty.<tag>.
             for (const std::string& tag : All_Tags) folder.Write("countdown/empty." + tag, "");
           },
       .glyphpress = true,
       .windows = {"Countdown Finished : ", "Notification Finished : ", "Stopwatch : "}},

      {.name = "binary_file",
       .readme = "A binary file with an item extension is read as lines of 8-bit text; what is no "
                 "number reads as 0.",
       .make =
           [](const Program_Folder_Copy& folder) {
             // Every byte value, NUL last: lines of control and 8-bit characters, no digits.
             std::string bytes;
             // Sixteen rounds of 256 bytes make 4,096 bytes; value & 0xFF turns 256 into the NUL
             // that closes each round.
             for (int round = 0; round < 16; ++round)
               for (int value = 1; value <= 256; ++value)
                 bytes.push_back(static_cast<char>(value & 0xFF));
             for (const std::string& tag : All_Tags) folder.Write("countdown/binary." + tag, bytes);
           },
       .glyphpress = true,
       .windows = {"Countdown Finished : .+", "Notification Finished : .+", "Stopwatch : .+"}},

      {.name = "ten_megabyte_line",
       .readme = "A file of one 10 MB line is an item with a 10 MB name, kept whole; windows show "
                 "its first 1,000 characters.",
       .make =
           [](const Program_Folder_Copy& folder) {
             // 10 << 20 is 10,485,760 letters repeating A to Z, so the windows' [A-Z]+ patterns
             // match them.
             std::string line(10 << 20, 'A');
             for (size_t i = 0; i < line.size(); ++i) line[i] = static_cast<char>('A' + i % 26);
             folder.Write("countdown/long.cdw", line);
             folder.Write("countdown/long.nof", line);
             // The same name on a notification whose reminder is due, so its text holds the name.
             Notification_type reminded = Notification("", 3600);
             reminded.remind = 0, reminded.remind_d = 1;
             // Item_File of an empty name starts with a bare CR LF, so putting the long line in
             // front makes it the reminded notification's first line, its name.
             folder.Write("countdown/reminded.nof",
                          line + Item_File(reminded, Notification_Layout));
           },
       .glyphpress = true,
       .windows = {"Countdown Finished : [A-Z]+", "Notification Finished : [A-Z]+",
                   "Reminder : [A-Z]+"},
       .act =
           [](const Desktop& desktop, pid_t tockward) {
             // The tray's list of countdowns holds the name too.
             ASSERT_EQ(Pick_From_Tray_Menu(desktop, tockward, COUNTDOWNS, 0), "");
             // The list opens when the menu pick returns ""; it is then closed with alt+F4 so
             // Check_Windows does not count it as unexpected.
             const std::string list = Wait_For_Window(desktop, "Select Countdown to Center");
             ASSERT_FALSE(list.empty());
             desktop.Run({"xdotool", "windowactivate", "--sync", list, "key", "alt+F4"});
             EXPECT_TRUE(Wait_Until(
                 [&] { return Find_Windows(desktop, "Select Countdown to Center").empty(); }));
           }},

      {.name = "nul_bytes",
       .readme =
           "A NUL byte ends a line as a line feed does, so the lines after it move up one field.",
       .make =
           [](const Program_Folder_Copy& folder) {
             // A NUL in place of the title's line end, and a run of them after the last line.
             const std::string framed =
                 Item_File(Countdown("Nul frame", 1, Hours_3), Countdown_Layout);
             folder.Write("countdown/nul.cdw", std::string("Nul frame\0", 10) +
                                                   framed.substr(framed.find("\r\n") + 2) +
                                                   std::string(1000, '\0'));
             const std::string shifted =
                 Item_File(Countdown("Shifted", 1, Hours_3), Countdown_Layout);
             // The name line is 17 bytes with a NUL inside; the window pattern expects the title
             // "Countdown Finished : Shifted" for this file.
             folder.Write("countdown/shifted.cdw",
                          With_Line(shifted, 1, std::string("Shifted\0 by a NUL", 17)));
           },
       .glyphpress = true,
       .windows = {"Nul frame", "Countdown Finished : Shifted"}},

      {.name = "numbers_beyond_32_bits",
       .readme = "A number beyond 32 bits wraps around as 32-bit arithmetic would: 4294967297 "
                 "reads as 1.",
       .make =
           [](const Program_Folder_Copy& folder) {
             // Style 2^64 + 3 is the picture style 3; the target year is 2^32 years after the real
             // one.
             const Countdown_type wide = Countdown("Wide numbers", 3, Hours_3);
             std::string text = Item_File(wide, Countdown_Layout);
             // 4294967396 is 2^32 + 100, which reads as 100 under the wrap the readme gives.
             text = With_Line(text, 2, "4294967396");
             // 18446744073709551619 is 2^64 + 3.
             text = With_Line(text, 6, "18446744073709551619");
             // The year plus 2^32, which wraps back to the year itself under 32-bit arithmetic.
             text = With_Line(text, 7, std::to_string(4294967296LL + wide.y));
             text = With_Line(text, 43, std::string(1000, '9'));
             folder.Write("countdown/wide.cdw", text);
             folder.Write(
                 "countdown/since.ups",
                 With_Line(Item_File(Framed<Countup_type>("Long since", 1), Countup_Layout), 8,
                           "2147483648"));
             folder.Write("countdown/lap.spw",
                          With_Line(Item_File(Framed<Stopwatch_type>("Big stopwatch", 1, 500),
                                              Stopwatch_Layout),
                                    7, "99999999999"));
             folder.Write("countdown/eggs.sdw",
                          With_Line(Item_File(Framed<Stopwatch_down_type>("Big timer", 1, 900),
                                              Stopwatch_down_Layout),
                                    7, "$7FFFFFFF"));
             // 2147483648 is one past INT32_MAX, so it reads as INT32_MIN.
             folder.Write(
                 "countdown/big.nof",
                 With_Line(Item_File(Notification("Big numbers", 3600), Notification_Layout), 2,
                           "2147483648"));
           },
       .glyphpress = true,
       .titles = {"countdown/title/1/0.png"},
       .windows = {"Wide numbers", "Long since", "Big stopwatch", "Big timer",
                   "Notification Finished : Big numbers"}},

      {.name = "out_of_range_time_parts",
       .readme = "Out-of-range time parts such as month 12, day 0 or hour 24 are taken as they "
                 "stand; a negative snooze span ends at once.",
       .make =
           [](const Program_Folder_Copy& folder) {
             // Due 400 days ahead, with month 12, day 0, hour 24, minute 60 and second 60 written
             // as they stand.
             Countdown_type odd = Countdown("Odd date", 1, 400 * 86400);
             odd.m = 12, odd.d = 0, odd.h = 24, odd.mins = 60, odd.s = 60;
             // Negative repeat, reminder and snooze spans on an item that is not yet due.
             odd.repeat_d = -1, odd.remind_d = -1, odd.snooze_s = -5;
             Write_Countdown(folder, "odd.cdw", odd);
             // 400 days past and at x 500, so it alerts at once; its snooze of -5 minutes is
             // pressed in act.
             Countdown_type past = Countdown("Odd past", 1, -400 * 86400, 500);
             past.m = 12, past.d = 0, past.h = 24, past.snooze_mins = -5;
             Write_Countdown(folder, "past.cdw", past);
             Countup_type start = Framed<Countup_type>("Odd start", 1);
             Target_In(start, -86400);
             start.m = 12, start.d = 0, start.h = 24, start.mins = -5;
             folder.Write("countdown/start.ups", Item_File(start, Countup_Layout));
             Notification_type note = Notification("Odd note", -400 * 86400);
             // Month -1 and day 40, on a notification long past due.
             note.m = -1, note.d = 40;
             folder.Write("countdown/note.nof", Item_File(note, Notification_Layout));
           },
       .windows = {"Odd date", "Odd past", "Odd start", "Notification Finished : Odd note",
                   "Snooze : Odd past"},
       .act =
           [](const Desktop& desktop, pid_t) {
             // Snoozing with a negative span ends at once, which is why "Snooze : Odd past" is
             // among the expected windows.
             Press_Alert_Button(desktop, "Countdown Finished : Odd past", Snooze_X);
           }},

      {.name = "non_advancing_repeat",
       .readme = "A repeat span that does not move the target forward counts as no repeat: "
                 "\"Finish\" ends the item.",
       .make =
           [](const Program_Folder_Copy& folder) {
             Countdown_type stuck = Countdown("Stuck repeat", 1, -60);
             // One year forward and twelve months back move the target by nothing.
             stuck.repeat_y = 1, stuck.repeat_m = -12;
             Write_Countdown(folder, "stuck.cdw", stuck);
             Countdown_type back = Countdown("Backward repeat", 1, -60, 500);
             // One day back moves the target backward.
             back.repeat_d = -1;
             Write_Countdown(folder, "back.cdw", back);
             Notification_type note = Notification("Stuck note", -60);
             note.repeat_y = 1, note.repeat_m = -12;
             folder.Write("countdown/stuck.nof", Item_File(note, Notification_Layout));
           },
       .act =
           [](const Desktop& desktop, pid_t) {
             // Finished alerts of items with no snooze show the single finish button; pressing it
             // ends each item, since none of the repeats counts.
             for (const char* alert :
                  {"Countdown Finished : Stuck repeat", "Countdown Finished : Backward repeat",
                   "Notification Finished : Stuck note"})
               Press_Alert_Button(desktop, alert, Single_Finish_X);
             // Pressing Finish must end both framed countdowns, which then hide their frames.
             EXPECT_TRUE(Wait_Until([&] {
               return Find_Windows(desktop, "Stuck repeat").empty() &&
                      Find_Windows(desktop, "Backward repeat").empty();
             })) << "ended and hidden";
             std::this_thread::sleep_for(1s);  // a repeat alert would open on the same tick
           }},

      {.name = "ten_thousand_and_one_countdowns",
       .readme = "Of more than 10,000 files of a kind the first 10,000 in the folder's order are "
                 "loaded; the rest stay as they are.",
       .make =
           [](const Program_Folder_Copy& folder) {
             // Style 9999 has no file: no frames, so the start stays quick.
             for (int i = 0; i <= MAX_ITEMS; ++i) {
               // %05d gives names many-00000 to many-10000, MAX_ITEMS + 1 files in all, each due
               // 1,000 days ahead.
               char name[32];
               std::snprintf(name, sizeof name, "many-%05d.cdw", i);
               Write_Countdown(folder, name,
                               Countdown("Many " + std::to_string(i), 9999, 1000LL * 86400));
             }
           },
       .glyphpress = true},

      {.name = "unreadable_file",
       .readme =
           "A file that cannot be read (a broken link, no read permission) is no item and is never "
           "written; the items after it move up one index.",
       .make =
           [](const Program_Folder_Copy& folder) {
             // A link to a file that does not exist, so Writable_Files leaves countdown/0.cdw off
             // the writable list.
             fs::create_symlink("gone.cdw", folder.Path() / "countdown/0.cdw");
             Write_Countdown(folder, "readable.cdw", Countdown("Readable", 1, Hours_3));
             // Listed first, item 0 comes from 1.cdw: saving item 1 there would lose it.
             Write_Countdown(folder, "1.cdw", Countdown("One", 1, Hours_3, 500));
             // Root reads a file of mode 000 all the same.
             if (geteuid() != 0) {
               Write_Countdown(folder, "locked.cdw", Countdown("Locked", 1, Hours_3));
               // Mode 000: Opens_For_Reading fails on it too, so Writable_Files and Names_Of_Items
               // skip it.
               fs::permissions(folder.Path() / "countdown/locked.cdw", fs::perms::none);
             }
           },
       .glyphpress = true,
       .windows = {"Readable", "One"},
       // Item 1 stays in readable.cdw when One holds its name.
       .messages = {"Can't save 'countdown/0.cdw'", "Can't save 'countdown/1.cdw'",
                    "Can't save 'countdown/readable.cdw'"}},

      {.name = "folder_named_like_an_item",
       .readme =
           "A folder named like an item file, such as `x.cdw`, is no item and is never written.",
       .make =
           [](const Program_Folder_Copy& folder) {
             // A real item file, but inside a folder named like one; the loader does not look
             // inside it.
             Write_Countdown(folder, "x.cdw/inside.cdw", Countdown("Inside", 1, Hours_3));
             // A folder where item 0 would be saved; the expected message is the failed save.
             fs::create_directory(folder.Path() / "countdown/0.cdw");
             Write_Countdown(folder, "beside.cdw", Countdown("Beside", 1, Hours_3));
           },
       .glyphpress = true,
       .windows = {"Beside"},
       .messages = {"Can't save 'countdown/0.cdw'"}},

      {.name = "missing_item_folder",
       .readme = "Without a `countdown` folder Tockward runs with its tray icon alone and makes no "
                 "folder or file.",
       .make =
           [](const Program_Folder_Copy& folder) { fs::remove_all(folder.Path() / "countdown"); },
       .has_items = false},

      {.name = "missing_style_files",
       .readme = "An item whose style file is missing gets no frame; it still ticks, alerts and is "
                 "saved.",
       .make =
           [](const Program_Folder_Copy& folder) {
             // Style 77 has no style file.
             Write_Countdown(folder, "unstyled.cdw", Countdown("Unstyled", 77, Hours_3));
             // The windows list stays empty, so any frame that appeared for these items would fail
             // Check_Windows.
             fs::remove(folder.Path() / "countdown/style/2.sty");
             folder.Write("countdown/since.ups",
                          Item_File(Framed<Countup_type>("Unstyled since", 2), Countup_Layout));
             fs::remove(folder.Path() / "countdown/style/1.sty_spw");
             folder.Write("countdown/lap.spw",
                          Item_File(Framed<Stopwatch_type>("Unstyled watch", 1), Stopwatch_Layout));
           },
       .glyphpress = true},

      {.name = "missing_digit_images",
       .readme = "Missing digit images leave the digits of a picture frame blank.",
       .make =
           [](const Program_Folder_Copy& folder) {
             // Removes the digit images 0 to 9 from the Brass folder.
             for (int digit = 0; digit <= 9; ++digit)
               fs::remove(folder.Path() /
                          ("countdown/style/Brass/" + std::to_string(digit) + ".png"));
             Write_Countdown(folder, "digits.cdw", Countdown("No digits", 3, Hours_3));
           },
       .windows = {"No digits"}},

      {.name = "missing_title_images",
       .readme = "Without its title image or title folder a picture frame shows no title; "
                 "Glyphpress makes no folder.",
       .make =
           [](const Program_Folder_Copy& folder) {
             // titles lists only title/2/0.png: the countup is titled, and a title/1 file being
             // written would fail the row.
             fs::remove_all(folder.Path() / "countdown/title/1");
             Write_Countdown(folder, "untitled.cdw", Countdown("No title", 3, Hours_3));
             folder.Write("countdown/titled.ups",
                          Item_File(Framed<Countup_type>("Titled", 3), Countup_Layout));
           },
       .glyphpress = true,
       .titles = {"countdown/title/2/0.png"},
       .windows = {"No title", "Titled"}},

      {.name = "missing_font",
       .readme = "Without `media/RomanSerif.ttf` Glyphpress draws the titles in a font of its own.",
       .make =
           [](const Program_Folder_Copy& folder) {
             fs::remove(folder.Path() / "media/RomanSerif.ttf");
             Write_Countdown(folder, "fontless.cdw", Countdown("Fontless", 3, Hours_3));
           },
       .glyphpress = true,
       .titles = {"countdown/title/1/0.png"},
       .windows = {"Fontless"}},

      {.name = "missing_beep",
       .readme = "Without \"Beep.wav\" every alert opens silently.",
       .make =
           [](const Program_Folder_Copy& folder) {
             // Style 9999 and a target 60 seconds past, so only the silent alert shows.
             fs::remove(folder.Path() / "Beep.wav");
             Write_Countdown(folder, "silent.cdw", Countdown("Silent", 9999, -60));
           },
       .windows = {"Countdown Finished : Silent"}},

      {.name = "pictures_that_are_not_png",
       .readme = "A picture image that is no PNG draws nothing; Glyphpress takes any image format "
                 "it can read, but a PNG only when Tockward takes it too. A palette index past the "
                 "palette draws opaque black in both.",
       .make =
           [](const Program_Folder_Copy& folder) {
             const std::string brass = "countdown/style/Brass/";
             // A valid PNG cut to its first 100 bytes.
             folder.Write(brass + "shape.png",
                          folder.Read(brass + "shape.png").substr(0, 100));  // cut short
             // WAV bytes under a .png name.
             folder.Write(brass + "background.png", folder.Read("Beep.wav"));
             for (int digit = 0; digit <= 9; ++digit)
               folder.Write(brass + std::to_string(digit) + ".png", "no picture");
             // A readable image that is no PNG.
             folder.Write(brass + "spw_shape.png", Bmp_Image());
             Write_Countdown(folder, "picture.cdw", Countdown("Not PNG", 3, Hours_3));
             folder.Write("countdown/picture.spw",
                          Item_File(Framed<Stopwatch_type>("Not PNG watch", 3), Stopwatch_Layout));
           },
       .glyphpress = true,
       .titles = {"countdown/title/3/0.png"},
       .windows = {"Not PNG", "Not PNG watch"}},

      {.name = "huge_led_point_sizes",
       .readme = "An LED point size that would make the display wider than an 8K screen (7,680 "
                 "pixels) is held to the largest that fits.",
       .make =
           [](const Program_Folder_Copy& folder) {
             folder.Write("countdown/style/4.sty", LED_Style_Text("100000"));
             // 2147483647 is INT32_MAX; the next line tries a negative size.
             folder.Write("countdown/style/5.sty", LED_Style_Text("2147483647"));
             folder.Write("countdown/style/6.sty", LED_Style_Text("-40"));
             folder.Write("countdown/style/4.sty_spw", LED_Style_Text("100000"));
             Write_Countdown(folder, "huge.cdw", Countdown("Huge LED", 4, Hours_3));
             Write_Countdown(folder, "largest.cdw", Countdown("Largest LED", 5, Hours_3));
             Write_Countdown(folder, "negative.cdw", Countdown("Negative LED", 6, Hours_3));
             folder.Write("countdown/huge.spw",
                          Item_File(Framed<Stopwatch_type>("Huge LED watch", 4), Stopwatch_Layout));
           },
       .windows = {"Huge LED", "Largest LED", "Negative LED", "Huge LED watch"}},
  };
}

// --- the run ---

std::vector<std::string> Lines_Of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline splits on LF only, so a CR before it stays at the line's end.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class Bad_Input_Program : public Tockward_Suite_Of<testing::TestWithParam<Bad_Input>> {
 protected:
  // Glyphpress starts Tockward detached.
  static void SetUpTestSuite() { Start_Desktop({.adopt_orphans = true}); }

  /// Starts Tockward, through Glyphpress when asked; null when it did not start.
  void Start(bool through_glyphpress) {
    // sound must be set before Start, since the options take the environment entry at that point.
    const Run_Options options{.environment = {sound}, .stand_ins = &stand_ins};
    if (!through_glyphpress) {
      tockward = std::make_unique<Running_Program>(*desktop, folder.Path() / "Tockward", options);
      return;
    }
    // Glyphpress must exit on its own, with status 0, within 60 seconds.
    glyphpress = std::make_unique<Running_Program>(*desktop, folder.Path() / "Glyphpress", options);
    int status = -1;
    EXPECT_TRUE(glyphpress->Wait_For_Exit(60s, &status));
    EXPECT_EQ(status, 0) << "Glyphpress";
    // Adopt looks Tockward up by its path, since Glyphpress started it detached; if none is found,
    // the ASSERT_TRUE on tockward in the test stops the row.
    tockward = Running_Program::Adopt(folder.Path() / "Tockward");
    EXPECT_TRUE(tockward) << "Glyphpress started Tockward";
  }

  /// Both programs write to one standard error when Glyphpress starts Tockward.
  std::string Stderr() const { return glyphpress ? glyphpress->Stderr() : tockward->Stderr(); }

  /// Every shown window of Tockward is one the row expects, and none is a dialog.
  void Check_Windows(const Bad_Input& row) const {
    std::set<std::string> expected;
    std::vector<std::string> patterns = row.windows;
    if (row.has_items) patterns.push_back(Sentinel_Alert);
    // Waits for each pattern in turn; one pattern may match several windows, and all of them
    // become expected.
    for (const std::string& pattern : patterns) {
      const auto shown = Wait_For_Windows(*desktop, pattern);
      EXPECT_FALSE(shown.empty()) << "no window titled " << pattern;
      expected.insert(shown.begin(), shown.end());
    }
    // Only visible windows of Tockward's process are checked, so Glyphpress and the desktop's own
    // windows do not count.
    for (const std::string& window : Visible_Windows_Of(*desktop, tockward->Pid())) {
      const bool dialog = Window_Property(*desktop, window, "_NET_WM_WINDOW_TYPE").find("DIALOG") !=
                          std::string::npos;
      if (dialog || !expected.count(window))
        ADD_FAILURE() << (dialog ? "a dialog: " : "unexpected window: ")
                      << desktop->Run({"xdotool", "getwindowname", window}).substr(0, 200);
    }
  }

  /// Only the files the programs may write have changed; those hold item files or
  /// title images; every item is saved and still in some file of its kind.
  void Check_Files(const Bad_Input& row, const Folder_State& before,
                   const std::set<std::string>& writable, const Names_By_Kind& names_before) const {
    const Folder_State after = State_Of(folder.Path());
    // Every path that may not be written must still exist with the same entry.
    for (const auto& [path, entry] : before) {
      if (writable.count(path)) continue;
      const auto now = after.find(path);
      if (now == after.end()) {
        ADD_FAILURE() << path << " is gone";
      } else if (!(now->second == entry)) {
        ADD_FAILURE() << path << " changed";
      }
    }
    std::set<std::string> title_images;
    // New or changed writable paths must be regular files in saved form; new paths that may not be
    // written fail at once.
    for (const auto& [path, entry] : after) {
      const auto old = before.find(path);
      if (!writable.count(path)) {
        if (old == before.end()) ADD_FAILURE() << path << " is new";
        continue;
      }
      if (old != before.end() && old->second == entry) continue;
      EXPECT_EQ(entry.type, fs::file_type::regular) << path;
      EXPECT_EQ(Saved_File_Fault(path, entry.content), "") << path;
      if (path.ends_with(".png")) title_images.insert(path);
    }
    // The written title images must match row.titles exactly: writable title paths that are not
    // listed must stay unwritten.
    EXPECT_EQ(title_images, row.titles);
    // Every writable item path must exist after "Exit", so each loaded item was saved; title
    // images are exempt.
    for (const std::string& path : writable)
      EXPECT_TRUE(path.ends_with(".png") || after.count(path)) << path << " was not saved";
    Names_By_Kind names_after = Names_Of_Items(folder.Path());
    // A name may turn up in more files than before, but never in fewer; operator[] counts a
    // vanished name as 0.
    for (const auto& [tag, names] : names_before)
      for (const auto& [name, count] : names)
        EXPECT_GE(names_after[tag][name], count)
            << "a ." << tag << " item named " << name.substr(0, 40) << " is lost";
  }

  Stand_Ins stand_ins{"xdg-open"};
  std::string sound;  ///< the environment entry of the null sound device
  std::unique_ptr<Running_Program> glyphpress;
};

TEST_P(Bad_Input_Program, starts_ticks_shows_no_dialog_ends_with_0_and_writes_only_its_item_files) {
  const Bad_Input& row = GetParam();
  // The sentinel is written before make, so rows add their files beside it, and before the
  // snapshot, so it counts as a loadable .nof that makes countdown/0.nof writable.
  sound = Null_Sound(folder);
  folder.Write("countdown/sentinel.nof",
               Item_File(Notification("Sentinel", 2), Notification_Layout));
  row.make(folder);
  // The three snapshots have to come after make and before Start, or they would record files the
  // programs wrote.
  const Folder_State before = State_Of(folder.Path());
  const std::set<std::string> writable = Writable_Files(folder.Path(), row.glyphpress);
  const Names_By_Kind names = Names_Of_Items(folder.Path());

  Start(row.glyphpress);
  ASSERT_TRUE(tockward);
  // Fails the row at once when no tray icon shows within 60 seconds, printing standard error.
  ASSERT_FALSE(Tray_Icon_Of(*desktop, tockward->Pid(), 60s).empty()) << Stderr();
  if (row.has_items) {
    EXPECT_FALSE(Wait_For_Windows(*desktop, Sentinel_Alert, 30s).empty()) << "the clock runs";
  }
  if (row.act) row.act(*desktop, tockward->Pid());
  Check_Windows(row);
  // 120 seconds allows for saving every item, up to the 10,000 countdowns of one row.
  EXPECT_EQ(Exit_Through_Tray(*desktop, *tockward, 120s), 0) << Stderr();

  // Each line on standard error must be one of the row's allowed messages.
  for (const std::string& line : Lines_Of(Stderr()))
    EXPECT_NE(std::find(row.messages.begin(), row.messages.end(), line), row.messages.end())
        << "on standard error: " << line;
  // No row may make Tockward call xdg-open.
  EXPECT_TRUE(stand_ins.Calls("xdg-open").empty());
  Check_Files(row, before, writable, names);
}

INSTANTIATE_TEST_SUITE_P(Rows, Bad_Input_Program, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Bad_Input>& row) {
                           // Test names come from the rows' names, which hold only letters, digits
                           // and underscores, as Google Test requires.
                           return std::string(row.param.name);
                         });

// --- the README ---

std::string Section(const std::string& text, const std::string& heading) {
  // The heading must stand on a line of its own after a newline, so a heading on the file's very
  // first line is not found.
  const size_t start = text.find("\n" + heading + "\n");
  if (start == std::string::npos) return {};
  // The section runs to the next "## " heading, or to the end; it includes its heading line, which
  // is no bullet.
  const size_t end = text.find("\n## ", start + heading.size() + 2);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

TEST(Bad_Input_Readme, lists_one_line_per_row_and_nothing_else) {
  const std::string section =
      Section(testing_support::Read_File(TOCKWARD_README), "## What it does with bad input");
  ASSERT_FALSE(section.empty()) << TOCKWARD_README;
  std::vector<std::string> bullets;
  for (const std::string& line : Lines_Of(section))
    if (line.rfind("- ", 0) == 0) bullets.push_back(line.substr(2));
  std::vector<std::string> sentences;
  for (const Bad_Input& row : Cases()) sentences.push_back(row.readme);
  // Both lists are sorted before the comparison, so order does not matter, but every row needs
  // exactly one bullet with its exact readme sentence, and no bullet may stand without a row.
  std::sort(bullets.begin(), bullets.end());
  std::sort(sentences.begin(), sentences.end());
  EXPECT_EQ(bullets, sentences);
}

}  // namespace
