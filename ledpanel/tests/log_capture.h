/*
 * Catches what the toolkit logs for as long as the capture exists, keeping each message's level
 * and text as UTF-8.
 */
#pragma once

#include <wx/log.h>

#include <string>
#include <vector>

namespace ledpanel_testing {

/// Collects what goes to the toolkit's log while it lives.
class LogCapture : public wxLog {
 public:
  // Becomes the active log target and restores the previous one when destroyed.
  LogCapture() : m_previous(wxLog::SetActiveTarget(this)) {}
  ~LogCapture() override { wxLog::SetActiveTarget(m_previous); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  struct Entry {
    wxLogLevel level;
    std::string text;
  };
  const std::vector<Entry>& Entries() const { return m_entries; }

 protected:
  void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override {
    m_entries.push_back({level, message.utf8_string()});
  }

 private:
  wxLog* m_previous;
  std::vector<Entry> m_entries;
};

}  // namespace ledpanel_testing
