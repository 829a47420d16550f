/*
 * Reads and drives windows on a test desktop by running the X tools through Desktop::Run and
 * parsing the text they print. Window ids are xdotool's decimal text, passed unchanged from the
 * lookups to the other functions. The waits retry Find_Windows through Wait_Until. The outer
 * geometries add the frame extents that Window_Property reads to xwininfo's inner rectangle.
 */
#include "tests/support/desktop_windows.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace testing_support {

// The ^ and $ make the regex match whole titles only; xdotool prints one id a line, and blank
// lines are skipped.
std::vector<std::string> Find_Windows(const Desktop& desktop, const std::string& title_regex) {
  std::vector<std::string> ids;
  std::istringstream found(
      desktop.Run({"xdotool", "search", "--onlyvisible", "--name", "^" + title_regex + "$"}));
  for (std::string id; std::getline(found, id);)
    if (!id.empty()) ids.push_back(id);
  return ids;
}

std::vector<std::string> Wait_For_Windows(const Desktop& desktop, const std::string& title_regex,
                                          std::chrono::milliseconds timeout) {
  std::vector<std::string> ids;
  // Each attempt overwrites ids, so a timeout returns the last, empty search.
  Wait_Until([&] { return !(ids = Find_Windows(desktop, title_regex)).empty(); }, timeout);
  return ids;
}

std::string Wait_For_Window(const Desktop& desktop, const std::string& title_regex,
                            std::chrono::milliseconds timeout) {
  std::vector<std::string> ids;
  // Two windows with the title fail an attempt just as none does.
  if (Wait_Until([&] { return (ids = Find_Windows(desktop, title_regex)).size() == 1; }, timeout))
    return ids.front();
  std::fprintf(stderr, "%zu windows titled \"%s\" are shown\n", ids.size(), title_regex.c_str());
  return {};
}

Geometry Window_Geometry(const Desktop& desktop, const std::string& window) {
  Geometry geometry;
  std::istringstream shell(desktop.Run({"xdotool", "getwindowgeometry", "--shell", window}));
  // Lines read like X=100; names other than these four are ignored, and a field xdotool does not
  // print stays 0.
  for (std::string line; std::getline(shell, line);) {
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string name = line.substr(0, equals);
    const int value = std::atoi(line.c_str() + equals + 1);
    if (name == "X") geometry.x = value;
    if (name == "Y") geometry.y = value;
    if (name == "WIDTH") geometry.width = value;
    if (name == "HEIGHT") geometry.height = value;
  }
  return geometry;
}

std::string Window_Property(const Desktop& desktop, const std::string& window,
                            const std::string& property) {
  std::string text = desktop.Run({"xprop", "-id", window, property});
  // The first separator found is cut off with what precedes it, and trailing newlines and spaces
  // go: "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 24, 1" gives "1, 1, 24, 1".
  for (const char* separator : {" = ", ": "}) {
    const auto at = text.find(separator);
    if (at != std::string::npos && text.find("not found") == std::string::npos &&
        text.find("no such atom") == std::string::npos) {
      text = text.substr(at + std::strlen(separator));
      while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
      return text;
    }
  }
  return {};
}

Geometry Outer_Geometry(const Desktop& desktop, const std::string& window) {
  const std::string info = desktop.Run({"xwininfo", "-id", window});
  const auto number_after = [&](const std::string& label) {
    const auto at = info.find(label);
    return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + label.size());
  };
  int left = 0, right = 0, top = 0, bottom = 0;
  // The extents are left, right, top, bottom; without the property sscanf reads nothing and they
  // stay 0.
  std::sscanf(Window_Property(desktop, window, "_NET_FRAME_EXTENTS").c_str(), "%d, %d, %d, %d",
              &left, &right, &top, &bottom);
  // Inner at 100,124 and 300 x 200 with extents 1, 1, 24, 1 gives 99,100 and 302 x 226.
  return {number_after("Absolute upper-left X:") - left,
          number_after("Absolute upper-left Y:") - top, number_after("  Width:") + left + right,
          number_after("  Height:") + top + bottom};
}

std::pair<int, int> Outer_Position(const Desktop& desktop, const std::string& window) {
  const std::string info = desktop.Run({"xwininfo", "-id", window});
  const auto number_after = [&](const std::string& label) {
    const auto at = info.find(label);
    // A missing label gives -99999; std::stoi throws when a label is not followed by a number.
    return at == std::string::npos ? -99999 : std::stoi(info.substr(at + label.size()));
  };
  int left = 0, top = 0;
  // %*d skips the right extent, leaving the first and third numbers.
  std::sscanf(Window_Property(desktop, window, "_NET_FRAME_EXTENTS").c_str(), "%d, %*d, %d", &left,
              &top);
  return {number_after("Absolute upper-left X:") - left,
          number_after("Absolute upper-left Y:") - top};
}

bool Above(const Desktop& desktop, const std::string& window) {
  return Window_Property(desktop, window, "_NET_WM_STATE").find("_NET_WM_STATE_ABOVE") !=
         std::string::npos;
}

void Click(const Desktop& desktop, const std::string& window, int x, int y, int button) {
  // --sync waits until the pointer has moved before clicking; --window makes x and y relative to
  // the window.
  desktop.Run({"xdotool", "mousemove", "--sync", "--window", window, std::to_string(x),
               std::to_string(y), "click", std::to_string(button)});
}

bool Press_Keys_In(const Desktop& desktop, const std::string& window,
                   const std::vector<std::string>& keys, std::chrono::milliseconds timeout) {
  // xdotool ends the printed id with a newline, so the comparison adds one.
  const auto active = [&] { return desktop.Run({"xdotool", "getactivewindow"}) == window + "\n"; };
  if (!Wait_Until(active, timeout)) return false;
  std::vector<std::string> press{"xdotool", "key"};
  press.insert(press.end(), keys.begin(), keys.end());
  desktop.Run(press);
  return true;
}

}  // namespace testing_support
