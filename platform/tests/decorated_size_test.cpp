#include "platform/decorated_size.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::Client_Within_Outer;
using platform::Pixel_Size;

struct Sizing_Case {
  std::string name;
  Pixel_Size outer, decoration, least, client;
};

// The decorations that window managers put round a frame: openbox's 20 px title
// bar with borders, metacity's 37 px title bar alone, fluxbox's 20 px with borders.
constexpr Pixel_Size Openbox{2, 25}, Metacity{0, 37}, Fluxbox{2, 24};

TEST(client_within_outer, keeps_the_outer_size_unless_the_content_does_not_fit) {
  const Sizing_Case cases[] = {
      // An LED field of point size 3: 9 rows of 27 px; its width may be cut.
      {"LED under openbox", {330, 59}, Openbox, {0, 27}, {328, 34}},
      {"LED under metacity grows to its 9 rows", {330, 59}, Metacity, {0, 27}, {330, 27}},
      {"LED under fluxbox", {330, 59}, Fluxbox, {0, 27}, {328, 35}},
      // A list whose "Select" button ends 174 px down.
      {"list under openbox", {400, 200}, Openbox, {240, 174}, {398, 175}},
      {"list under metacity grows to its button", {400, 200}, Metacity, {240, 174}, {400, 174}},
      {"content wider than the frame", {220, 120}, Metacity, {250, 80}, {250, 83}},
      {"no decoration reported yet", {300, 150}, {0, 0}, {200, 89}, {300, 150}},
  };
  for (const Sizing_Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Pixel_Size client = Client_Within_Outer(c.outer, c.decoration, c.least);
    EXPECT_EQ(client.width, c.client.width);
    EXPECT_EQ(client.height, c.client.height);
  }
}

}  // namespace
