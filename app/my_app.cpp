#include "app/my_app.h"

#include "items/item_tables.h"
#include "platform/program_end.h"
#include "platform/screen_monitors.h"
#include "tray/trayframe.h"
#include "windows/window_creation.h"
#include "windows/window_skin_updates.h"

namespace {

class Close_Tray_Frame final : public platform::Program_End {
 public:
  void End() override { App_Instance().Frame->Close(true); }
};

}  // namespace

MyApp& App_Instance() { return *static_cast<MyApp*>(wxApp::GetInstance()); }

bool MyApp::OnInit() {
  // No window handles idle or update-UI events; sending them to every frame after
  // each pass of the event loop is most of what a quiet program spends.
  wxIdleEvent::SetMode(wxIDLE_PROCESS_SPECIFIED);
  wxUpdateUIEvent::SetMode(wxUPDATE_UI_PROCESS_SPECIFIED);
  timer = std::make_unique<MyTimer>();
  timer->Start(250, wxTIMER_CONTINUOUS);

  Install_Window_Skin_Updates();
  {
    // Each frame is centred as it is made; no event comes in meanwhile that could move
    // the monitors or the pointer, so they are read once.
    const platform::Held_Screen_Layout layout;
    for (int i = 0; i < Countdown_Count; ++i) Create_cdw_Window(i);
    for (int i = 0; i < Countup_Count; ++i) Create_ups_Window(i);
    for (int i = 0; i < Stopwatch_Count; ++i) Create_spw_Window(i);
    for (int i = 0; i < Stopwatch_down_Count; ++i) Create_sdw_Window(i);
  }

  Frame = new Trayframe(nullptr, wxID_ANY, "TrayIcon Test", wxDefaultPosition, wxDefaultSize,
                        wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX);
  Frame->Hide();
  // A signal, or a close of an item frame that cannot be refused, leaves as "Exit" does.
  static Close_Tray_Frame leave_as_exit;
  platform::Program_End_Seam().Install(&leave_as_exit);
  return true;
}
