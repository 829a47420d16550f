#include "app/my_app_session.h"

#include <X11/Xlib.h>
#include <unistd.h>
#include <wx/evtloop.h>
#include <wx/evtloopsrc.h>

#include <memory>

#include "platform/exit_signals.h"
#include "platform/program_end.h"
#include "tray/exit_saving.h"

namespace {

class Exit_Signal_Handler final : public wxEventLoopSourceHandler {
 public:
  explicit Exit_Signal_Handler(int fd) : m_fd(fd) {}
  void OnReadWaiting() override {
    if (platform::Take_Exit_Signals(m_fd)) platform::End_Program();
  }
  void OnWriteWaiting() override {}
  void OnExceptionWaiting() override {}

 private:
  int m_fd;
};

// The toolkit's own handler ends the process at once. Nothing here may speak to the
// X server again, and returning would let Xlib end the process unsaved.
int On_Display_Lost(Display*) {
  Save_And_Exit_Without_Display();
  _exit(0);  // only when a save was already under way, which then cannot finish
}

}  // namespace

void Watch_Exit_Signals(int fd) {
  if (fd < 0) return;
  // Both live until the program ends; the source is watched by every event loop.
  static Exit_Signal_Handler handler(fd);
  static std::unique_ptr<wxEventLoopSource> source(
      wxEventLoopBase::AddSourceForFD(fd, &handler, wxEVENT_SOURCE_INPUT));
}

void Save_When_Display_Lost() { XSetIOErrorHandler(&On_Display_Lost); }
