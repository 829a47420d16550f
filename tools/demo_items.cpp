/*
 * Builds the demo program folder: the countdown, style and title folders, three style files for
 * each of the two style sets, the picture folder, and one sample item of each kind with times
 * relative to a given moment. After the first chain of folders, every step runs whatever earlier
 * steps returned, and the result is the AND of all of them.
 */
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "items/record_lines.h"
#include "tools/demo_folder.h"

namespace {

bool Make_Folder(const std::string& path) {
  // An existing folder counts as success, so running the demo again over an old folder still
  // works.
  return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

template <class Record, size_t Lines>
bool Write_Item(const std::string& path, const Record& record,
                const std::array<Line_Field<Record>, Lines>& layout) {
  // The handle closes the file on every return; a failed fopen leaves it null and the function
  // returns false without writing.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                             std::fclose);
  return file && Write_Fields(file.get(), record, layout);
}

bool Write_Text(const std::string& path, const std::string& lines) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                             std::fclose);
  return file && std::fwrite(lines.data(), 1, lines.size(), file.get()) == lines.size();
}

template <class Record>
void Set_Time(Record& record, std::time_t when) {
  // localtime_r gives the year as years since 1900 and the month as 0 to 11; the month is stored
  // as it comes, so January is 0.
  std::tm parts{};
  localtime_r(&when, &parts);
  record.y = parts.tm_year + 1900;
  record.m = parts.tm_mon;
  record.d = parts.tm_mday;
  record.h = parts.tm_hour;
  record.mins = parts.tm_min;
  record.s = parts.tm_sec;
}

// A picture style: folder, shape, background, twelve digit places, title colour and place.
std::string Picture_Style(const std::string& folder) {
  std::string text = "3\r\n" + folder + "\r\nshape.png\r\nbackground.png\r\n";
  // Six pairs of digit places on row 40: the two places of a pair are 18 apart (20 and 38), and
  // the next pair starts 24 further on (62).
  const int places[12][2] = {{20, 40},  {38, 40},  {62, 40},  {80, 40},  {104, 40}, {122, 40},
                             {150, 40}, {168, 40}, {192, 40}, {210, 40}, {234, 40}, {252, 40}};
  for (const auto& place : places)
    text += std::to_string(place[0]) + "\r\n" + std::to_string(place[1]) + "\r\n";
  text += "255\r\n230\r\n120\r\n144\r\n10\r\n";
  return text;
}

}  // namespace

bool Write_Demo_Folder(const std::string& program_folder, std::time_t now) {
  const std::string items = program_folder + "/countdown";
  const std::string styles = items + "/style";
  // && stops at the first failure here, so when the countdown folder cannot be made, neither the
  // style folder nor the title folder is attempted.
  bool ok = Make_Folder(items) && Make_Folder(styles) && Make_Folder(items + "/title");
  // Title folders 1 to 4 are made empty.
  for (int kind = 1; kind <= 4; ++kind) ok &= Make_Folder(items + "/title/" + std::to_string(kind));

  // Styles: 1 plain text, 2 LED, 3 picture; the same three for stopwatches and timers.
  ok &= Write_Text(styles + "/1.sty", "1\r\n1\r\nPlain text\r\n");
  ok &= Write_Text(styles + "/2.sty", "2\r\n1\r\n3\r\n2\r\n0\r\n1\r\nGreen LED\r\n");
  ok &= Write_Text(styles + "/3.sty", Picture_Style("Brass"));
  ok &= Write_Text(styles + "/1.sty_spw", "1\r\n1\r\nPlain text\r\n");
  ok &= Write_Text(styles + "/2.sty_spw", "2\r\n1\r\n3\r\n5\r\n0\r\n1\r\nBlue LED\r\n");
  ok &= Write_Text(styles + "/3.sty_spw", Picture_Style("Brass"));
  ok &= Write_Demo_Pictures(styles, "Brass");

  Countdown_type tea;  // finishes a minute after the demo starts, with a snooze
  tea.names = "Tea is ready";
  tea.window_x = 60, tea.window_y = 80, tea.window_h = 255, tea.window_type = 2;
  // Due 60 seconds after the given moment.
  Set_Time(tea, now + 60);
  tea.comment = "Time for tea.";
  tea.snooze_mins = 1;
  tea.action = 1;
  ok &= Write_Item(items + "/0.cdw", tea, Countdown_Layout);

  Countdown_type year;  // a picture countdown to the new year
  year.names = "New Year";
  year.window_x = 60, year.window_y = 200, year.window_h = 255, year.window_type = 3;
  std::tm parts{};
  localtime_r(&now, &parts);
  // tm_year + 1901 is next year; with day 1, the month and time are left at the record's defaults.
  year.y = parts.tm_year + 1901;
  year.d = 1;
  ok &= Write_Item(items + "/1.cdw", year, Countdown_Layout);

  Notification_type call;  // reminds 30 seconds before its target
  call.name = "Call the office";
  Set_Time(call, now + 90);
  call.remind_s = 30;
  call.comment = "Ring the office about the meeting.";
  call.action = 1;
  ok &= Write_Item(items + "/0.nof", call, Notification_Layout);

  Countup_type since;  // runs from a past date
  since.name = "Since the move";
  since.window_x = 400, since.window_y = 80, since.window_h = 230, since.window_type = 1;
  // 400 days and 5 hours back: 400 * 86400 + 5 * 3600 = 34578000 seconds before now.
  Set_Time(since, now - 400 * 24 * 3600 - 5 * 3600);
  ok &= Write_Item(items + "/0.ups", since, Countup_Layout);

  Stopwatch_type lap;
  lap.name = "Lap time";
  lap.window_x = 400, lap.window_y = 200, lap.window_h = 255, lap.window_type = 1;
  ok &= Write_Item(items + "/0.spw", lap, Stopwatch_Layout);

  Stopwatch_down_type eggs;
  eggs.name = "Boiled eggs";
  eggs.window_x = 400, eggs.window_y = 320, eggs.window_h = 255, eggs.window_type = 2;
  eggs.miliseconds_start = 4 * 60 * 10;
  eggs.comment = "The eggs are done.";
  eggs.action = 1;
  ok &= Write_Item(items + "/0.sdw", eggs, Stopwatch_down_Layout);

  StickyNote_type note;
  note.name = "Shopping";
  note.comment = "Milk, bread, tea.";
  ok &= Write_Item(items + "/0.sti", note, StickyNote_Layout);
  return ok;
}
