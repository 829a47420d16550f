// SIGKILL at hundreds of moments while the program saves: while a picture frame is
// dragged (every drag step saves) and after "Exit" (which saves every item but the
// sticky notes). Every round starts the program on the same folder, so each start is
// also the restart after the kill before it.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <thread>
#include <type_traits>

#include "tests/program/item_file_text.h"
#include "tests/program/program_harness.h"
#include "tests/program/saved_item_files.h"
#include "tests/program/shown_windows.h"
#include "tests/program/tray_menu.h"

namespace {

namespace fs = std::filesystem;
using namespace program_test;
using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;

constexpr int PLAIN_STYLE = 1, LED_STYLE = 2, PICTURE_STYLE = 3;
constexpr int WANTED_KILLS = 500;
constexpr int MOST_ROUNDS = 650;

const std::string DRAGGED_TITLE = "Dragged picture countdown";
// One shown frame per shown item: the hidden countdown, the notifications and the
// sticky note have none.
const std::vector<std::string> FRAME_TITLES{DRAGGED_TITLE, "LED countdown", "Plain count-up",
                                            "Picture stopwatch", "Plain timer"};
// Files a drag step saves: the three countdowns, the count-up, the stopwatch, the timer.
constexpr int DRAG_PASS = 6;
// "Exit" saves the two notifications too.
constexpr int EXIT_PASS = 8;
// The drag: steps of 12 pixels every 10 ms.
constexpr int DRAG_STEPS = 10;
constexpr auto DRAG_TIME = DRAG_STEPS * 10ms;

/// The saves of a drag step or of "Exit" as inotify reports them: temporary files
/// made, and files renamed into place. Both begin with the countdowns; the picture
/// stopwatch and timer save on their own while they are placed at start-up.
class Save_Watch {
 public:
  explicit Save_Watch(const fs::path& folder) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (m_fd < 0 || inotify_add_watch(m_fd, folder.c_str(), IN_CREATE | IN_MOVED_TO) < 0)
      throw std::runtime_error("inotify failed");
  }
  ~Save_Watch() { close(m_fd); }
  Save_Watch(const Save_Watch&) = delete;
  Save_Watch& operator=(const Save_Watch&) = delete;

  /// Forgets what came so far, and waits for the next countdown's save.
  void Restart() {
    Take();
    m_started = m_finished = 0;
    m_begun = false;
  }
  /// Waits until the condition holds on what came; false when the deadline passed first.
  bool Wait_Until(const std::function<bool(const Save_Watch&)>& done, Clock::time_point deadline) {
    for (;;) {
      Take();
      if (done(*this)) return true;
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left <= 0ms) return false;
      pollfd ready{m_fd, POLLIN, 0};
      poll(&ready, 1, static_cast<int>(left.count()) + 1);
    }
  }
  /// Reads what came.
  void Take() {
    alignas(inotify_event) char buffer[16384];
    for (ssize_t got; (got = read(m_fd, buffer, sizeof buffer)) > 0;)
      for (ssize_t at = 0; at < got;) {
        inotify_event event;
        std::memcpy(&event, buffer + at, sizeof event);
        const std::string name(event.len > 0 ? buffer + at + sizeof event : "");
        at += static_cast<ssize_t>(sizeof event + event.len);
        if (!m_begun && (event.mask & IN_CREATE) && name.find(".cdw.") != std::string::npos) {
          m_begun = true;
          m_first_start = Clock::now();
        }
        if (!m_begun) continue;
        if (event.mask & IN_CREATE) ++m_started;
        if (event.mask & IN_MOVED_TO) ++m_finished;
      }
  }
  int Started() const { return m_started; }
  int Finished() const { return m_finished; }
  /// When the first save since the restart was seen.
  Clock::time_point First_Start() const { return m_first_start; }

 private:
  int m_fd;
  bool m_begun = false;
  int m_started = 0, m_finished = 0;
  Clock::time_point m_first_start;
};

