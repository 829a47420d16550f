#include "tests/program/shown_windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cctype>
#include <memory>
#include <sstream>

#include "tests/program/window_property.h"

namespace program_test {
namespace {

// Windows come and go while they are read (the tests kill programs); such errors only
// mean that the window is gone.
int Ignore_Error(Display*, XErrorEvent*) { return 0; }

struct Atoms {
  Atom name, utf8, pid, type, popup_menu, clients;
};

bool Is_Tray_Host(Display* display, Window window) {
  XClassHint hint{};
  if (!XGetClassHint(display, window, &hint)) return false;
  std::string names = std::string(hint.res_name ? hint.res_name : "") + " " +
                      (hint.res_class ? hint.res_class : "");
  XFree(hint.res_name);
  XFree(hint.res_class);
  for (char& c : names) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return names.find("trayer") != std::string::npos;
}

/// The window as shown; false when it is not viewable (or gone), or when only a
/// pop-up (a window the window manager leaves alone) is wanted and it is none.
bool Read(Display* display, Window window, bool in_tray, const Atoms& atoms, Shown_Window& seen,
          bool only_pop_up = false) {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable ||
      (only_pop_up && !attributes.override_redirect))
    return false;
  seen.id = std::to_string(window);
  seen.title = Title(display, window, atoms.name, atoms.utf8);
  Window ignored = None;
  XTranslateCoordinates(display, window, attributes.root, 0, 0, &seen.at.x, &seen.at.y, &ignored);
  seen.at.width = attributes.width;
  seen.at.height = attributes.height;
  const auto pid = Property<unsigned long>(display, window, atoms.pid, XA_CARDINAL);
  if (!pid.empty()) seen.pid = static_cast<pid_t>(pid.front());
  for (const Atom type : Property<Atom>(display, window, atoms.type, XA_ATOM))
    seen.popup_menu |= type == atoms.popup_menu;
  seen.in_tray = in_tray;
  return true;
}

std::vector<Window> Children(Display* display, Window window) {
  Window root = None, parent = None, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return {};
  std::vector<Window> list(children, children + count);
  XFree(children);
  return list;
}

/// Everything shown inside the tray host: the embedded icons and their children.
void Read_Tray(Display* display, Window host, const Atoms& atoms,
               std::vector<Shown_Window>& shown) {
  for (const Window child : Children(display, host)) {
    Shown_Window seen;
    if (!Read(display, child, true, atoms, seen)) continue;
    shown.push_back(std::move(seen));
    Read_Tray(display, child, atoms, shown);
  }
}

/// Each window the process made, shown or not, with its name and whether it is mapped:
/// tells frames never made or never mapped from frames the window manager did not take.
std::string Windows_Made_By(const Desktop& desktop, pid_t pid) {
  std::string windows;
  std::istringstream ids(desktop.Run({"xdotool", "search", "--pid", std::to_string(pid)}));
  for (std::string id; std::getline(ids, id);) {
    std::istringstream info(desktop.Run({"xwininfo", "-id", id}));
    for (std::string line; std::getline(info, line);)
      if (line.find("Window id:") != std::string::npos ||
          line.find("Map State:") != std::string::npos)
        windows += line.substr(line.find_first_not_of(' ')) + " ";
    windows += "; ";
  }
  return windows;
}

}  // namespace

std::vector<Shown_Window> Shown_Windows(const Desktop& desktop) {
  std::vector<Shown_Window> shown;
  const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(desktop.Display().c_str()),
                                                            XCloseDisplay);
  if (!display) return shown;
  XSetErrorHandler(Ignore_Error);
  const Atoms atoms{XInternAtom(display.get(), "_NET_WM_NAME", False),
                    XInternAtom(display.get(), "UTF8_STRING", False),
                    XInternAtom(display.get(), "_NET_WM_PID", False),
                    XInternAtom(display.get(), "_NET_WM_WINDOW_TYPE", False),
                    XInternAtom(display.get(), "_NET_WM_WINDOW_TYPE_POPUP_MENU", False),
                    XInternAtom(display.get(), "_NET_CLIENT_LIST", False)};
  // The window manager's clients and, straight under the root, the pop-ups it does not
  // manage: reading every window of its frames would take many times longer.
  const Window root = DefaultRootWindow(display.get());
  for (const Window child : Children(display.get(), root)) {
    Shown_Window seen;
    if (Read(display.get(), child, false, atoms, seen, true)) shown.push_back(std::move(seen));
  }
  for (const Window client : Property<Window>(display.get(), root, atoms.clients, XA_WINDOW)) {
    Shown_Window seen;
    if (!Read(display.get(), client, false, atoms, seen)) continue;
    shown.push_back(std::move(seen));
    if (Is_Tray_Host(display.get(), client)) Read_Tray(display.get(), client, atoms, shown);
  }
  return shown;
}

std::string Not_Shown_Report(const Desktop& desktop, Running_Program& program) {
  std::string report = program.Running()
                           ? "the program runs, its threads: " + Thread_States(program.Pid()) +
                                 "its windows: " + Windows_Made_By(desktop, program.Pid())
                           : std::string("the program has ended");
  report += "; shown: ";
  for (const Shown_Window& window : Shown_Windows(desktop))
    report += "\"" + window.title + "\" (pid " + std::to_string(window.pid) + "); ";
  return report + "its errors: " + program.Stderr();
}

}  // namespace program_test
