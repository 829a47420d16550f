/*
 * Runs one wxWidgets toolkit for the whole test program on a desktop of its own, exported through
 * DISPLAY. A global test environment starts it before the first test and stops it after the last.
 * Pump_Until drives an event loop by hand: it dispatches native events, processes pending and idle
 * events, then checks the caller's condition, sleeping 10 ms between rounds. Toolkit assertions
 * are collected in a list instead of stopping the program. Window lookups, positions and opacity
 * are read back from the desktop by X window id.
 */
#include "windows/tests/toolkit_desktop.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>

#include <cstdlib>
#include <memory>
#include <thread>

namespace windows_test {
namespace {

// Filled by Record_Assertion and emptied by Take_Assertions.
std::vector<std::string> Assertions;

void Record_Assertion(const wxString& file, int line, const wxString& function,
                      const wxString& condition, const wxString& message) {
  Assertions.push_back(
      (file + ":" + std::to_string(line) + " " + function + ": " + condition + " " + message)
          .ToStdString());
}

// One toolkit for the whole test program, on a desktop of its own.
class Toolkit_Environment : public testing::Environment {
 public:
  // The desktop starts and DISPLAY is set before wxEntryStart, so the toolkit connects to the test
  // desktop. The arguments are static so they outlive SetUp.
  void SetUp() override {
    desktop = std::make_unique<testing_support::Desktop>(true);
    setenv("DISPLAY", desktop->Display().c_str(), 1);
    static char name[] = "windows_frames_test";
    static char* arguments[] = {name, nullptr};
    int count = 1;
    wxApp::SetInstance(new wxApp);
    ASSERT_TRUE(wxEntryStart(count, arguments));
    wxSetAssertHandler(Record_Assertion);
    wxInitAllImageHandlers();
    loop = std::make_unique<wxGUIEventLoop>();
    wxEventLoopBase::SetActive(loop.get());
  }

  // Tears down in reverse order, stopping the desktop only after the toolkit has let go of it.
  void TearDown() override {
    wxEventLoopBase::SetActive(nullptr);
    loop.reset();
    wxEntryCleanup();
    desktop.reset();
  }

  std::unique_ptr<testing_support::Desktop> desktop;
  std::unique_ptr<wxGUIEventLoop> loop;
};

// Registering the environment at static initialization means gtest owns it and runs SetUp before
// any test.
Toolkit_Environment* Environment =
    static_cast<Toolkit_Environment*>(testing::AddGlobalTestEnvironment(new Toolkit_Environment));

}  // namespace

const testing_support::Desktop& Test_Desktop() { return *Environment->desktop; }

// The condition never holds, so this always runs the full time.
void Pump(std::chrono::milliseconds time) {
  Pump_Until([] { return false; }, time);
}

// The condition is checked after each round of events, so it is checked at least once even with a
// zero timeout. Returns false once the time has passed.
bool Pump_Until(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    while (Environment->loop->Pending()) Environment->loop->Dispatch();
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();  // the toolkit finishes showing frames when idle
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

std::vector<std::string> Take_Assertions() { return std::exchange(Assertions, {}); }

// Retries until a window with the title is mapped or the default 5 s ends, giving the first match
// or an empty string.
std::string Window_Of(const std::string& title) {
  std::vector<std::string> found;
  Pump_Until([&] {
    found = testing_support::Find_Windows(Test_Desktop(), title);
    return !found.empty();
  });
  return found.empty() ? std::string() : found.front();
}

wxPoint Outer_Position(const std::string& window) {
  const auto [x, y] = testing_support::Outer_Position(Test_Desktop(), window);
  return wxPoint(x, y);
}

int Opacity(const std::string& window) {
  const std::string value =
      testing_support::Window_Property(Test_Desktop(), window, "_NET_WM_WINDOW_OPACITY");
  if (value.empty()) return 255;
  // Scales 0 to 0xFFFFFFFF onto 0 to 255, rounding to the nearest value: 0x80000000 gives 128, and
  // 0xFFFFFFFF gives 255.
  return static_cast<int>((std::stoull(value) * 255 + 0x7FFFFFFF) / 0xFFFFFFFFull);
}

}  // namespace windows_test