enum class Action { Drag, Exit };

/// When the kill comes.
enum class Moment {
  Spread,       ///< anywhere in a drag, or from the tray menu's opening to a little past the saves
  In_A_Save,    ///< up to 200 microseconds after the n-th file's save began
  After_Saves,  ///< up to 5 ms after "Exit" saved everything, up to 20 ms after the mouse went
                ///< up and a drag step saved
  COUNT
};

/// Where the kill landed, told from the saves seen and the files left.
enum Landing {
  BEFORE_ANY_SAVE,
  INSIDE_A_FILE,
  BETWEEN_FILES,
  AFTER_WHOLE_PASSES,
  ENDED_ITSELF,
  LANDINGS
};
constexpr std::array<const char*, LANDINGS> Landing_Names{"before any save", "inside a file's save",
                                                          "between two files", "after whole passes",
                                                          "(ended by itself, no kill)"};

int Line_Number(const std::string& bytes, int line) {
  size_t at = 0;
  for (int i = 1; i < line; ++i) at = bytes.find("\r\n", at) + 2;
  return std::stoi(bytes.substr(at));
}

std::string First_Line(const std::string& bytes) { return bytes.substr(0, bytes.find("\r\n")); }

std::string Extension(const std::string& file) {
  return fs::path(file).extension().string().substr(1);
}

/// Sleeps to a millisecond before the moment, then spins, so short delays land where they should.
void Wait_For(Clock::time_point moment) {
  if (moment - Clock::now() > 1ms) std::this_thread::sleep_until(moment - 1ms);
  while (Clock::now() < moment) {
  }
}

class Save_Kill_Program : public testing::Test {
 protected:
  void SetUp() override { Write_Items(); }

  /// Items of every kind in every skin. Several of a kind, so that the folder's
  /// listing (hash order on most file systems) seldom matches the indexes; long
  /// comments make their writes take several system calls.
  void Write_Items() {
    folder.Clear_Items();
    Countdown_type led = Countdown_In_Three_Hours("LED countdown", LED_STYLE, 760, 120);
    led.comment = std::string(20000, 'c');
    Countdown_type hidden = Countdown_In_Three_Hours("Hidden countdown", PLAIN_STYLE, 100, 100);
    hidden.window_l = LAYER_HIDDEN;
    Countup_type countup = Framed<Countup_type>("Plain count-up", PLAIN_STYLE, 800, 420);
    countup.y = 2026, countup.m = 0, countup.d = 1;
    Stopwatch_down_type timer = Framed<Stopwatch_down_type>("Plain timer", PLAIN_STYLE, 800, 650);
    timer.miliseconds_start = 600;
    timer.comment = std::string(20000, 't');
    Notification_type call, meeting;
    call.name = "Call notification", meeting.name = "Meeting notification";
    Three_Hours_Ahead(call), Three_Hours_Ahead(meeting);
    meeting.comment = std::string(20000, 'm');
    StickyNote_type note;
    note.name = "Sticky note", note.comment = "never written";

    folder.Write("countdown/0.cdw",
                 Item_File(Countdown_In_Three_Hours(DRAGGED_TITLE, PICTURE_STYLE, 200, 320),
                           Countdown_Layout));
    folder.Write("countdown/1.cdw", Item_File(led, Countdown_Layout));
    folder.Write("countdown/2.cdw", Item_File(hidden, Countdown_Layout));
    folder.Write("countdown/0.ups", Item_File(countup, Countup_Layout));
    folder.Write("countdown/0.spw",
                 Item_File(Framed<Stopwatch_type>("Picture stopwatch", PICTURE_STYLE, 200, 700),
                           Stopwatch_Layout));
    folder.Write("countdown/0.sdw", Item_File(timer, Stopwatch_down_Layout));
    folder.Write("countdown/0.nof", Item_File(call, Notification_Layout));
    folder.Write("countdown/1.nof", Item_File(meeting, Notification_Layout));
    folder.Write("countdown/0.sti", Item_File(note, StickyNote_Layout));
  }

