#pragma once

// Reading another client's window properties over an Xlib connection.

#include <X11/Xlib.h>

#include <string>
#include <vector>

namespace program_test {

/// The property's items, or none.
template <class Item>
std::vector<Item> Property(Display* display, Window window, Atom property, Atom type) {
  Atom actual = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<Item> items;
  if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actual, &format, &count,
                         &after, &data) == Success &&
      data) {
    if (actual == type) {
      const auto* first = reinterpret_cast<const Item*>(data);
      items.assign(first, first + count);
    }
    XFree(data);
  }
  return items;
}

/// The window's _NET_WM_NAME (`name`, of type `utf8`), else its WM_NAME; "" when it has none.
inline std::string Title(Display* display, Window window, Atom name, Atom utf8) {
  const auto utf8_title = Property<char>(display, window, name, utf8);
  if (!utf8_title.empty()) return std::string(utf8_title.begin(), utf8_title.end());
  char* fetched = nullptr;
  std::string title;
  if (XFetchName(display, window, &fetched) && fetched) {
    title = fetched;
    XFree(fetched);
  }
  return title;
}

}  // namespace program_test
