/*
 * Collects, by inotify, the names of entries moved into one folder. The descriptor is
 * non-blocking, so each Names call drains only the events already queued, appends them to the
 * earlier names and returns all of them; a failed init leaves the list empty.
 */
#include "tests/program/file_renames.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>

namespace program_test {

Renames_Into::Renames_Into(const std::filesystem::path& folder)
    : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  if (m_fd >= 0) inotify_add_watch(m_fd, folder.c_str(), IN_MOVED_TO);
}

Renames_Into::~Renames_Into() {
  if (m_fd >= 0) close(m_fd);
}

std::vector<std::string> Renames_Into::Names() {
  alignas(inotify_event) char buffer[4096];
  // Ends when read finds no queued event, instead of waiting for one.
  for (ssize_t size; m_fd >= 0 && (size = read(m_fd, buffer, sizeof buffer)) > 0;) {
    for (ssize_t at = 0; at < size;) {
      inotify_event event;
      std::memcpy(&event, buffer + at, sizeof event);
      if (event.len > 0) m_names.emplace_back(buffer + at + sizeof event);
      at += static_cast<ssize_t>(sizeof event + event.len);
    }
  }
  return m_names;
}

}  // namespace program_test
