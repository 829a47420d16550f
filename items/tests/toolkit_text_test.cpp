/*
 * Checks that 8-bit texts pass to toolkit strings and back unchanged, and that shown texts are cut
 * to SHOWN_TEXT_LIMIT characters.
 */
#include "items/toolkit_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(toolkit_text, carries_every_8_bit_character_both_ways) {
  std::string bytes;
  for (int value = 1; value <= 255; ++value) bytes.push_back(static_cast<char>(value));
  const wxString text = To_Toolkit_Text(bytes);
  EXPECT_EQ(text.length(), bytes.size());
  // Byte 0xE9 sits at index 0xE8, since the loop starts at 1, and it becomes the character of code
  // 0xE9.
  EXPECT_EQ(text[0xE9 - 1], wxUniChar(0xE9));
  EXPECT_EQ(From_Toolkit_Text(text), bytes);
}

TEST(shown_text, is_the_whole_text_up_to_the_limit_and_its_start_beyond) {
  EXPECT_EQ(To_Shown_Text("Caf\xe9"), wxString::FromUTF8("Caf\xc3\xa9"));
  const std::string limit(SHOWN_TEXT_LIMIT, 'x');
  EXPECT_EQ(To_Shown_Text(limit).length(), SHOWN_TEXT_LIMIT);
  std::string long_name(10 << 20, 'A');
  // The last kept byte is non-ASCII, so the cut must keep it as one whole character.
  long_name[SHOWN_TEXT_LIMIT - 1] = '\xe9';
  const wxString shown = To_Shown_Text(long_name);
  EXPECT_EQ(shown.length(), SHOWN_TEXT_LIMIT);
  EXPECT_EQ(From_Toolkit_Text(shown), long_name.substr(0, SHOWN_TEXT_LIMIT));
}

}  // namespace
