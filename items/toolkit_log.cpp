/*
 * Routes the toolkit's assertion reports and log messages to standard error instead of its own
 * handlers.
 */
#include "items/toolkit_log.h"

#include <wx/debug.h>
#include <wx/log.h>

#include <cstdio>

namespace {

void Assert_To_Stderr(const wxString& file, int line, const wxString& func, const wxString& cond,
                      const wxString& msg) {
  std::fprintf(stderr, "%s:%d: %s: assertion \"%s\" failed: %s\n", file.utf8_str().data(), line,
               func.utf8_str().data(), cond.utf8_str().data(), msg.utf8_str().data());
}

}  // namespace

void Route_Toolkit_Messages_To_Stderr() {
  wxSetAssertHandler(Assert_To_Stderr);
  // SetActiveTarget returns the previous log target, which is deleted here, and the new stderr
  // target stays installed.
  delete wxLog::SetActiveTarget(new wxLogStderr(stderr));
}