  fs::path Items() const { return folder.Path() / "countdown"; }

  /// The items by name, each with the bytes of the file it is in. A save writes item
  /// i to i.<ext>, and an item's index is its place in the folder's listing, so an
  /// item may be in another file after each save.
  std::map<std::string, std::string> Saved_Items() const {
    std::map<std::string, std::string> items;
    for (const auto& [file, bytes] : Item_Files(Items())) items[First_Line(bytes)] = bytes;
    return items;
  }

  void Start() { tockward = Start_Tockward(desktop, folder); }

  /// The restart check: every shown item's frame is shown once, the dragged one
  /// where its file says.
  bool Frames_Shown(const std::string& dragged_file) {
    const Geometry place{Line_Number(dragged_file, 2), Line_Number(dragged_file, 3)};
    return Wait_Until(
        [&] {
          std::map<std::string, int> shown;
          bool in_place = false;
          for (const Shown_Window& window : Shown_Windows(desktop)) {
            if (window.pid != tockward->Pid()) continue;
            ++shown[window.title];
            if (window.title == DRAGGED_TITLE)
              in_place = window.at.x == place.x && window.at.y == place.y;
          }
          for (const std::string& title : FRAME_TITLES)
            if (shown[title] != 1) return false;
          return in_place;
        },
        60s, 5ms);
  }

  /// The program's shown windows with their places, and where the pointer is.
  std::string Shown_Places() {
    std::string places;
    for (const Shown_Window& window : Shown_Windows(desktop))
      if (window.pid == tockward->Pid())
        places += "\"" + window.title + "\" at " + std::to_string(window.at.x) + "," +
                  std::to_string(window.at.y) + " " + std::to_string(window.at.width) + "x" +
                  std::to_string(window.at.height) + "; ";
    return places + "pointer " + desktop.Run({"xdotool", "getmouselocation"});
  }

  /// Presses the mouse on the dragged frame, moves it in steps towards the middle of
  /// its track, and lets go.
  static std::vector<std::string> Drag_Command(const std::string& dragged_file) {
    const int x = Line_Number(dragged_file, 2) + 144, y = Line_Number(dragged_file, 3) + 20;
    const int step_x = x < 450 ? 12 : -12, step_y = y < 350 ? 3 : -3;
    std::vector<std::string> command{"xdotool",         "mousemove", "--sync", std::to_string(x),
                                     std::to_string(y), "mousedown", "1"};
    for (int step = 1; step <= DRAG_STEPS; ++step)
      command.insert(command.end(),
                     {"sleep", "0.01", "mousemove", std::to_string(x + step * step_x),
                      std::to_string(y + step * step_y)});
    command.insert(command.end(), {"mouseup", "1"});
    return command;
  }

  template <class Number>
  Number Uniform(Number least, Number most) {
    if constexpr (std::is_integral_v<Number>)
      return std::uniform_int_distribution<Number>(least, most)(random);
    else
      return Number(
          std::uniform_int_distribution<typename Number::rep>(least.count(), most.count())(random));
  }

