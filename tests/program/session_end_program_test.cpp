// The session's end (a logout, a shutdown, the X server going away) saves as "Exit"
// does, and a Wayland session still gets the program's frames on X.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

#include "tests/program/item_file_text.h"
#include "tests/program/program_harness.h"
#include "tests/program/tray_menu.h"

namespace {

namespace fs = std::filesystem;
using namespace program_test;

constexpr int PLAIN_STYLE = 1, PICTURE_STYLE = 3;
constexpr int NO_FRAME_STYLE = 9999;  // no style file: only its alerts show
constexpr int SINGLE_FINISH_X = 112;  // "Finish" of an alert without "Snooze"

struct Session_End {
  const char* name;
  int signal;  ///< 0: the X server is killed instead
};

void PrintTo(const Session_End& end, std::ostream* out) { *out << end.name; }

class Session_End_Program : public testing::TestWithParam<Session_End> {
 protected:
  Session_End_Program() { folder.Clear_Items(); }

  void Start() { tockward = Start_Tockward(desktop, folder); }

  /// The saved countdown of that name: the save numbers the files in the loader's order.
  Countdown_type Saved(const std::string& name) const {
    for (const char* file : {"countdown/0.cdw", "countdown/1.cdw"}) {
      const auto saved = Read_Item_File(folder.Read(file), Countdown_Layout);
      if (saved.names == name) return saved;
    }
    ADD_FAILURE() << name << " was not saved";
    return {};
  }

  Desktop desktop;  // each its own: one case ends its X server
  Program_Folder_Copy folder;
  std::unique_ptr<Running_Program> tockward;
};

// A daily countdown acknowledged after its finish moves on a day; a picture frame
// moved by the window manager is saved only at the end. Neither would outlive an
// ending that does not save.
TEST_P(Session_End_Program, saves_the_acknowledged_repeat_and_the_moved_frame_then_ends_with_0) {
  Countdown_type daily;
  daily.names = "Daily";
  daily.window_h = 255, daily.window_type = NO_FRAME_STYLE;
  Target_At(daily, std::time(nullptr) - 10);
  daily.repeat_d = 1;
  folder.Write("countdown/0.cdw", Item_File(daily, Countdown_Layout));
  folder.Write(
      "countdown/1.cdw",
      Item_File(Countdown_In_Three_Hours("Brass", PICTURE_STYLE, 200, 300), Countdown_Layout));
  Start();

  const std::string alert = Wait_For_Window(desktop, "Countdown Finished : Daily");
  ASSERT_FALSE(alert.empty()) << tockward->Stderr();
  desktop.Run({"xdotool", "windowactivate", "--sync", alert});
  Click_Afresh(desktop, alert, SINGLE_FINISH_X + 20, 55 + 12);
  ASSERT_FALSE(Wait_For_Window(desktop, "Repeat : Daily").empty()) << "acknowledged";

  const std::string frame = Wait_For_Window(desktop, "Brass");
  ASSERT_FALSE(frame.empty()) << tockward->Stderr();
  const auto at = [&](int x, int y) {
    return Wait_Until([&] {
      const Geometry now = Window_Geometry(desktop, frame);
      return now.x == x && now.y == y;
    });
  };
  ASSERT_TRUE(at(200, 300));
  desktop.Run({"xdotool", "windowmove", frame, "420", "260"});
  ASSERT_TRUE(at(420, 260));

  if (GetParam().signal)
    tockward->Signal(GetParam().signal);
  else
    desktop.Kill_X_Server();
  int status = -1;
  ASSERT_TRUE(tockward->Wait_For_Exit(10s, &status)) << "the program ends";
  EXPECT_EQ(status, 0) << tockward->Stderr();

  Countdown_type next_day = daily;
  ++next_day.d;
  EXPECT_EQ(Target_Time(Saved("Daily")), Target_Time(next_day));
  const Countdown_type moved = Saved("Brass");
  EXPECT_EQ(moved.window_x, 420);
  EXPECT_EQ(moved.window_y, 260);
}

INSTANTIATE_TEST_SUITE_P(Endings, Session_End_Program,
                         testing::Values(Session_End{"sigterm", SIGTERM},
                                         Session_End{"sighup", SIGHUP},
                                         Session_End{"x_server_killed", 0}),
                         [](const auto& test) { return std::string(test.param.name); });

/// A socket where a Wayland compositor would listen, that never answers: a toolkit
/// that tries Wayland hangs on it.
class Silent_Wayland_Socket {
 public:
  Silent_Wayland_Socket() {
    m_fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = (m_folder.Path() / "wayland-silent").string();
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(m_fd, 16) != 0) {
      close(m_fd);
      m_fd = -1;
    }
  }
  ~Silent_Wayland_Socket() {
    if (m_fd >= 0) close(m_fd);
  }
  Silent_Wayland_Socket(const Silent_Wayland_Socket&) = delete;
  Silent_Wayland_Socket& operator=(const Silent_Wayland_Socket&) = delete;

  bool Listening() const { return m_fd >= 0; }
  std::vector<std::string> Environment() const {
    return {"XDG_RUNTIME_DIR=" + m_folder.Path().string(), "WAYLAND_DISPLAY=wayland-silent"};
  }

 private:
  Temp_Folder m_folder{"tockward-wayland"};
  int m_fd = -1;
};

TEST(wayland_session, without_a_chosen_backend_the_frames_still_map_on_x) {
  if (std::getenv("GDK_BACKEND")) GTEST_SKIP() << "GDK_BACKEND is set here, and it would win";
  const Silent_Wayland_Socket wayland;
  ASSERT_TRUE(wayland.Listening());
  const Desktop desktop;
  const Program_Folder_Copy folder;
  folder.Clear_Items();
  folder.Write("countdown/0.cdw", Item_File(Countdown_In_Three_Hours("On X", PLAIN_STYLE, 150, 150),
                                            Countdown_Layout));
  const auto tockward = Start_Tockward(desktop, folder, {.environment = wayland.Environment()});
  EXPECT_FALSE(Wait_For_Window(desktop, "On X").empty()) << tockward->Stderr();
  EXPECT_TRUE(Wait_Until([&] { return Tray_Icon_Count(desktop) == 1; })) << "the tray icon too";
}

}  // namespace
