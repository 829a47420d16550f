// Picture files that claim far more than they hold, in every role of a picture style,
// beside plain items: Tockward starts as it does without them, about as small, shows
// every frame and saves every item through "Exit".

#include <gtest/gtest.h>
#include <sys/types.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/program/desktop_suite.h"
#include "tests/program/item_file_text.h"
#include "tests/program/program_harness.h"
#include "tests/program/tray_menu.h"
#include "tests/support/png_bytes.h"

namespace {

namespace fs = std::filesystem;
using namespace program_test;

constexpr int PLAIN_STYLE = 1;
constexpr long ROOM_KILOBYTES = 50 * 1024;  // what the pictures may add to the peak

struct Role {
  const char* name;
  int style;
  std::vector<std::string> files;  // the files of the picture folder that take the picture
};

std::vector<Role> Roles() {
  std::vector<std::string> digits;
  for (int digit = 0; digit <= 9; ++digit) digits.push_back(std::to_string(digit) + ".png");
  return {
      {"Shape", 20, {"shape.png"}}, {"Background", 21, {"background.png"}}, {"Digits", 22, digits}};
}

struct Bad_Picture {
  const char* name;
  std::function<std::string()> bytes;  // nullptr: the files are missing
};

void PrintTo(const Bad_Picture& row, std::ostream* out) { *out << row.name; }

std::string Title_Header() {
  return std::string(testing_support::PNG_SIGNATURE) +
         testing_support::Grey_Header_Chunk(288, 87, 8);
}

std::vector<Bad_Picture> Pictures() {
  using testing_support::Black_Grey_Png;
  return {
      // 105 bytes: a text chunk whose length field claims 0x7FFFFFF0 bytes.
      {"text_chunk_claiming_2_gb",
       [] {
         const std::string bytes = Title_Header() + std::string("\x7f\xff\xff\xf0tEXt", 8);
         return bytes + std::string(105 - bytes.size(), 'x');
       }},
      {"one_bit_8000_by_8000", [] { return Black_Grey_Png(8000, 8000, 1); }},
      {"one_row_past_an_8k_screen", [] { return Black_Grey_Png(7680, 4321, 1); }},
      {"cut_short", [] { return Black_Grey_Png(288, 87).substr(0, 40); }},
      {"no_png", [] { return std::string("no picture"); }},
      {"a_small_picture", [] { return Black_Grey_Png(16, 28); }},
  };
}

/// The peak resident memory of a process so far, in KiB; 0 when it cannot be read.
long Peak_Resident_Kilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

/// A program folder of its own: each role's copy of the demo pictures with its files
/// made by `bytes` (missing without), a countdown and a stopwatch in each, and a plain
/// countdown and timer beside them; and Tockward run on it.
class Picture_Folder_Run {
 public:
  explicit Picture_Folder_Run(const std::function<std::string()>& bytes) {
    folder.Clear_Items();
    const fs::path styles = folder.Path() / "countdown/style";
    const std::string picture_style = folder.Read("countdown/style/3.sty");
    const std::string brass = "Brass\r\n";
    for (const Role& role : Roles()) {
      const std::string pictures = std::string(role.name) + " role";
      fs::copy(styles / "Brass", styles / pictures);
      for (const std::string& file : role.files) {
        fs::remove(styles / pictures / file);
        if (bytes) folder.Write("countdown/style/" + pictures + "/" + file, bytes());
      }
      std::string style = picture_style;
      style.replace(style.find(brass), brass.size(), pictures + "\r\n");
      for (const char* extension : {".sty", ".sty_spw"})
        folder.Write("countdown/style/" + std::to_string(role.style) + extension, style);
      Add_Countdown(pictures + " countdown", role.style);
      Add_Stopwatch(pictures + " stopwatch", role.style);
    }
    Add_Countdown("Plain countdown", PLAIN_STYLE);
    folder.Write("countdown/plain.sdw",
                 Item_File(Framed<Stopwatch_down_type>("Plain timer", PLAIN_STYLE, 400, 500),
                           Stopwatch_down_Layout));
  }

