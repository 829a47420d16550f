#pragma once

// Glyphpress run to its end from a copy of the program folder, with a stand-in for
// Tockward that records how Glyphpress started it.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "companion/tests/picture_bytes.h"
#include "tests/program/desktop_suite.h"
#include "tests/program/program_harness.h"
#include "tests/support/png_bytes.h"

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
    std::vector<Named_Picture> pictures;
    for (const Picture_File& picture : Uncompressed_Pictures(288, 87, 200, 100, 50))
      pictures.push_back({picture.name, Cut_Short(picture, 288, 30)});
    return Countdowns_On(pictures);
  }
  // A countdown each on palette PNGs of 1, 2, 4 and 8 bits whose palette holds one
  // entry, (200, 100, 50): their top 57 rows use the highest index the depth has, past
  // the palette, their bottom 30 rows the entry; how many, as above.
  int Countdowns_On_Pictures_Past_Their_Palette() const {
    std::vector<Named_Picture> pictures;
    for (const int bits : {1, 2, 4, 8}) {
      testing_support::Palette_Picture picture{.width = 288,
                                               .height = 87,
                                               .bits = bits,
                                               .palette = {200, 100, 50},
                                               .alphas = {},
                                               .indices = {}};
      const auto past = static_cast<std::uint8_t>((1 << bits) - 1);
      for (int y = 0; y < 87; ++y)
        picture.indices.insert(picture.indices.end(), 288, y < 57 ? past : 0);
      pictures.push_back(
          {"past-" + std::to_string(bits) + ".png", testing_support::Palette_Png(picture)});
    }
    return Countdowns_On(pictures);
  }
  struct Named_Picture {
    std::string name;
    std::string bytes;
  };
  // A countdown each on these pictures of the folder "Own", in the demo's style 3 but
  // for the picture; how many such countdowns there are now, which are the title images
  // countdown/title/1/0.png onwards (in listing order, not in the order given).
  int Countdowns_On(const std::vector<Named_Picture>& pictures) const {
    const std::string demo_style = folder.Read("countdown/style/3.sty");
    for (const Named_Picture& picture : pictures) {
      const int style = 20 + m_pictured++;
      folder.Write("countdown/style/Own/" + picture.name, picture.bytes);
      folder.Write("countdown/style/" + std::to_string(style) + ".sty",
                   With_Picture(demo_style, "Own", picture.name));
      Countdown(picture.name + ".cdw", style);
    }
    return m_pictured;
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
    peak_resident_kilobytes = glyphpress.Peak_Resident_Kilobytes();
    return status;
  }
  bool Tockward_Started_Once() const {
    const std::string expected =
        "0 arguments, in " + std::filesystem::canonical(folder.Path()).string() + "\n";
    return Wait_Until([&] { return folder.Read("tockward-started.log") == expected; }, 20s);
  }

  Program_Folder_Copy folder;
  long peak_resident_kilobytes = 0;  ///< of the latest run

 private:
  mutable int m_pictured = 0;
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
