#pragma once

// Glyphpress run to its end from a copy of the program folder, with a stand-in for
// Tockward that records how Glyphpress started it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "companion/tests/picture_bytes.h"
#include "tests/program/desktop_suite.h"
#include "tests/program/program_harness.h"

namespace program_test {

class Glyphpress_Run : public Desktop_Suite {
 protected:
  void SetUp() override {
    folder.Write("Tockward", Tockward_Stand_In);
    std::filesystem::permissions(folder.Path() / "Tockward", std::filesystem::perms::owner_all);
    folder.Clear_Items();
  }
  // A picture countdown per title; the demo's style 3 names the picture folder "Brass".
  void Countdowns(int count) const {
    // Appended: GCC 12 at -O3 takes "literal" + string&& for an overlapping copy.
    for (int i = 0; i < count; ++i)
      Countdown(std::string("c").append(std::to_string(i)) + ".cdw", 3);
  }
  void Countdown(const std::string& name, int style) const {
    folder.Write("countdown/" + name,
                 "Tickets\r\n0\r\n0\r\n255\r\n0\r\n" + std::to_string(style) + "\r\n");
  }
  // A countdown each on a PPM, a PGM and TGAs whose pixel data stops after 30 of their
  // 87 rows, in the demo's style 3 but for the picture; how many, which are the title
  // images countdown/title/1/0.png onwards.
  int Countdowns_On_Cut_Short_Pictures() const {
    const std::string demo_style = folder.Read("countdown/style/3.sty");
    int count = 0;
    for (const Picture_File& picture : Uncompressed_Pictures(288, 87, 200, 100, 50)) {
      const int style = 20 + count++;
      folder.Write("countdown/style/Cut/" + picture.name, Cut_Short(picture, 288, 30));
      folder.Write("countdown/style/" + std::to_string(style) + ".sty",
                   With_Picture(demo_style, "Cut", picture.name));
      Countdown(picture.name + ".cdw", style);
    }
    return count;
  }
  // Runs Glyphpress to its end; its exit status.
  int Run(const Run_Options& options, bool expect_window, std::chrono::milliseconds timeout = 30s) {
    Running_Program glyphpress(*desktop, folder.Path() / "Glyphpress", options);
    if (expect_window) {
      EXPECT_FALSE(Wait_For_Windows(*desktop, "Glyphpress", timeout).empty())
          << glyphpress.Stderr();
    }
    int status = -1;
    EXPECT_TRUE(glyphpress.Wait_For_Exit(timeout, &status));
    EXPECT_EQ(glyphpress.Stderr(), "");
    return status;
  }
  bool Tockward_Started_Once() const {
    const std::string expected =
        "0 arguments, in " + std::filesystem::canonical(folder.Path()).string() + "\n";
    return Wait_Until([&] { return folder.Read("tockward-started.log") == expected; }, 20s);
  }

  Program_Folder_Copy folder;

 private:
  static constexpr char Tockward_Stand_In[] =
      "#!/bin/sh\n"
      "echo \"$# arguments, in $(pwd)\" >> \"$(dirname \"$0\")/tockward-started.log\"\n";

  // The style text with its picture folder and picture (lines 2 and 3) replaced.
  static std::string With_Picture(const std::string& style, const std::string& picture_folder,
                                  const std::string& picture) {
    const auto line_2 = style.find("\r\n") + 2;
    const auto line_4 = style.find("\r\n", style.find("\r\n", line_2) + 2) + 2;
    return style.substr(0, line_2) + picture_folder + "\r\n" + picture + "\r\n" +
           style.substr(line_4);
  }
};

}  // namespace program_test