  /// Starts Tockward, waits for its tray icon and every frame, and gives its peak
  /// resident memory then; 0 when something did not come.
  long Start_And_Measure(const Desktop& desktop) {
    tockward = Start_Tockward(desktop, folder);
    if (Tray_Icon_Of(desktop, tockward->Pid()).empty()) {
      ADD_FAILURE() << "no tray icon\n" << tockward->Stderr();
      return 0;
    }
    for (const std::string& name : Frame_Names()) {
      if (Wait_For_Window(desktop, name).empty()) {
        ADD_FAILURE() << "no frame titled " << name;
        return 0;
      }
    }
    return Peak_Resident_Kilobytes(tockward->Pid());
  }

  /// "Exit" from the tray menu; the exit status, -1 when it did not end.
  int Exit(const Desktop& desktop) const { return Exit_Through_Tray(desktop, *tockward, 60s); }
  std::string Stderr() const { return tockward->Stderr(); }

  /// Every item is in the file the savers write for it, countdown/<index>.<tag>.
  void Expect_Every_Item_Saved() const {
    EXPECT_EQ(Saved_Names("cdw", countdowns.size(), Countdown_Layout, &Countdown_type::names),
              countdowns);
    EXPECT_EQ(Saved_Names("spw", stopwatches.size(), Stopwatch_Layout, &Stopwatch_type::name),
              stopwatches);
    EXPECT_EQ(Saved_Names("sdw", 1, Stopwatch_down_Layout, &Stopwatch_down_type::name),
              std::multiset<std::string>{"Plain timer"});
  }

 private:
  void Add_Countdown(const std::string& name, int style) {
    folder.Write("countdown/" + name + ".cdw",
                 Item_File(Countdown_In_Three_Hours(name, style, 100, 100), Countdown_Layout));
    countdowns.insert(name);
  }
  void Add_Stopwatch(const std::string& name, int style) {
    folder.Write("countdown/" + name + ".spw",
                 Item_File(Framed<Stopwatch_type>(name, style, 300, 300), Stopwatch_Layout));
    stopwatches.insert(name);
  }

  std::vector<std::string> Frame_Names() const {
    std::vector<std::string> names(countdowns.begin(), countdowns.end());
    names.insert(names.end(), stopwatches.begin(), stopwatches.end());
    names.push_back("Plain timer");
    return names;
  }

  template <class Record, size_t Lines>
  std::multiset<std::string> Saved_Names(const std::string& tag, size_t count,
                                         const std::array<Line_Field<Record>, Lines>& layout,
                                         std::string Record::*name) const {
    std::multiset<std::string> names;
    for (size_t index = 0; index < count; ++index) {
      const std::string file = "countdown/" + std::to_string(index) + "." + tag;
      if (folder.Exists(file)) names.insert(Read_Item_File(folder.Read(file), layout).*name);
    }
    return names;
  }

  Program_Folder_Copy folder;
  std::unique_ptr<Running_Program> tockward;
  std::multiset<std::string> countdowns, stopwatches;
};

class Bad_Pictures_Program : public Desktop_Suite_Of<testing::TestWithParam<Bad_Picture>> {
 protected:
  /// The peak of the same folder with the picture files missing, measured once.
  static long Peak_Without_The_Pictures() {
    static const long peak = [] {
      Picture_Folder_Run without(nullptr);
      const long measured = without.Start_And_Measure(*desktop);
      EXPECT_EQ(without.Exit(*desktop), 0) << without.Stderr();
      return measured;
    }();
    return peak;
  }
};

TEST_P(Bad_Pictures_Program, start_as_without_them_show_every_frame_and_save_every_item) {
  const long without = Peak_Without_The_Pictures();
  ASSERT_GT(without, 0) << "the folder without the pictures";
  Picture_Folder_Run run(GetParam().bytes);
  const long with = run.Start_And_Measure(*desktop);
  ASSERT_GT(with, 0);
  EXPECT_LE(with, without + ROOM_KILOBYTES)
      << "peak resident KiB with the pictures " << with << ", without " << without;
  EXPECT_EQ(run.Exit(*desktop), 0) << run.Stderr();
  run.Expect_Every_Item_Saved();
}

INSTANTIATE_TEST_SUITE_P(Rows, Bad_Pictures_Program, testing::ValuesIn(Pictures()),
                         [](const testing::TestParamInfo<Bad_Picture>& row) {
                           return std::string(row.param.name);
                         });

}  // namespace
