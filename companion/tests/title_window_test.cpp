// Glyphpress's window on a desktop of its own: what the screen shows of it.

#include "companion/title_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/desktop_windows.h"
#include "tests/support/screen_pixels.h"

namespace {

using namespace testing_support;

TEST(title_window, shows_the_last_present_when_mapped_late_and_when_uncovered) {
  const Desktop desktop;
  setenv("DISPLAY", desktop.Display().c_str(), 1);
  const std::unique_ptr<Frame_Presenter> window = Open_Title_Window();
  ASSERT_TRUE(window);

  Surface surface;
  surface.Clear();
  surface.Set_Colour({200, 40, 90});
  const std::vector<std::uint8_t> full(static_cast<size_t>(Surface::Width) * Surface::Height, 255);
  surface.Draw_Coverage(full.data(), Surface::Width, Surface::Height, 0, 0);
  // Straight away, as Glyphpress does: the window manager has hardly mapped the window yet.
  window->Present(surface);

  const std::string found = Wait_For_Window(desktop, "Glyphpress", 30s);
  ASSERT_FALSE(found.empty());
  const auto middle = [&] {
    return Window_Pixels(desktop, found).At(Surface::Width / 2, Surface::Height / 2);
  };
  constexpr Rgb Presented{200, 40, 90}, White{255, 255, 255};
  EXPECT_TRUE(Wait_Until([&] { return middle() == Presented; })) << "mapped after the present";

  // No present from here on: only the window system's requests repaint it.
  for (int round = 0; round < 2; ++round) {
    {
      const Screen_Cover cover(desktop);
      ASSERT_TRUE(Wait_Until([&] { return middle() == White; }));
    }
    EXPECT_TRUE(Wait_Until([&] { return middle() == Presented; })) << "uncovered, round " << round;
  }
}

}  // namespace
