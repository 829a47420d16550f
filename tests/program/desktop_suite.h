#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "tests/program/program_harness.h"

namespace program_test {

struct Desktop_Options {
  bool compositor = false;     ///< window opacity takes effect
  bool adopt_orphans = false;  ///< programs started detached can still be waited for
  Window_Manager window_manager = Window_Manager::Openbox;
};

/// A suite's fixture base: one desktop for all the tests of the suite. A suite that needs
/// options declares its own SetUpTestSuite calling Start_Desktop.
template <class Test_Base>
class Desktop_Suite_Of : public Test_Base {
 protected:
  static void SetUpTestSuite() { Start_Desktop({}); }
  static void TearDownTestSuite() { desktop.reset(); }

  static void Start_Desktop(const Desktop_Options& options) {
    if (options.adopt_orphans) Adopt_Orphans();
    desktop = std::make_unique<Desktop>(options.compositor, options.window_manager);
  }

  inline static std::unique_ptr<Desktop> desktop;
};

using Desktop_Suite = Desktop_Suite_Of<::testing::Test>;

/// A suite on one desktop whose tests each run Tockward from their own copy of the
/// program folder, its items cleared so that each test writes the ones it needs.
template <class Test_Base>
class Tockward_Suite_Of : public Desktop_Suite_Of<Test_Base> {
 protected:
  Tockward_Suite_Of() { folder.Clear_Items(); }

  void Start_Tockward(Run_Options options = {}) {
    tockward = program_test::Start_Tockward(*this->desktop, folder, std::move(options));
  }

  Program_Folder_Copy folder;
  std::unique_ptr<Running_Program> tockward;
};

using Tockward_Suite = Tockward_Suite_Of<::testing::Test>;

}  // namespace program_test