  /// Waits for the round's moment; the action runs on its own thread meanwhile.
  void Wait_For_Moment(Action action, Moment moment, Save_Watch& watch, Clock::time_point start,
                       std::thread& actor, Clock::time_point& menu_opened) {
    const int pass = action == Action::Drag ? DRAG_PASS : EXIT_PASS;
    switch (moment) {
      case Moment::Spread:
        if (action == Action::Drag) {
          Wait_For(start + Uniform<microseconds>(0us, DRAG_TIME + 60ms));
        } else {
          // From the menu's opening to a little past the saves, which "Exit" makes once;
          // not before the walk through the menu has seen it open, so that it ends.
          Wait_Until([&] { return Open_Menus(desktop, tockward->Pid()) > 0; }, 5s, 2ms);
          menu_opened = Clock::now();
          Wait_For(menu_opened +
                   Uniform<microseconds>(20ms,
                                         std::max<microseconds>(20ms, m_exit_saves_after * 5 / 4)));
        }
        break;
      case Moment::In_A_Save: {
        const int file = Uniform(0, (action == Action::Drag ? 3 : 1) * pass - 1);
        watch.Wait_Until([&](const Save_Watch& seen) { return seen.Started() > file; },
                         Clock::now() + 60s);
        Wait_For(Clock::now() + Uniform<microseconds>(0us, 200us));
        break;
      }
      case Moment::After_Saves:
        // A busy program may take the drag's steps well after the mouse went up.
        if (action == Action::Drag) actor.join();
        watch.Wait_Until([&](const Save_Watch& seen) { return seen.Finished() >= pass; },
                         Clock::now() + 60s);
        // The program ends soon after "Exit" saved: a few milliseconds catch it on the way.
        Wait_For(Clock::now() + Uniform<microseconds>(0us, action == Action::Drag ? 20ms : 5ms));
        break;
      case Moment::COUNT: break;
    }
  }

  /// Every item is in one whole file, as it was or changed only where the round may
  /// change it; counts the faults.
  void Check_Items(const std::map<std::string, std::string>& before, int round) {
    const std::map<std::string, std::string> after = Item_Files(Items());
    EXPECT_EQ(after.size(), before.size()) << "round " << round;
    for (const auto& [file, bytes] : after) {
      const std::string fault = Fault_In_Item_File(Extension(file), bytes);
      broken_files += !fault.empty();
      EXPECT_EQ(fault, "") << file << " after round " << round;
    }
    std::map<std::string, std::vector<std::string>> holders;
    for (const auto& [file, bytes] : after) holders[First_Line(bytes)].push_back(file);
    for (const auto& [item, old_bytes] : before) {
      const std::vector<std::string>& files = holders[item];
      lost_items += files.empty();
      if (files.size() != 1) {
        ADD_FAILURE() << "\"" << item << "\" is in " << files.size() << " files after round "
                      << round;
        continue;
      }
      // A save changes no line but a shown item's position (lines 2 and 3). Only the
      // dragged frame moves, but picture stopwatches and timers save on every move,
      // also of their frames while they are built, before the frames are in place.
      const bool shown = Extension(files.front()) != "nof" && Extension(files.front()) != "sti";
      for (const int line : Differing_Lines(old_bytes, after.at(files.front()))) {
        EXPECT_TRUE(shown && (line == 2 || line == 3))
            << "\"" << item << "\" line " << line << " changed in round " << round;
        if (item != DRAGGED_TITLE && line == 2) ++moved_while_built;
      }
    }
  }

  Desktop desktop;
  Program_Folder_Copy folder;
  std::unique_ptr<Running_Program> tockward;
  std::mt19937 random{20261215};
  /// How long after the tray menu opened the saves of "Exit" came, as last seen.
  microseconds m_exit_saves_after = 150ms;
  int broken_files = 0, lost_items = 0, moved_while_built = 0;
};

