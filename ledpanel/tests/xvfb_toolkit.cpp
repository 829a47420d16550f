#include "ledpanel/tests/xvfb_toolkit.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdlib>
#include <stdexcept>

#include "tests/support/xvfb_server.h"

namespace ledpanel_testing {

XvfbToolkit::XvfbToolkit() = default;

bool XvfbToolkit::Start() {
  try {
    m_server = std::make_unique<testing_support::Xvfb_Server>();
  } catch (const std::runtime_error& error) {
    m_problem = error.what();
    return false;
  }
  setenv("DISPLAY", m_server->Display().c_str(), 1);
  setenv("NO_AT_BRIDGE", "1", 1);  // no accessibility bus on a bare server
  static char name[] = "ledpanel";
  static char* argv[] = {name, nullptr};
  int argc = 1;
  wxApp::SetInstance(new wxApp());  // the toolkit owns it and deletes it at cleanup
  if (!wxEntryStart(argc, argv)) {
    m_problem = "the toolkit cannot start on the Xvfb display";
    return false;
  }
  m_toolkitStarted = true;
  // No message box from the toolkit's log on a display nobody watches.
  delete wxLog::SetActiveTarget(new wxLogStderr());
  return true;
}

XvfbToolkit::~XvfbToolkit() {
  if (m_toolkitStarted) wxEntryCleanup();
}

}  // namespace ledpanel_testing
