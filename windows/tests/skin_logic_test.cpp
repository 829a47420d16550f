/*
 * Tests the pure logic behind the skins, with no windows. It covers which digits a dated skin
 * draws at places 0 to 11, how a stopwatch count of tenths splits and draws, and how digit draw
 * points are stored and shifted. It also covers the key-colour cut and the runs of kept pixels,
 * the LED panel slot table, when a hidden item's frames wait, and the limits on LED frame and
 * point sizes. The slot tests change the global LED_Panel_Count, so each one calls Make_LED_Panels
 * before and after to leave an empty table for the next test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "items/item_tables.h"
#include "windows/led/led_frame_layout.h"
#include "windows/led/led_panel_slots.h"
#include "windows/led/led_panels.h"
#include "windows/pair_state.h"
#include "windows/picture/digit_places.h"
#include "windows/picture/digit_split.h"
#include "windows/picture/key_colour.h"

namespace {

using Digits = std::vector<Digit_At>;

// Dated_Digits returns (place, digit) pairs, with the years at places 0 and 1. Each of those is
// drawn only when it is a single digit from 0 to 9, so a missing pair leaves that place undrawn.
TEST(dated_digits, draw_signed_tens_and_units_only_when_they_are_digits) {
  struct Case {
    int years;
    Digits at_places_0_and_1;
  };
  const Case cases[] = {
      {7, {{0, 0}, {1, 7}}},
      {45, {{0, 4}, {1, 5}}},
      {123, {{1, 3}}},  // tens 12: the title shows through
      {-5, {{0, 0}}},   // tens 0, units -5
      {-15, {}},        // tens -1, units -5
  };
  for (const Case& c : cases) {
    const Digits drawn = Dated_Digits({.y = c.years, .m = 1, .d = 2, .h = 3, .mins = 4, .s = 59});
    Digits expected = c.at_places_0_and_1;
    // Month 1, day 2, hour 3, minute 4 and second 59 give two places each: 01, 02, 03, 04 and then
    // 59 at places 10 and 11.
    const Digits rest{{2, 0}, {3, 1}, {4, 0}, {5, 2},  {6, 0},
                      {7, 3}, {8, 0}, {9, 4}, {10, 5}, {11, 9}};
    expected.insert(expected.end(), rest.begin(), rest.end());
    // Streaming the years names the failing case.
    EXPECT_EQ(drawn, expected) << c.years;
  }
}

// Split_Tenths turns one count of tenths into hours, minutes, seconds and tenths. Clock_Digits
// draws hours at places 0 and 1, minutes at 2 and 3, seconds at 4 and 5, and tenths alone at 6.
TEST(clock_digits, split_a_stopwatch_count_and_draw_the_tenths_at_place_6) {
  struct Case {
    long long tenths;
    Digits drawn;
  };
  // Units in tenths: 3600 seconds times 10 gives 36000 for an hour, and 60 times 10 gives 600 for
  // a minute.
  const long long hour = 36000, minute = 600, second = 10;
  const Case cases[] = {
      {hour + 2 * minute + 3 * second + 4,
       {{0, 0}, {1, 1}, {2, 0}, {3, 2}, {4, 0}, {5, 3}, {6, 4}}},
      {0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}},
      {59 * minute + 59 * second + 9, {{0, 0}, {1, 0}, {2, 5}, {3, 9}, {4, 5}, {5, 9}, {6, 9}}},
      // Past 99 hours only the units of the hours remain.
      {123 * hour + 5 * minute, {{1, 3}, {2, 0}, {3, 5}, {4, 0}, {5, 0}, {6, 0}}},
      // A negative count (an edited file) stays in the tenths, which draw nothing.
      {-7, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Clock_Digits(Split_Tenths(c.tenths)), c.drawn) << c.tenths;

  // 36000 + 1200 + 30 + 4 = 37234 tenths splits back into 1 h, 2 min, 3 s and 4 tenths.
  const Clock_Parts parts = Split_Tenths(hour + 2 * minute + 3 * second + 4);
  EXPECT_EQ(parts.hours, 1);
  EXPECT_EQ(parts.minutes, 2);
  EXPECT_EQ(parts.seconds, 3);
  EXPECT_EQ(parts.tenths, 4);
  // 2^40 tenths lies past the int range, yet hours is still the exact quotient, 30541989, so the
  // count is not narrowed before dividing.
  EXPECT_EQ(Split_Tenths(1LL << 40).hours, static_cast<int>((1LL << 40) / hour));
}

// Every place gets x = 10·place and y = place. Places -1, DIGIT_PLACES and INT_MIN must leave the
// table untouched.
TEST(digit_places, keep_the_style_points_and_shift_only_the_stopwatch_tenths) {
  Digit_Places places;
  for (int place = 0; place < DIGIT_PLACES; ++place)
    Set_Draw_Point(places, place, 10 * place, place);
  for (const int odd : {-1, DIGIT_PLACES, INT_MIN}) Set_Draw_Point(places, odd, 999, 999);
  // Place 6's x is stored in the field Hour1x (6·10 = 60), and place 11's y in Sec2y.
  EXPECT_EQ(places.Hour1x, 60);
  EXPECT_EQ(places.Sec2y, 11);
  for (int place = 0; place < DIGIT_PLACES; ++place) {
    EXPECT_EQ(Draw_Point_Of(places, place).x, 10 * place) << place;
    EXPECT_EQ(Draw_Point_Of(places, place).y, place) << place;
    // Only the stopwatch's tenths place moves, 10 to the left: 60 becomes 50. Every other place
    // keeps its style point.
    EXPECT_EQ(Stopwatch_Draw_Point(places, place).x, place == 6 ? 50 : 10 * place) << place;
  }

  // A tenths place at the far left of the number range stays there.
  struct Case {
    int x, drawn_x;
  };
  // The shift of 10 stops at INT_MIN instead of wrapping. INT_MIN+9 and INT_MIN+10 both give
  // INT_MIN, INT_MIN+11 gives INT_MIN+1, and INT_MAX gives INT_MAX-10.
  const Case cases[] = {{INT_MIN, INT_MIN},
                        {INT_MIN + 9, INT_MIN},
                        {INT_MIN + 10, INT_MIN},
                        {INT_MIN + 11, INT_MIN + 1},
                        {INT_MAX, INT_MAX - 10}};
  for (const Case& c : cases) {
    Set_Draw_Point(places, 6, c.x, 40);
    EXPECT_EQ(Stopwatch_Draw_Point(places, 6).x, c.drawn_x) << c.x;
    EXPECT_EQ(Stopwatch_Draw_Point(places, 6).y, 40);
  }
}

// The cases show that red and blue must be exactly 255, and green may run upward from 102 only.
// Green from 102 to 202 is cut with the dated tolerance, and from 102 to 122 with the stopwatch
// one. A green of 101, or a red or blue of 254, keeps the pixel.
TEST(key_colour, cuts_the_key_within_each_frame_kinds_tolerance) {
  struct Case {
    int red, green, blue;
    bool cut_from_countdown, cut_from_stopwatch;
  };
  const Case cases[] = {
      {255, 102, 255, true, true},  {255, 150, 255, true, false},  {255, 102, 254, false, false},
      {255, 202, 255, true, false}, {255, 203, 255, false, false}, {255, 122, 255, true, true},
      {255, 123, 255, true, false}, {255, 101, 255, false, false}, {254, 102, 255, false, false},
      {0, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Is_Key_Colour(c.red, c.green, c.blue, DATED_SHAPE_TOLERANCE), c.cut_from_countdown)
        << c.red << "," << c.green << "," << c.blue;
    EXPECT_EQ(Is_Key_Colour(c.red, c.green, c.blue, STOPWATCH_SHAPE_TOLERANCE),
              c.cut_from_stopwatch)
        << c.red << "," << c.green << "," << c.blue;
  }
}

// An image 4 pixels wide and 2 rows high, with 3 bytes per pixel. Kept_Runs returns each stretch
// of kept pixels in a row as (column, row, length).
TEST(key_colour, keeps_the_other_pixels_as_runs_row_by_row) {
  const unsigned char K[3] = {255, 102, 255}, A[3] = {255, 150, 255}, F[3] = {10, 20, 30};
  const unsigned char* rows[2][4] = {{K, F, F, K}, {F, A, K, F}};
  std::vector<unsigned char> rgb;
  for (const auto& row : rows)
    for (const unsigned char* pixel : row) rgb.insert(rgb.end(), pixel, pixel + 3);
  // With the dated tolerance A is cut, so row 1 splits into two one-pixel runs. With the stopwatch
  // tolerance A is kept and joins F into a run of 2.
  EXPECT_EQ(Kept_Runs(rgb.data(), 4, 2, DATED_SHAPE_TOLERANCE),
            (std::vector<Pixel_Run>{{1, 0, 2}, {0, 1, 1}, {3, 1, 1}}));
  EXPECT_EQ(Kept_Runs(rgb.data(), 4, 2, STOPWATCH_SHAPE_TOLERANCE),
            (std::vector<Pixel_Run>{{1, 0, 2}, {0, 1, 2}, {3, 1, 1}}));
}

// Take_LED_Panel_Slot hands out the next index and counts it. Once the count reaches MAX_ITEMS it
// returns -1 and the count stays put.
TEST(led_panel_slots, are_taken_in_order_and_never_past_the_table) {
  Make_LED_Panels();
  EXPECT_EQ(Take_LED_Panel_Slot(), 0);
  EXPECT_EQ(Take_LED_Panel_Slot(), 1);
  EXPECT_EQ(LED_Panel_Count, 2);
  // This jumps straight to the last free slot instead of taking them one by one.
  LED_Panel_Count = MAX_ITEMS - 1;
  EXPECT_EQ(Take_LED_Panel_Slot(), MAX_ITEMS - 1);
  EXPECT_EQ(Take_LED_Panel_Slot(), -1);
  EXPECT_EQ(Take_LED_Panel_Slot(), -1);
  EXPECT_EQ(LED_Panel_Count, MAX_ITEMS);
  // LED_Panel_In gives null both out of range and for slot 0, which was taken but holds no panel.
  for (const int slot : {-1, 0, MAX_ITEMS, MAX_ITEMS + 1})
    EXPECT_EQ(LED_Panel_In(slot), nullptr) << slot;
  Make_LED_Panels();
}

// A pair taken ahead of its frames gets what a skin made at that moment would hold.
TEST(led_panel_slots, a_pair_is_two_slots_in_turn_and_past_the_end_on_a_full_table) {
  // Take_LED_Slot_Pair takes two slots in turn. With one slot left, the second index is MAX_ITEMS,
  // and a full table gives MAX_ITEMS twice rather than -1.
  Make_LED_Panels();
  EXPECT_EQ(Take_LED_Slot_Pair(), (LED_Slot_Pair{0, 1}));
  EXPECT_EQ(Take_LED_Slot_Pair(), (LED_Slot_Pair{2, 3}));
  LED_Panel_Count = MAX_ITEMS - 1;
  EXPECT_EQ(Take_LED_Slot_Pair(), (LED_Slot_Pair{MAX_ITEMS - 1, MAX_ITEMS}));
  EXPECT_EQ(Take_LED_Slot_Pair(), (LED_Slot_Pair{MAX_ITEMS, MAX_ITEMS}));
  EXPECT_EQ(LED_Panel_Count, MAX_ITEMS);
  Make_LED_Panels();
}

// Frames_Wait_For_First_Show holds only for LAYER_HIDDEN. A -1 in either coordinate cancels the
// wait, while other negatives such as (-5, -7) still wait. Every other layer, including 3, never
// waits.
TEST(deferred_frames, wait_only_for_an_item_stored_hidden_at_a_place_a_move_reaches) {
  struct Case {
    int layer, x, y;
    bool waits;
  };
  const Case cases[] = {{LAYER_HIDDEN, 10, 20, true},
                        {LAYER_HIDDEN, -5, -7, true},
                        {LAYER_HIDDEN, -1, 20, false},
                        {LAYER_HIDDEN, 10, -1, false},
                        {LAYER_NORMAL, 10, 20, false},
                        {LAYER_ON_TOP, 10, 20, false},
                        {3, 10, 20, false}};
  for (const Case& c : cases)
    EXPECT_EQ(Frames_Wait_For_First_Show(c.layer, c.x, c.y), c.waits)
        << c.layer << " at " << c.x << "," << c.y;
}

// At point size 3 the width is 330. The height is 59 with the countdown extra and 49 with the
// stopwatch extra. A size of zero or less gives 0 by 0, and a huge size is capped at
// LARGEST_FRAME_SIDE on both sides.
TEST(led_frame_size, follows_the_point_size_and_stays_within_the_window_system) {
  EXPECT_EQ(LED_Frame_Size_For(3, LED_FRAME_EXTRA_HEIGHT).width, 330);
  EXPECT_EQ(LED_Frame_Size_For(3, LED_FRAME_EXTRA_HEIGHT).height, 59);
  EXPECT_EQ(LED_Frame_Size_For(3, LED_STOPWATCH_FRAME_EXTRA_HEIGHT).height, 49);
  EXPECT_EQ(LED_Frame_Size_For(0, LED_FRAME_EXTRA_HEIGHT).width, 0);
  EXPECT_EQ(LED_Frame_Size_For(-4, LED_FRAME_EXTRA_HEIGHT).width, 0);
  EXPECT_EQ(LED_Frame_Size_For(-4, LED_FRAME_EXTRA_HEIGHT).height, 0);
  EXPECT_EQ(LED_Frame_Size_For(2000000000, LED_FRAME_EXTRA_HEIGHT).width, LARGEST_FRAME_SIDE);
  EXPECT_EQ(LED_Frame_Size_For(2000000000, LED_FRAME_EXTRA_HEIGHT).height, LARGEST_FRAME_SIDE);
}

// Sizes at or below the cap, and negatives, pass through unchanged. The cap is 69 for
// LED_FIELD_COLUMNS and 137 for the stopwatch columns.
TEST(led_point_size, is_held_to_a_field_no_wider_than_an_8k_screen) {
  EXPECT_EQ(Held_LED_Point_Size(3, LED_FIELD_COLUMNS), 3);
  EXPECT_EQ(Held_LED_Point_Size(-40, LED_FIELD_COLUMNS), -40);
  EXPECT_EQ(Held_LED_Point_Size(69, LED_FIELD_COLUMNS), 69);
  EXPECT_EQ(Held_LED_Point_Size(70, LED_FIELD_COLUMNS), 69);
  EXPECT_EQ(Held_LED_Point_Size(70, LED_STOPWATCH_FIELD_COLUMNS), 70);
  for (const int huge : {100000, 2147483647}) {
    EXPECT_EQ(Held_LED_Point_Size(huge, LED_FIELD_COLUMNS), 69) << huge;
    EXPECT_EQ(Held_LED_Point_Size(huge, LED_STOPWATCH_FIELD_COLUMNS), 137) << huge;
  }
  // A capped point size must give a frame no wider than WIDEST_LED_FIELD.
  EXPECT_LE(
      LED_Frame_Size_For(Held_LED_Point_Size(100000, LED_FIELD_COLUMNS), LED_FRAME_EXTRA_HEIGHT)
          .width,
      WIDEST_LED_FIELD);
}

}  // namespace