TEST_F(Save_Kill_Program, every_item_stays_in_one_whole_file_old_or_new_whenever_a_save_is_killed) {
  const auto began = Clock::now();
  Save_Watch watch(Items());
  std::array<std::array<int, LANDINGS>, 2> landings{};
  int kills = 0, rounds = 0;

  for (; kills < WANTED_KILLS && rounds < MOST_ROUNDS; ++rounds) {
    const Action action = rounds % 2 == 0 ? Action::Drag : Action::Exit;
    const auto moment = static_cast<Moment>((rounds / 2) % static_cast<int>(Moment::COUNT));
    const std::map<std::string, std::string> before = Saved_Items();
    const size_t leftovers_before = Other_Files(Items()).size();

    Start();
    ASSERT_TRUE(Frames_Shown(before.at(DRAGGED_TITLE)))
        << "round " << rounds << " shows " << Shown_Places() << "\n"
        << tockward->Stderr();
    watch.Restart();
    const auto start = Clock::now();
    std::thread actor;
    std::string tray_menu_fault;  // what kept the walk through the tray menu from "Exit"
    if (action == Action::Drag)
      actor = std::thread(
          [this, command = Drag_Command(before.at(DRAGGED_TITLE))] { desktop.Run(command); });
    else
      actor = std::thread([this, &tray_menu_fault, pid = tockward->Pid()] {
        tray_menu_fault = Pick_From_Tray_Menu(desktop, pid, EXIT);
      });
    Clock::time_point menu_opened{};
    Wait_For_Moment(action, moment, watch, start, actor, menu_opened);
    watch.Take();
    // What stood on the screen when a save that should have come had not.
    const std::string unsaved_screen =
        moment != Moment::Spread && watch.Started() == 0 ? Shown_Places() : "";
    tockward->Signal(SIGKILL);
    int status = -1;
    ASSERT_TRUE(tockward->Wait_For_Exit(5s, &status));
    if (actor.joinable()) actor.join();
    watch.Take();
    if (menu_opened != Clock::time_point{} && watch.Started() > 0)
      m_exit_saves_after =
          std::chrono::duration_cast<microseconds>(watch.First_Start() - menu_opened);
    if (moment != Moment::Spread) {
      EXPECT_GT(watch.Started(), 0) << "round " << rounds << ": no save came; shown were "
                                    << unsaved_screen << " " << tray_menu_fault;
    }

    const bool killed = status == 128 + SIGKILL;
    kills += killed;
    const int pass = action == Action::Drag ? DRAG_PASS : EXIT_PASS;
    Landing landing = AFTER_WHOLE_PASSES;
    if (!killed)
      landing = ENDED_ITSELF;
    else if (watch.Started() == 0)
      landing = BEFORE_ANY_SAVE;
    else if (Other_Files(Items()).size() > leftovers_before)
      landing = INSIDE_A_FILE;
    else if (watch.Finished() % pass != 0)
      landing = BETWEEN_FILES;
    ++landings[static_cast<size_t>(action)][landing];

    EXPECT_EQ(tockward->Stderr().find("Can't save"), std::string::npos) << tockward->Stderr();
    Check_Items(before, rounds);
    if (Saved_Items().size() != before.size())
      Write_Items();  // so that the next rounds start whole
  }

  // The restart after the last kill, and a clean exit from it.
  Start();
  EXPECT_TRUE(Frames_Shown(Saved_Items().at(DRAGGED_TITLE))) << tockward->Stderr();
  EXPECT_EQ(Exit_Through_Tray(desktop, *tockward), 0);
  for (const auto& [file, bytes] : Item_Files(Items()))
    EXPECT_EQ(Fault_In_Item_File(Extension(file), bytes), "") << file;

  std::printf(
      "%d kills in %d rounds, %.0f s; %d files broken, %d items lost, %d undragged items moved; "
      "%zu temporary files left\n",
      kills, rounds, std::chrono::duration<double>(Clock::now() - began).count(), broken_files,
      lost_items, moved_while_built, Other_Files(Items()).size());
  for (const Action action : {Action::Drag, Action::Exit}) {
    std::printf("%s:", action == Action::Drag ? "drags" : "exits");
    for (size_t landing = 0; landing < LANDINGS; ++landing)
      std::printf(" %s %d;", Landing_Names[landing],
                  landings[static_cast<size_t>(action)][landing]);
    std::printf("\n");
  }
  EXPECT_GE(kills, WANTED_KILLS);
  EXPECT_EQ(broken_files, 0);
  EXPECT_EQ(lost_items, 0);
}

}  // namespace
