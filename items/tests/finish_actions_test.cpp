/*
 * Tests Do_Finish_Action, which runs the step an item takes when it finishes. Depending on the
 * code, it plays a sound, opens the item's address, shows a stay-on-top message, or saves items
 * and then reboots or powers off. Recorder seams log each side effect as a text line instead of
 * performing it. The fixture runs every test in a fresh folder with a countdown subfolder and
 * empties the item tables before and after, so saved files and items never leak between tests.
 */
#include "items/finish_actions.h"

#include <gtest/gtest.h>
#include <wx/toplevel.h>  // the toolkit's own style bits, to check ours against

#include <filesystem>

#include "items/item_tables.h"
#include "tests/support/recorders.h"
#include "tests/support/temp_folder.h"

namespace {

using recorders::Log;

class Finish_Actions : public testing::Test {
 protected:
  // folder is declared before here, so it already exists when the working directory switches into
  // it; saves such as countdown/0.cdw then land inside the temporary folder.
  Finish_Actions() : here(folder.Path()) {
    std::filesystem::create_directory(folder.Path() / "countdown");
    Make_Item_Tables();
  }
  ~Finish_Actions() override { Make_Item_Tables(); }

  testing_support::Temp_Folder folder;
  testing_support::Working_Directory here;
  recorders::All seams;
};

TEST_F(Finish_Actions, each_code_does_its_own_part_and_unknown_codes_nothing) {
  // Codes 0, 8 and -1 have no effect, and codes 2 to 5 behave alike here: each opens the address
  // and then shows the alert.
  const std::pair<int, Log> cases[] = {
      {0, {}},
      {8, {}},
      {-1, {}},
      {1, {"play Beep.wav", "alert Tea"}},
      {2, {"open https://example.invalid/x", "alert Tea"}},
      {3, {"open https://example.invalid/x", "alert Tea"}},
      {4, {"open https://example.invalid/x", "alert Tea"}},
      {5, {"open https://example.invalid/x", "alert Tea"}},
  };
  for (const auto& [action, expected] : cases) {
    seams.log.clear();
    // The return value is 0 for every code, known or not.
    EXPECT_EQ(Do_Finish_Action(action, "https://example.invalid/x", "Tea", "Pour it"), 0);
    EXPECT_EQ(seams.log, expected) << "action " << action;
  }
}

// The style bits are compared with the toolkit's own constants: caption, menu and boxes, but no
// resize border. An empty text still opens the message.
TEST_F(Finish_Actions, the_message_stays_on_top_without_a_resize_border_also_when_empty) {
  Do_Finish_Action(FINISH_MESSAGE, "", "Tea", "");
  ASSERT_EQ(seams.alerts.opened.size(), 1u);
  const Alert_Request& message = seams.alerts.opened[0];
  EXPECT_EQ(message.kind, Alert_Kind::Simple_Message);
  EXPECT_EQ(message.title, "Tea");
  EXPECT_EQ(message.text, "");
  EXPECT_EQ(message.style,
            static_cast<long>(wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxMAXIMIZE_BOX |
                              wxCLOSE_BOX | wxCLIP_CHILDREN | wxSTAY_ON_TOP));
}

TEST_F(Finish_Actions, reboot_and_power_off_save_and_sync_countdowns_and_notifications_first) {
  Countdowns[0] = std::make_unique<Countdown_type>();
  Countdowns[0]->names = "Launch";
  Countdown_Count = 1;
  Notifications[0] = std::make_unique<Notification_type>();
  Notification_Count = 1;
  // Only countdowns and notifications are written before going down.
  Countups[0] = std::make_unique<Countup_type>();  // not saved before going down
  Countup_Count = 1;

  const std::pair<int, const char*> cases[] = {{FINISH_REBOOT, "reboot forced"},
                                               {FINISH_POWER_OFF, "power off forced"}};
  for (const auto& [action, power] : cases) {
    seams.log.clear();
    Do_Finish_Action(action, "https://example.invalid", "Launch", "");
    // Both files are written before the sync, and the power step comes last.
    EXPECT_EQ(seams.log,
              (Log{"write countdown/0.cdw", "write countdown/0.nof", "sync countdown", power}));
  }
  EXPECT_TRUE(
      testing_support::Read_File(folder.Path() / "countdown/0.cdw").starts_with("Launch\r\n"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "countdown/0.ups"));
}

// When the power seam refuses, the files are still written and synced, but no power entry is
// logged; Enable_Shutdown_Privilege reports that permission as 0 or 1.
TEST_F(Finish_Actions, without_permission_only_the_saving_happens) {
  seams.power.permitted = false;
  Countdowns[0] = std::make_unique<Countdown_type>();
  Countdown_Count = 1;
  Do_Finish_Action(FINISH_POWER_OFF, "", "Launch", "");
  EXPECT_EQ(seams.log, (Log{"write countdown/0.cdw", "sync countdown"}));
  EXPECT_EQ(Enable_Shutdown_Privilege(), 0);
  seams.power.permitted = true;
  EXPECT_EQ(Enable_Shutdown_Privilege(), 1);
}

}  // namespace
