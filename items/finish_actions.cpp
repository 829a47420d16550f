#include "items/finish_actions.h"

#include "items/alert_requests.h"
#include "items/alert_styles.h"
#include "items/beep_sound.h"
#include "items/open_url.h"
#include "items/savers.h"
#include "platform/power_control.h"

namespace {

// The default frame without its resize border, kept above the other windows.
constexpr long FINISH_MESSAGE_STYLE =
    (Alert_Style_Default_Frame & ~0x0040L /*resize border*/) | 0x8000L /*stay on top*/;

void Show_Finish_Message(const std::string& title, const std::string& text) {
  Open_Alert({.kind = Alert_Kind::Simple_Message,
              .title = title,
              .text = text,
              .style = FINISH_MESSAGE_STYLE});
}

/// The machine goes down next: what it must not lose is saved and on the disk first.
void Save_Before_Shutdown() {
  Save_Countdowns();
  Save_Notifications();
  Sync_Item_Files();
}

int Shut_Down(platform::Power_Action action, int force) {
  if (Enable_Shutdown_Privilege() == 1)
    platform::Current_Power_Backend().Shut_Down(action, force == 1);
  return 0;
}

}  // namespace

int Do_Finish_Action(int action, const std::string& url, const std::string& title,
                     const std::string& text) {
  switch (action) {
    case FINISH_MESSAGE:
      Beep_Sound.Play();
      Show_Finish_Message(title, text);
      break;
    case FINISH_OPEN_URL:
    case 3:
    case 4:
    case 5:
      Open_URL(url);
      Show_Finish_Message(title, text);
      break;
    case FINISH_REBOOT:
      Save_Before_Shutdown();
      Reboot_Computer(1);
      break;
    case FINISH_POWER_OFF:
      Save_Before_Shutdown();
      Power_Off_Computer(1);
      break;
    default: break;
  }
  return 0;
}

int Enable_Shutdown_Privilege() {
  return platform::Current_Power_Backend().May_Shut_Down() ? 1 : 0;
}

int Reboot_Computer(int force) { return Shut_Down(platform::Power_Action::Reboot, force); }

int Power_Off_Computer(int force) { return Shut_Down(platform::Power_Action::Power_Off, force); }
