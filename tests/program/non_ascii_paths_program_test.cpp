// Program folders, picture folders and image names in bytes beyond ASCII: both
// programs find their files under the very bytes, as in an ASCII folder.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "companion/tests/png_decoding.h"
#include "tests/program/desktop_suite.h"
#include "tests/program/item_file_text.h"
#include "tests/program/program_harness.h"
#include "tests/support/screen_pixels.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace program_test;
using testing_support::Read_File;
using testing_support::Write_File;

constexpr int STYLE = 9;
constexpr int FACE_WIDTH = 288, FACE_HEIGHT = 87;  // the program folder's "Brass" pictures

struct Names {
  std::string program_folder, picture_folder, shape;
};

/// A demo picture style on renamed pictures. The countdown's hour, minute and
/// second places lie off the frame, so that two runs show the same face.
std::string Style_Text(const Names& names, bool countdown) {
  std::string text =
      "3\r\n" + names.picture_folder + "\r\n" + names.shape + "\r\nbackground.png\r\n";
  for (int place = 0; place < 12; ++place) {
    const int x = countdown && place >= 6 ? 1000 : 20 + 20 * place;
    text += std::to_string(x) + "\r\n40\r\n";
  }
  return text + "255\r\n230\r\n120\r\n144\r\n10\r\n";
}

/// The id of a process that has ended.
pid_t Ended_Process() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

/// What one run of Glyphpress and then Tockward left and showed.
struct Run_Result {
  std::string countdown_title, stopwatch_title;  ///< the title images' bytes
  Window_Pixels countdown, stopwatch;
};

class Non_Ascii_Paths : public Desktop_Suite {
 protected:
  // Glyphpress starts Tockward detached.
  static void SetUpTestSuite() { Start_Desktop({.adopt_orphans = true}); }

  /// A copy of the built program folder under the names, with one picture countdown
  /// and one picture stopwatch; Glyphpress renders their titles and starts Tockward.
  std::unique_ptr<Run_Result> Run(const Names& names) {
    const fs::path folder = parent.Path() / names.program_folder;
    fs::copy(std::getenv("TOCKWARD_DIST_DIR"), folder,
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    const fs::path items = folder / "countdown";
    for (const auto& entry : fs::directory_iterator(items))
      if (!entry.is_directory()) fs::remove(entry.path());
    const fs::path pictures = items / "style" / names.picture_folder;
    if (names.picture_folder != "Brass") fs::rename(items / "style" / "Brass", pictures);
    fs::rename(pictures / "shape.png", pictures / names.shape);
    fs::rename(pictures / "spw_shape.png", pictures / ("spw_" + names.shape));
    Write_File(items / "style" / (std::to_string(STYLE) + ".sty"), Style_Text(names, true));
    Write_File(items / "style" / (std::to_string(STYLE) + ".sty_spw"), Style_Text(names, false));
    Write_File(
        items / "0.cdw",
        Item_File(Countdown_In_Three_Hours("Countdown title", STYLE, 200, 300), Countdown_Layout));
    Write_File(
        items / "0.spw",
        Item_File(Framed<Stopwatch_type>("Stopwatch title", STYLE, 600, 500), Stopwatch_Layout));
    // What a save killed half-way leaves; the next run tidies it away.
    const fs::path leftover =
        items / "title" / "2" / (".0.png." + std::to_string(Ended_Process()) + ".tmp");
    Write_File(leftover, "half an image");

    Running_Program glyphpress(*desktop, folder / "Glyphpress",
                               {.environment = {Null_Sound(folder)}, .stand_ins = &stand_ins});
    int status = -1;
    EXPECT_TRUE(glyphpress.Wait_For_Exit(60s, &status));
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(fs::exists(leftover));
    auto result = std::make_unique<Run_Result>();
    result->countdown_title = Read_File(items / "title" / "1" / "0.png");
    result->stopwatch_title = Read_File(items / "title" / "3" / "0.png");
    const auto countdown_title = Decode_Png((items / "title" / "1" / "0.png").string());
    const auto stopwatch_title = Decode_Png((items / "title" / "3" / "0.png").string());
    if (!countdown_title || !stopwatch_title) {
      ADD_FAILURE() << "Glyphpress wrote no titles in " << folder;
      return nullptr;
    }

    tockward = Running_Program::Adopt(folder / "Tockward", 30s);
    if (!tockward) {
      ADD_FAILURE() << "Glyphpress started no Tockward from " << folder << ": "
                    << glyphpress.Stderr();
      return nullptr;
    }
    const std::string countdown = Wait_For_Window(*desktop, "Countdown title");
    const std::string stopwatch = Wait_For_Window(*desktop, "Stopwatch title");
    if (countdown.empty() || stopwatch.empty()) {
      ADD_FAILURE() << "no picture frames: " << glyphpress.Stderr();
      return nullptr;
    }
    // Shaped by the shape image, its face the title image: a point of the
    // picture's border shows the title image's pixel.
    const auto settled = [&](const std::string& frame, const Rgba_Image& title) {
      const Window_Pixels now(*desktop, frame);
      const unsigned border = Pixel_At(title, 5, 20);
      return now.Width() == FACE_WIDTH && now.Height() == FACE_HEIGHT &&
             now.At(5, 20) == Rgb{static_cast<unsigned char>(border >> 24),
                                  static_cast<unsigned char>(border >> 16),
                                  static_cast<unsigned char>(border >> 8)};
    };
    EXPECT_TRUE(Wait_Until([&] {
      return settled(countdown, countdown_title->image) &&
             settled(stopwatch, stopwatch_title->image);
    })) << "countdown "
        << Window_Pixels(*desktop, countdown).Width() << " x "
        << Window_Pixels(*desktop, countdown).Height() << ", stopwatch "
        << Window_Pixels(*desktop, stopwatch).Width() << " x "
        << Window_Pixels(*desktop, stopwatch).Height();
    // The frames paint once shown; a second look that matches the first is the face.
    Wait_Until([&] {
      result->countdown = Window_Pixels(*desktop, countdown);
      result->stopwatch = Window_Pixels(*desktop, stopwatch);
      return Window_Pixels(*desktop, countdown) == result->countdown &&
             Window_Pixels(*desktop, stopwatch) == result->stopwatch;
    });
    EXPECT_TRUE(tockward->Running()) << glyphpress.Stderr();
    EXPECT_EQ(glyphpress.Stderr(), "");
    return result;
  }

  testing_support::Temp_Folder parent;
  Stand_Ins stand_ins{"xdg-open"};
  std::unique_ptr<Running_Program> tockward;
};

TEST_F(Non_Ascii_Paths, utf8_program_and_picture_folders_give_the_frames_of_an_ascii_folder) {
  const auto ascii = Run({"Plain", "Brass", "shape.png"});
  ASSERT_TRUE(ascii);
  tockward.reset();
  const auto utf8 =
      Run({"Jos\xC3\xA9 M\xC3\xBCller", "Messing \xC3\xA9", "Umri\xC3\x9F \xC3\xBC.png"});
  ASSERT_TRUE(utf8);
  EXPECT_EQ(utf8->countdown_title, ascii->countdown_title);
  EXPECT_EQ(utf8->stopwatch_title, ascii->stopwatch_title);
  EXPECT_TRUE(utf8->countdown == ascii->countdown);
  EXPECT_TRUE(utf8->stopwatch == ascii->stopwatch);
  EXPECT_TRUE(stand_ins.Calls("xdg-open").empty()) << "Tockward was started as a program";
}

}  // namespace
