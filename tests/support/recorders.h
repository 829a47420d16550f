#pragma once

// Recording stand-ins for the seams the timing, saver and finish-action code reaches:
// frames, alerts, sound, the shell opener, power control, the file store, tick timers
// and the program's end. They note what happened into one shared log, so a test can
// check the order too.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "items/alert_requests.h"
#include "items/skin_updates.h"
#include "platform/file_store.h"
#include "platform/power_control.h"
#include "platform/program_end.h"
#include "platform/shell_opener.h"
#include "platform/sound.h"
#include "platform/tick_timer.h"

namespace recorders {

using Log = std::vector<std::string>;

/// The records only look at whether a holder is there; the frames seam does the rest.
template <class Holder>
std::shared_ptr<Holder> Stand_In_Holder() {
  static char place;
  return std::shared_ptr<Holder>(std::shared_ptr<Holder>(), reinterpret_cast<Holder*>(&place));
}

struct Digits {
  int hours, mins, seconds, tenths;
  bool operator==(const Digits&) const = default;
};

/// What each recorder below shares: the one log it notes into.
class Noting {
 public:
  explicit Noting(Log& log) : m_log(log) {}

 protected:
  void Note(std::string entry) const { m_log.push_back(std::move(entry)); }

 private:
  Log& m_log;
};

/// Keeps the times shown; notes what the clock does to a countdown's frames.
class Frames final : public Skin_Updates, private Noting {
 public:
  using Noting::Noting;
  std::vector<std::string> spw_texts, sdw_texts;
  std::vector<Digits> sdw_digits;
  int x = 0, y = 0;  ///< the position every read-back reports

  void Show_spw_Time(Stopwatch_type&, const std::string& text) override {
    spw_texts.push_back(text);
  }
  void Show_sdw_Time(Stopwatch_down_type&, const std::string& text) override {
    sdw_texts.push_back(text);
  }
  void Show_sdw_Digits(Stopwatch_down_type&, int hours, int mins, int seconds,
                       int tenths) override {
    sdw_digits.push_back({hours, mins, seconds, tenths});
  }
  void update_cdw_text(Countdown_type& item) override { Note("text " + item.names); }
  void update_window(Countdown_type& item) override { Note("window " + item.names); }
  void Hide_All_Skins(Countdown_type& item) override { Note("hide " + item.names); }
  void update_cdw_xy(Countdown_type& item) override { Place(item); }
  void update_ups_xy(Countup_type& item) override { Place(item); }
  void update_spw_xy(Stopwatch_type& item) override { Place(item); }
  void update_sdw_xy(Stopwatch_down_type& item) override { Place(item); }

 private:
  template <class Item>
  void Place(Item& item) {
    item.window_x = x;
    item.window_y = y;
  }
};

class Alerts final : public Alert_Opener, private Noting {
 public:
  using Noting::Noting;
  std::vector<Alert_Request> opened;
  void Open(const Alert_Request& request) override {
    opened.push_back(request);
    Note("alert " + request.title);
  }
};

class Sound final : public platform::Sound_Backend, private Noting {
 public:
  using Noting::Noting;
  void Play_Async(const std::string& path) override { Note("play " + path); }
};

class Opener final : public platform::Shell_Opener, private Noting {
 public:
  using Noting::Noting;
  void Open(const std::string& target) override { Note("open " + target); }
};

class Power final : public platform::Power_Backend, private Noting {
 public:
  using Noting::Noting;
  bool permitted = true;
  bool May_Shut_Down() override { return permitted; }
  void Shut_Down(platform::Power_Action action, bool forced) override {
    Note(std::string(action == platform::Power_Action::Reboot ? "reboot" : "power off") +
         (forced ? " forced" : ""));
  }
};

/// Writes to the disk as the program does and notes every write, exchange and sync.
class Store final : public platform::File_Store, private Noting {
 public:
  using Noting::Noting;
  bool Replace(const std::string& path, const std::string& bytes) override {
    const bool replaced = platform::Disk_File_Store().Replace(path, bytes);
    Note("write " + path);
    return replaced;
  }
  bool Exchange(const std::string& from, const std::string& to) override {
    Note("exchange " + from + " " + to);
    return platform::Disk_File_Store().Exchange(from, to);
  }
  bool Sync(const std::string& folder) override {
    const bool synced = platform::Disk_File_Store().Sync(folder);
    Note("sync " + folder);
    return synced;
  }
};

/// A running tick timer that has counted a set number of expiries.
class Ticks final : public platform::TickTimer {
 public:
  explicit Ticks(int count) : m_count(count) {}
  int Count() const override { return m_count; }

 private:
  int m_count;
};

/// Counts the requests to end the program.
class Program_Ends final : public platform::Program_End {
 public:
  int count = 0;
  void End() override { ++count; }
};

/// Installs every recorder for one test and puts back what was installed before.
class All {
 public:
  Log log;
  Frames frames{log};
  Alerts alerts{log};
  Sound sound{log};
  Opener opener{log};
  Power power{log};
  Store store{log};

 private:
  platform::Scoped_Install<Skin_Updates> m_frames{Skin_Updates_Seam(), frames};
  platform::Scoped_Install<Alert_Opener> m_alerts{Alert_Opener_Seam(), alerts};
  platform::Scoped_Install<platform::Sound_Backend> m_sound{platform::Sound_Backend_Seam(), sound};
  platform::Scoped_Install<platform::Shell_Opener> m_opener{platform::Shell_Opener_Seam(), opener};
  platform::Scoped_Install<platform::Power_Backend> m_power{platform::Power_Backend_Seam(), power};
  platform::Scoped_Install<platform::File_Store> m_store{platform::File_Store_Seam(), store};
};

}  // namespace recorders
