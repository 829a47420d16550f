#include "tests/support/monitors_server.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "tests/support/child_process.h"

namespace testing_support {
namespace {

// Outputs the dummy driver offers, DUMMY0 and up.
constexpr int Dummy_Outputs = 16;

// No input devices of the machine's: the tests' input comes through XTEST.
constexpr const char* Config = R"(Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
  Option "AutoAddGPU" "false"
  Option "DontVTSwitch" "true"
EndSection
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 65536
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0 - 1000.0
  VertRefresh 5.0 - 200.0
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 5120 2560
  EndSubSection
EndSection
)";

std::vector<std::string> Xorg_Arguments(const Temp_Folder& folder) {
  Write_File(folder.Path() / "xorg.conf", Config);
  // An empty folder in place of the system's configuration snippets.
  Write_File(folder.Path() / "conf.d" / "README", "");
  // -noreset as for Xvfb: a client connecting while the server resets is dropped.
  return {"Xorg",
          "-config",
          folder / "xorg.conf",
          "-configdir",
          folder / "conf.d",
          "-logfile",
          folder / "Xorg.log",
          "-noreset",
          "-nolisten",
          "tcp",
          "-novtswitch",
          "-sharevts",
          "-keeptty"};
}

std::string Mode_Name(const Test_Monitor& monitor) {
  return std::to_string(monitor.width) + "x" + std::to_string(monitor.height) + "_test";
}

// The dummy driver shows any timing; these keep the pixel clock low.
std::vector<std::string> New_Mode(const Test_Monitor& monitor) {
  const int h_total = monitor.width + 160, v_total = monitor.height + 30;
  std::ostringstream clock;
  clock << h_total * v_total * 30 / 1e6;
  const auto text = [](int value) { return std::to_string(value); };
  return {"xrandr",
          "--newmode",
          Mode_Name(monitor),
          clock.str(),
          text(monitor.width),
          text(monitor.width + 40),
          text(monitor.width + 80),
          text(h_total),
          text(monitor.height),
          text(monitor.height + 3),
          text(monitor.height + 10),
          text(v_total)};
}

std::string Output_Name(int index) { return "DUMMY" + std::to_string(index); }

}  // namespace

Monitors_Server::Monitors_Server(const std::vector<Test_Monitor>& monitors)
    : m_process(Xorg_Arguments(m_folder), "Xorg with the dummy driver") {
  Arrange_Monitors(Display(), monitors);
}

void Arrange_Monitors(const std::string& display, const std::vector<Test_Monitor>& monitors) {
  if (monitors.empty() || monitors.size() > Dummy_Outputs)
    throw std::runtime_error("the dummy driver shows 1 to 16 monitors");
  std::vector<std::string> arrange{"xrandr"};
  bool any_primary = false;
  for (int i = 0; i < Dummy_Outputs; ++i) {
    arrange.insert(arrange.end(), {"--output", Output_Name(i)});
    if (i >= static_cast<int>(monitors.size())) {
      arrange.push_back("--off");
      continue;
    }
    const Test_Monitor& monitor = monitors[i];
    // A mode that is already there, or already on the output, is refused: that is fine.
    Run_On_Display(display, New_Mode(monitor));
    Run_On_Display(display, {"xrandr", "--addmode", Output_Name(i), Mode_Name(monitor)});
    arrange.insert(arrange.end(), {"--mode", Mode_Name(monitor), "--pos",
                                   std::to_string(monitor.x) + "x" + std::to_string(monitor.y)});
    if (monitor.primary) arrange.push_back("--primary");
    any_primary |= monitor.primary;
  }
  if (!any_primary) arrange.push_back("--noprimary");
  Run_On_Display(display, arrange);
  const std::vector<Test_Monitor> reported = Reported_Monitors(display);
  for (const Test_Monitor& monitor : monitors)
    if (std::find(reported.begin(), reported.end(), monitor) == reported.end())
      throw std::runtime_error("xrandr did not arrange the monitors");
  if (reported.size() != monitors.size())
    throw std::runtime_error("xrandr shows other monitors too");
}

std::vector<Test_Monitor> Reported_Monitors(const std::string& display) {
  // " 0: +*DUMMY1 2560/677x1600/423+1280+0  DUMMY1": '*' marks the primary one. Read
  // without std::regex, inside which GCC 12's sanitized build warns of a false uninitialised use.
  std::vector<Test_Monitor> monitors;
  std::istringstream text(Run_On_Display(display, {"xrandr", "--listmonitors"}));
  for (std::string row; std::getline(text, row);) {
    const std::size_t flags = row.find(": +");
    if (flags == std::string::npos) continue;
    const bool primary = row.compare(flags + 3, 1, "*") == 0;
    const std::size_t geometry = row.find(' ', flags + 3);
    int width = 0, height = 0, x = 0, y = 0;
    if (geometry == std::string::npos ||
        std::sscanf(row.c_str() + geometry, " %d/%*dx%d/%*d%d%d", &width, &height, &x, &y) != 4)
      continue;
    monitors.push_back({x, y, width, height, primary});
  }
  return monitors;
}

}  // namespace testing_support
