#include "tests/support/desktop.h"

#include <X11/Xlib.h>

#include <stdexcept>
#include <thread>

#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/xvfb_server.h"

namespace testing_support {

namespace {
// A busy machine can take far longer than an idle one to start the desktop; the
// deadline is only reached when something is truly wrong.
constexpr std::chrono::seconds DESKTOP_START_TIMEOUT{120};

// A compositing manager owns its screen's _NET_WM_CM_S<n> selection once it manages
// the screen; a program started before then would meet a desktop still changing.
bool Compositor_Runs(const std::string& display_name) {
  Display* display = XOpenDisplay(display_name.c_str());
  if (display == nullptr) return false;
  const std::string selection = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
  const bool owned =
      XGetSelectionOwner(display, XInternAtom(display, selection.c_str(), False)) != None;
  XCloseDisplay(display);
  return owned;
}

// A window manager names itself on the root window early in its start-up, before its
// event loop runs: a window mapped in between can wait unmanaged, and unseen, until
// some later event happens to reach it (openbox). Its answer to a request for a
// window's frame extents comes from that loop; each request is a new event, one that
// also wakes a loop that left earlier events waiting. fluxbox answers no request: it
// reports the frame of a window it has mapped, so the probe is mapped for it.
bool Window_Manager_Answers(const std::string& display_name, Window_Manager manager,
                            std::chrono::milliseconds timeout) {
  Display* display = XOpenDisplay(display_name.c_str());
  if (display == nullptr) return false;
  const Window root = DefaultRootWindow(display);
  const Window probe = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
  XSelectInput(display, probe, PropertyChangeMask);
  if (manager == Window_Manager::Fluxbox) XMapWindow(display, probe);
  const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = probe;
  request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
  request.xclient.format = 32;
  const bool answered = Wait_Until(
      [&] {
        XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &request);
        XSync(display, False);
        XEvent event;
        while (XCheckTypedWindowEvent(display, probe, PropertyNotify, &event))
          if (event.xproperty.atom == extents) return true;
        return false;
      },
      timeout);
  XDestroyWindow(display, probe);
  XCloseDisplay(display);
  return answered;
}

struct Manager_Command {
  const char* name;
  std::vector<std::string> argv;
};

Manager_Command Command_Of(Window_Manager manager) {
  switch (manager) {
    case Window_Manager::Metacity:
      // No session to join; trayer and xcompmgr do what its compositor would.
      return {"metacity", {"metacity", "--sm-disable", "--replace", "--no-composite"}};
    case Window_Manager::Fluxbox: return {"fluxbox", {"fluxbox"}};
    case Window_Manager::Openbox: break;
  }
  return {"openbox", {"openbox", "--sm-disable"}};
}

}  // namespace

Desktop::Desktop(bool compositor, Window_Manager manager)
    : Desktop(std::make_unique<Xvfb_Server>(), compositor, manager) {}

Desktop::Desktop(std::unique_ptr<X_Server> server, bool compositor, Window_Manager manager)
    : m_server(std::move(server)) {
  const auto start = [&](std::vector<std::string> argv, std::vector<std::string> extra = {}) {
    m_processes.push_back(
        Spawn(std::move(argv), Child_Environment(Display(), "", extra), {}, {}, {}));
  };
  const Manager_Command command = Command_Of(manager);
  const std::string name = command.name;
  // fluxbox's own tool bar holds a tray, which would take the icons from trayer.
  if (manager == Window_Manager::Fluxbox)
    Write_File(m_home.Path() / ".fluxbox" / "init",
               "session.screen0.toolbar.visible: false\n"
               "session.screen0.toolbar.tools: clock\n");
  // Its settings and caches go to a home of its own, not the user's.
  start(command.argv,
        {"HOME=" + m_home.Path().string(), "XDG_CONFIG_HOME=" + (m_home.Path() / "config").string(),
         "XDG_CACHE_HOME=" + (m_home.Path() / "cache").string()});
  if (!Wait_Until(
          [&] {
            return Run({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).find("window id") !=
                   std::string::npos;
          },
          DESKTOP_START_TIMEOUT))
    throw std::runtime_error(name + " did not start");
  if (!Window_Manager_Answers(Display(), manager, DESKTOP_START_TIMEOUT))
    throw std::runtime_error(name + " does not answer");
  start({"trayer", "--edge", "top", "--align", "right", "--widthtype", "request", "--height", "32",
         "--SetDockType", "true", "--expand", "true"});
  if (!Wait_Until(
          [&] {
            return !Run({"xdotool", "search", "--classname", "trayer"}).empty();
          },
          DESKTOP_START_TIMEOUT))
    throw std::runtime_error("trayer did not start");
  if (!compositor) return;
  start({"xcompmgr"});
  if (!Wait_Until([&] { return Compositor_Runs(Display()); }, DESKTOP_START_TIMEOUT))
    throw std::runtime_error("xcompmgr did not start");
}

Desktop::~Desktop() {
  for (auto it = m_processes.rbegin(); it != m_processes.rend(); ++it) End_Group(*it);
}

std::string Desktop::Run(const std::vector<std::string>& argv) const {
  return Run_On_Display(Display(), argv);
}

bool Wait_Until(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
                std::chrono::milliseconds poll) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(poll);
  }
}

}  // namespace testing_support
