// wait_for_shown <title regex> <count> <seconds>: waits until at least <count> windows
// of the window manager's clients whose whole title matches are viewable, and succeeds;
// fails, saying how many were, after <seconds>.
//
// One X connection, polled every 20 ms: a spawned `xdotool search --onlyvisible` walks
// every window of the desktop and, with hundreds of frames, takes seconds of the X
// server that the program being measured is waiting for. For the same reason a poll
// asks only about the windows not yet seen viewable, and the count is taken as reached
// only once every window counted is asked about again and still viewable.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <regex.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/program/window_property.h"

namespace {

/// A POSIX extended expression that a whole title must match. Not std::regex, inside
/// which GCC 12's sanitized build warns of a false uninitialised use.
class Title_Pattern {
 public:
  explicit Title_Pattern(const std::string& pattern)
      : m_compiled(regcomp(&m_expression, ("^(" + pattern + ")$").c_str(),
                           REG_EXTENDED | REG_NOSUB) == 0) {}
  ~Title_Pattern() {
    if (m_compiled) regfree(&m_expression);
  }
  Title_Pattern(const Title_Pattern&) = delete;
  Title_Pattern& operator=(const Title_Pattern&) = delete;

  bool Compiled() const { return m_compiled; }
  bool Matches(const std::string& title) const {
    return regexec(&m_expression, title.c_str(), 0, nullptr, 0) == 0;
  }

 private:
  regex_t m_expression{};
  bool m_compiled = false;
};

// A window that goes while it is read is only not shown.
int Ignore_Error(Display*, XErrorEvent*) { return 0; }

struct Atoms {
  Atom clients, name, utf8;
};

bool Viewable(Display* display, Window window) {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

/// Each client's title is read once it has one: the program titles its frames as it
/// makes them, before the window manager takes them.
class Matching_Clients {
 public:
  Matching_Clients(Display* display, const Title_Pattern& title)
      : m_display(display),
        m_title(title),
        m_atoms{XInternAtom(display, "_NET_CLIENT_LIST", False),
                XInternAtom(display, "_NET_WM_NAME", False),
                XInternAtom(display, "UTF8_STRING", False)} {}

  /// The matching clients viewable now or seen viewable before.
  int Viewable_Count() {
    const Window root = DefaultRootWindow(m_display);
    for (const Window client :
         program_test::Property<Window>(m_display, root, m_atoms.clients, XA_WINDOW))
      if (!m_viewable.contains(client) && Matches(client) && Viewable(m_display, client))
        m_viewable.insert(client);
    return static_cast<int>(m_viewable.size());
  }

  /// Whether every window seen viewable still is; those that are not are forgotten.
  bool Still_Viewable() {
    const std::size_t seen = m_viewable.size();
    std::erase_if(m_viewable, [this](Window window) { return !Viewable(m_display, window); });
    return m_viewable.size() == seen;
  }

 private:
  bool Matches(Window client) {
    if (const auto known = m_matches.find(client); known != m_matches.end()) return known->second;
    const std::string title = program_test::Title(m_display, client, m_atoms.name, m_atoms.utf8);
    const bool matches = m_title.Matches(title);
    if (!title.empty()) m_matches[client] = matches;
    return matches;
  }

  Display* m_display;
  const Title_Pattern& m_title;
  Atoms m_atoms;
  std::map<Window, bool> m_matches;
  std::set<Window> m_viewable;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: wait_for_shown <title regex> <count> <seconds>\n");
    return 2;
  }
  const Title_Pattern title(argv[1]);
  if (!title.Compiled()) {
    std::fprintf(stderr, "wait_for_shown: not a regular expression: %s\n", argv[1]);
    return 2;
  }
  const int wanted = std::atoi(argv[2]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[3]));
  const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
  if (!display) {
    std::fprintf(stderr, "wait_for_shown: no display\n");
    return 2;
  }
  XSetErrorHandler(Ignore_Error);
  Matching_Clients clients(display.get(), title);
  int shown = 0;
  while ((shown = clients.Viewable_Count()) < wanted || !clients.Still_Viewable()) {
    if (std::chrono::steady_clock::now() > deadline) {
      std::fprintf(stderr, "only %d of %d windows were shown\n", shown, wanted);
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return 0;
}
