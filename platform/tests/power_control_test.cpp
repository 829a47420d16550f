/*
 * Checks that the power backend seam falls back to a backend that refuses to shut down, and checks
 * the systemctl arguments built for each action.
 */
#include "platform/power_control.h"

#include <gtest/gtest.h>

namespace {

using platform::Power_Action;

TEST(Power_Control, the_default_backend_refuses_and_is_not_the_real_one) {
  // Clearing the seam makes the default current, whatever an earlier test installed.
  platform::Power_Backend_Seam().Install(nullptr);
  EXPECT_FALSE(platform::Current_Power_Backend().May_Shut_Down());
  EXPECT_NE(&platform::Current_Power_Backend(), &platform::Logind_Power_Backend());
}

TEST(Power_Control, a_forced_action_ignores_inhibitors_as_the_program_ends_them_all) {
  using Arguments = std::vector<std::string>;
  EXPECT_EQ(platform::Systemctl_Arguments(Power_Action::Reboot, true),
            (Arguments{"reboot", "--no-ask-password", "--ignore-inhibitors"}));
  EXPECT_EQ(platform::Systemctl_Arguments(Power_Action::Power_Off, false),
            (Arguments{"poweroff", "--no-ask-password"}));
}

}  // namespace
