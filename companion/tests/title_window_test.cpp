// Glyphpress's window on a desktop of its own: what the screen shows of it.

#include "companion/title_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/desktop_windows.h"
#include "tests/support/screen_pixels.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace testing_support;

constexpr Rgb Presented{200, 40, 90}, White{255, 255, 255};

// Opens the window and presents one colour straight away, as Glyphpress does: the
// window manager has hardly mapped the window yet.
std::unique_ptr<Frame_Presenter> Open_And_Present(const Desktop& desktop) {
  setenv("DISPLAY", desktop.Display().c_str(), 1);
  std::unique_ptr<Frame_Presenter> window = Open_Title_Window();
  if (!window) return nullptr;
  Surface surface;
  surface.Clear();
  surface.Set_Colour({Presented.red, Presented.green, Presented.blue});
  const std::vector<std::uint8_t> full(static_cast<size_t>(Surface::Width) * Surface::Height, 255);
  surface.Draw_Coverage(full.data(), Surface::Width, Surface::Height, 0, 0);
  window->Present(surface);
  return window;
}

Rgb Middle(const Desktop& desktop, const std::string& window) {
  return Window_Pixels(desktop, window).At(Surface::Width / 2, Surface::Height / 2);
}

// What the middle shows once a wait for the presented colour ended: black when
// nothing was painted, white when covered, (1, 2, 3) when not viewable.
std::string Middle_Shows(const Desktop& desktop, const std::string& window) {
  const Rgb shown = Middle(desktop, window);
  return "the middle shows " + std::to_string(shown.red) + ", " + std::to_string(shown.green) +
         ", " + std::to_string(shown.blue);
}

// openbox reads its menu after it has named itself on the root window and before its
// event loop runs, so a long menu keeps it long in between.
class Slow_Openbox_Start {
 public:
  Slow_Openbox_Start() {
    std::string menu = "<openbox_menu><menu id=\"root-menu\" label=\"Long\">\n";
    for (int item = 0; item < 15000; ++item)
      menu += "<item label=\"" + std::to_string(item) + "\"/>\n";
    Write_File(m_config.Path() / "openbox/menu.xml", menu + "</menu></openbox_menu>\n");
    if (const char* previous = std::getenv("XDG_CONFIG_HOME")) m_previous = previous;
    setenv("XDG_CONFIG_HOME", m_config.Path().c_str(), 1);
  }
  ~Slow_Openbox_Start() {
    if (m_previous)
      setenv("XDG_CONFIG_HOME", m_previous->c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
  }
  Slow_Openbox_Start(const Slow_Openbox_Start&) = delete;
  Slow_Openbox_Start& operator=(const Slow_Openbox_Start&) = delete;

 private:
  Temp_Folder m_config{"openbox-config"};
  std::optional<std::string> m_previous;
};

TEST(title_window, shows_the_last_present_when_mapped_late_and_when_uncovered) {
  const Desktop desktop;
  const std::unique_ptr<Frame_Presenter> window = Open_And_Present(desktop);
  ASSERT_TRUE(window);

  const std::string found = Wait_For_Window(desktop, "Glyphpress", 30s);
  ASSERT_FALSE(found.empty());
  EXPECT_TRUE(Wait_Until([&] { return Middle(desktop, found) == Presented; }))
      << "mapped after the present: " << Middle_Shows(desktop, found);

  // No present from here on: only the window system's requests repaint it.
  for (int round = 0; round < 2; ++round) {
    {
      const Screen_Cover cover(desktop);
      ASSERT_TRUE(Wait_Until([&] { return Middle(desktop, found) == White; }));
    }
    EXPECT_TRUE(Wait_Until([&] { return Middle(desktop, found) == Presented; }))
        << "uncovered, round " << round << ": " << Middle_Shows(desktop, found);
  }
}

// A window mapped while the window manager still starts waited, unmanaged and unseen,
// for whatever event next reached it.
TEST(title_window, is_shown_on_a_desktop_whose_window_manager_is_slow_to_start) {
  const Slow_Openbox_Start slow;
  const Desktop desktop;
  const std::unique_ptr<Frame_Presenter> window = Open_And_Present(desktop);
  ASSERT_TRUE(window);

  const std::string found = Wait_For_Window(desktop, "Glyphpress", 30s);
  ASSERT_FALSE(found.empty());
  EXPECT_TRUE(Wait_Until([&] { return Middle(desktop, found) == Presented; }))
      << Middle_Shows(desktop, found);
}

}  // namespace
