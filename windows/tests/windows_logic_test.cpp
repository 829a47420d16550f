/*
 * Tests the window-side helpers with fixed inputs: style files parsed into skin kinds, time text
 * layout, the twin-frame state values, menu and button id rules, and alpha clamping. The style
 * tests first write a file into a temporary folder, then read it back through Read_Style. Most
 * tests loop over a table of cases and stream the case's name or value into each failure message.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/support/temp_folder.h"
#include "windows/frame_command_ids.h"
#include "windows/pair_state.h"
#include "windows/style_file.h"
#include "windows/time_texts.h"

namespace {

using testing_support::Temp_Folder;
using testing_support::Write_File;

TEST(read_style, tells_each_skin_kind_and_builds_nothing_for_the_others) {
  const Temp_Folder folder;
  struct Case {
    const char* name;
    std::string bytes;
    // Compared with the variant index: 0 builds nothing, 1 is Plain_Style, 2 is LED_Style and 3 is
    // Picture_Style, as the std::get calls below confirm.
    size_t kind;  // index in Item_Style
  };
  const Case cases[] = {
      {"plain", "1\r\n1\r\nHello\r\n", 1},
      {"plain, line 2 not 1", "1\r\n2\r\nHello\r\n", 0},
      {"plain without line 2", "1\r\n", 0},
      {"LED", "2\r\n1\r\n3\r\n2\r\n4\r\n1\r\nGreen\r\n", 2},
      {"LED, line 2 reads 3", "2\r\n3\r\n3\r\n2\r\n4\r\n1\r\n", 0},
      {"picture, line 2 is a folder", "3\r\nBrass\r\n", 3},
      {"kind 0", "0\r\n1\r\n", 0},
      {"kind 4", "4\r\n1\r\n", 0},
      {"empty file", "", 0},
      {"hexadecimal kind", "$1\r\n%1\r\n", 1},
  };
  for (const Case& c : cases) {
    // Every case is written to this same path.
    const std::string path = folder / "style.sty";
    Write_File(path, c.bytes);
    EXPECT_EQ(Read_Style(path).index(), c.kind) << c.name;
  }
  // A missing file and a folder path both give index 0 rather than failing.
  EXPECT_EQ(Read_Style(folder / "missing.sty").index(), 0u);
  EXPECT_EQ(Read_Style(folder.Path().string()).index(), 0u) << "a folder is not a style file";
}

TEST(read_style, keeps_the_plain_and_LED_settings) {
  const Temp_Folder folder;
  // Bare LF line ends work like CRLF, and the byte above 0x7F stays in the text unchanged.
  Write_File(folder / "1.sty", "1\n1\nSome text\xE9\n");
  const auto plain = std::get<Plain_Style>(Read_Style(folder / "1.sty"));
  EXPECT_EQ(plain.text, "Some text\xE9");

  // After kind 2 and the line reading 1 come size, colour, scroll, inactive and the text, in that
  // order.
  Write_File(folder / "2.sty", "2\r\n1\r\n3\r\n8\r\n5\r\n2\r\nBlue LED\r\n");
  const auto led = std::get<LED_Style>(Read_Style(folder / "2.sty"));
  EXPECT_EQ(led.size, 3);
  EXPECT_EQ(led.colour, 8);
  EXPECT_EQ(led.scroll, 5);
  EXPECT_EQ(led.inactive, 2);
  EXPECT_EQ(led.text, "Blue LED");

  // A short LED style reads the missing lines as 0 and empty.
  Write_File(folder / "3.sty", "2\r\n1\r\n4\r\n");
  const auto short_led = std::get<LED_Style>(Read_Style(folder / "3.sty"));
  EXPECT_EQ(short_led.size, 4);
  EXPECT_EQ(short_led.inactive, 0);
  EXPECT_EQ(short_led.text, "");
}

// A picture style has the kind, folder, shape and background lines, then 12 x/y pairs, then red,
// green, blue, centre_x and top. Lines after those are ignored.
TEST(read_style, reads_the_picture_lines_in_order_and_missing_places_as_origin) {
  const Temp_Folder folder;
  std::string bytes = "3\r\nBrass\r\nshape.png\r\nback.png\r\n";
  // Place p gets x = 10 + p and y = -p, so place 11 reads (21, -11); negative values must survive
  // parsing.
  for (int p = 0; p < 12; ++p)
    bytes += std::to_string(10 + p) + "\r\n" + std::to_string(-p) + "\r\n";
  bytes += "255\r\n1\r\n$20\r\n144\r\n-10\r\nbeyond\r\n";  // the title lines, Glyphpress's
  Write_File(folder / "3.sty", bytes);
  const auto picture = std::get<Picture_Style>(Read_Style(folder / "3.sty"));
  EXPECT_EQ(picture.folder, "Brass");
  EXPECT_EQ(picture.shape, "shape.png");
  EXPECT_EQ(picture.background, "back.png");
  for (int p = 0; p < 12; ++p) {
    EXPECT_EQ(picture.places[p].x, 10 + p) << p;
    EXPECT_EQ(picture.places[p].y, -p) << p;
  }
  EXPECT_EQ(picture.title.red, 255);
  EXPECT_EQ(picture.title.green, 1);
  // "$20" reads as 32, so a leading $ marks a hexadecimal value.
  EXPECT_EQ(picture.title.blue, 32);
  EXPECT_EQ(picture.title.centre_x, 144);
  EXPECT_EQ(picture.title.top, -10);

  // A lone 7 after the background fills only places[0].x; every other place and title field stays
  // 0.
  Write_File(folder / "4.sty", "3\r\nBrass\r\nshape.png\r\nback.png\r\n7\r\n");
  const auto short_picture = std::get<Picture_Style>(Read_Style(folder / "4.sty"));
  EXPECT_EQ(short_picture.places[0].x, 7);
  EXPECT_EQ(short_picture.places[0].y, 0);
  EXPECT_EQ(short_picture.places[11].x, 0);
  EXPECT_EQ(short_picture.title.red, 0);
  EXPECT_EQ(short_picture.title.top, 0);
}

// Only the value < 10 test decides padding: 123 keeps all three digits and -3 gains a "0".
TEST(two_digit_rule, pads_below_ten_only) {
  const std::pair<int, const char*> cases[] = {
      {0, "00"}, {7, "07"}, {12, "12"}, {123, "123"}, {-3, "0-3"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(Two_Digits(value), text) << value;
}

TEST(time_texts, lay_out_the_LED_and_plain_lines) {
  const Time_Parts parts{1, 2, 3, 4, 5, 6};
  EXPECT_EQ(LED_Time_Text(parts), "01/02/03 04:05:06");
  // The plain line puts five spaces in front and three spaces between date and clock; the LED line
  // uses a single space.
  EXPECT_EQ(Plain_Time_Text(parts), "     01/02/03   04:05:06");
  EXPECT_EQ(LED_Time_Text({}), "00/00/00 00:00:00");
  EXPECT_EQ(Plain_Time_Text({}), "     00/00/00   00:00:00");
  EXPECT_EQ(LED_Time_Text({100, 0, 0, 0, 0, 0}), "100/00/00 00:00:00");
  EXPECT_EQ(LED_Time_Text({0, -1, 0, 0, 0, 0}), "00/0-1/00 00:00:00");

  Countdown_type countdown;
  // Time_Parts_Of must take cy, cm, cd, ch, cMins and cs as year through second, in that order.
  countdown.cy = 9, countdown.cm = 10, countdown.cd = 11, countdown.ch = 12, countdown.cMins = 13,
  countdown.cs = 14;
  EXPECT_EQ(LED_Time_Text(Time_Parts_Of(countdown)), "09/10/11 12:13:14");
}

// Switched maps 0 to 1 and every other value to 0. Hidden maps 0 to 3 and everything else to 4.
// Twin_Is_Shown is true only for 0. Flipped_On_Top maps 0 to 1 and any other value, even 7, to 0.
TEST(pair_state, switches_and_hides_as_whoisontop_says) {
  EXPECT_EQ(Switched(0), 1);
  for (const int other : {1, 3, 4}) EXPECT_EQ(Switched(other), 0) << other;
  EXPECT_EQ(Hidden(0), 3);
  for (const int other : {1, 3, 4}) EXPECT_EQ(Hidden(other), 4) << other;
  EXPECT_EQ(Hidden(Hidden(0)), 4) << "HideAll twice";
  EXPECT_EQ(Switched(Hidden(1)), 0) << "after HideAll the twin comes back";
  EXPECT_TRUE(Twin_Is_Shown(0));
  for (const int other : {1, 3, 4}) EXPECT_FALSE(Twin_Is_Shown(other)) << other;
  EXPECT_EQ(Flipped_On_Top(0), 1);
  EXPECT_EQ(Flipped_On_Top(1), 0);
  EXPECT_EQ(Flipped_On_Top(7), 0);
}

// Stored_Layer_Step only acts on window_l values 1 and 2; negatives and values above 2 keep the
// normal frame.
TEST(stored_layer, shows_the_twin_for_1_hides_for_2_and_keeps_normal_otherwise) {
  EXPECT_EQ(Stored_Layer_Step(0), Layer_Step::Keep_Normal);
  EXPECT_EQ(Stored_Layer_Step(1), Layer_Step::Show_Twin);
  EXPECT_EQ(Stored_Layer_Step(2), Layer_Step::Hide_Both);
  EXPECT_EQ(Stored_Layer_Step(3), Layer_Step::Keep_Normal);
  EXPECT_EQ(Stored_Layer_Step(-1), Layer_Step::Keep_Normal);
}

TEST(menu_ids, are_recognised_by_their_low_16_bits_only) {
  EXPECT_EQ(Command_Of_Menu_Id(ID_MENU_CENTER), Menu_Command::Center);
  EXPECT_EQ(Command_Of_Menu_Id(ID_MENU_HIDE), Menu_Command::Hide);
  EXPECT_EQ(Command_Of_Menu_Id(ID_MENU_ON_TOP), Menu_Command::On_Top);
  EXPECT_EQ(Command_Of_Menu_Id(ID_MENU_TRANSPARENCY), Menu_Command::Transparency);
  // High bits are masked off, so 0x30000 | ID_MENU_HIDE still matches, while 0x10000 has zero low
  // bits and gives None.
  EXPECT_EQ(Command_Of_Menu_Id(ID_MENU_HIDE | 0x30000), Menu_Command::Hide);
  for (const int other : {0, -1, ID_MENU_CENTER - 1, ID_MENU_TRANSPARENCY + 1, 0x10000})
    EXPECT_EQ(Command_Of_Menu_Id(other), Menu_Command::None) << other;
  // Every id the toolkit takes lies below 32767.
  for (const int id :
       {ID_MENU_CENTER, ID_MENU_TRANSPARENCY, ID_TRANSPARENCY_SLIDER, ID_TRANSPARENCY_OK})
    EXPECT_LT(id, 32767);
}

TEST(button_ids, differ_stay_in_range_and_avoid_every_fixed_id) {
  // The fixed seed makes all 20000 draws repeat exactly from run to run.
  std::mt19937 random(12345);
  std::set<int> seen;
  for (int i = 0; i < 20000; ++i) {
    const Button_Ids ids = Draw_Button_Ids(random);
    ASSERT_NE(ids.start_stop, ids.reset);
    for (const int id : {ids.start_stop, ids.reset}) {
      ASSERT_GE(id, FIRST_BUTTON_ID);
      ASSERT_LE(id, LAST_BUTTON_ID);
      ASSERT_FALSE(Is_Reserved_Id(id)) << id;
      seen.insert(id);
    }
  }
  // More than 10000 distinct ids over 40000 drawn values shows the draws spread across the range.
  EXPECT_GT(seen.size(), 10000u) << "the ids are drawn, not fixed";
  for (const int fixed : {1000, 1100, 1101, 1102, 5034, 5100, ID_MENU_CENTER, ID_TRANSPARENCY_OK})
    EXPECT_TRUE(Is_Reserved_Id(fixed)) << fixed;
  // 1001 sits between the reserved 1000 and 1100 and must stay free.
  EXPECT_FALSE(Is_Reserved_Id(1001));
}

// The clamp matches the 0..255 range of the transparency slider.
TEST(alpha, is_clamped_to_the_toolkit_range) {
  EXPECT_EQ(Clamped_Alpha(-5), 0);
  EXPECT_EQ(Clamped_Alpha(0), 0);
  EXPECT_EQ(Clamped_Alpha(100), 100);
  EXPECT_EQ(Clamped_Alpha(255), 255);
  EXPECT_EQ(Clamped_Alpha(300), 255);
}

}  // namespace
