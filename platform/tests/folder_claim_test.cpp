/*
 * Tests Folder_Claim: while one claim on a folder lives, any other claim reports the folder held
 * elsewhere, whether it comes from another object in this process or from another process, and
 * whatever path it uses to reach the folder. The tests also check four more things. A claim ends
 * with its object or with a killed holder. It writes nothing into the folder. It is never reported
 * for a folder that cannot be opened. A program the holder starts does not keep it.
 */
#include "platform/folder_claim.h"

#include <gtest/gtest.h>
#include <linux/magic.h>
#include <signal.h>
#include <spawn.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "tests/support/temp_folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using platform::Folder_Claim;
using testing_support::Temp_Folder;

// Makes and drops a second claim within one expression, so it never outlives its answer or
// disturbs the claim under test.
bool Held_Elsewhere(const fs::path& folder) {
  return Folder_Claim(folder.string()).Held_Elsewhere();
}

/// A child process that holds a claim on the folder until it is killed.
class Claiming_Child {
 public:
  // The parent blocks in read until the child has made its claim, so a test never checks too
  // early. If pipe fails, no child starts; if fork fails or the child dies first, read returns 0;
  // either way Claimed() is false.
  explicit Claiming_Child(const fs::path& folder) {
    int ready[2];
    if (pipe(ready) != 0) return;
    m_pid = fork();
    if (m_pid == 0) {
      close(ready[0]);
      const Folder_Claim claim(folder.string());
      const char held = claim.Held_Elsewhere() ? 0 : 1;
      (void)!write(ready[1], &held, 1);
      for (;;) pause();
    }
    close(ready[1]);
    char held = 0;
    m_claimed = read(ready[0], &held, 1) == 1 && held == 1;
    close(ready[0]);
  }
  ~Claiming_Child() { Kill(); }
  Claiming_Child(const Claiming_Child&) = delete;
  Claiming_Child& operator=(const Claiming_Child&) = delete;

  bool Claimed() const { return m_claimed; }
  // Reaps the child so no zombie is left, and clears m_pid so the destructor's later call does
  // nothing.
  void Kill() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
  }

 private:
  pid_t m_pid = -1;
  bool m_claimed = false;
};

TEST(folder_claim, a_second_claim_fails_by_every_path_to_the_folder_until_the_first_ends) {
  const Temp_Folder place("tockward-claim");
  const fs::path folder = place.Path() / "program";
  fs::create_directory(folder);
  fs::create_directory_symlink(folder, place.Path() / "link");
  // Four spellings of the one folder: direct, through the symlink, through the symlink and back up
  // with .., and with a trailing dot.
  const fs::path ways[] = {folder, place.Path() / "link", place.Path() / "link" / ".." / "program",
                           folder / "."};
  for (const fs::path& way : ways) {
    auto first = std::make_unique<Folder_Claim>(folder.string());
    ASSERT_FALSE(first->Held_Elsewhere());
    EXPECT_TRUE(Held_Elsewhere(way)) << way;
    first.reset();
    EXPECT_FALSE(Held_Elsewhere(way)) << way;
  }
}

TEST(folder_claim, claims_on_two_folders_do_not_meet) {
  const Temp_Folder one("tockward-claim"), other("tockward-claim");
  const Folder_Claim first(one.Path().string());
  const Folder_Claim second(other.Path().string());
  EXPECT_FALSE(first.Held_Elsewhere());
  EXPECT_FALSE(second.Held_Elsewhere());
  EXPECT_TRUE(Held_Elsewhere(one.Path()));
  EXPECT_TRUE(Held_Elsewhere(other.Path()));
}

TEST(folder_claim, a_read_only_folder_and_one_on_a_memory_file_system_are_claimed) {
  const Temp_Folder read_only("tockward-claim");
  // Owner read and execute only, so nothing can be created inside it.
  fs::permissions(read_only.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  std::vector<fs::path> folders{read_only.Path()};
  char in_memory[] = "/dev/shm/tockward-claim-XXXXXX";
  struct statfs shm {};
  const bool on_tmpfs = statfs("/dev/shm", &shm) == 0 && shm.f_type == TMPFS_MAGIC;
  if (on_tmpfs && mkdtemp(in_memory)) folders.push_back(in_memory);
  for (const fs::path& folder : folders) {
    const Folder_Claim claim(folder.string());
    EXPECT_FALSE(claim.Held_Elsewhere()) << folder;
    EXPECT_TRUE(Held_Elsewhere(folder)) << folder;
    EXPECT_TRUE(fs::is_empty(folder)) << folder << ": the claim writes nothing into it";
  }
  if (folders.size() > 1) fs::remove(in_memory);
  // Gives write permission back so the temporary folder can be removed.
  fs::permissions(read_only.Path(), fs::perms::owner_all);
}

TEST(folder_claim, a_folder_that_cannot_be_opened_is_not_held) {
  const Temp_Folder place("tockward-claim");
  testing_support::Write_File(place.Path() / "file", "x");
  for (const fs::path& folder : {place.Path() / "missing", place.Path() / "file"}) {
    const Folder_Claim first(folder.string());
    EXPECT_FALSE(first.Held_Elsewhere()) << folder;
    EXPECT_FALSE(Held_Elsewhere(folder)) << folder;
  }
}

TEST(folder_claim, a_holder_killed_with_sigkill_leaves_nothing_behind) {
  const Temp_Folder folder("tockward-claim");
  Claiming_Child holder(folder.Path());
  ASSERT_TRUE(holder.Claimed());
  EXPECT_TRUE(Held_Elsewhere(folder.Path()));
  // SIGKILL runs no destructor in the child, yet the claim must still end with the process.
  holder.Kill();
  EXPECT_FALSE(Held_Elsewhere(folder.Path()));
  EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST(folder_claim, a_program_started_by_the_holder_does_not_keep_the_claim) {
  const Temp_Folder folder("tockward-claim");
  auto claim = std::make_unique<Folder_Claim>(folder.Path().string());
  ASSERT_FALSE(claim->Held_Elsewhere());
  char program[] = "/bin/sleep", seconds[] = "60";
  char* arguments[] = {program, seconds, nullptr};
  pid_t started = -1;
  ASSERT_EQ(posix_spawn(&started, program, nullptr, nullptr, arguments, environ), 0);
  // The spawned sleep is still running here, so a claim still reported after this drop would have
  // to be that program's.
  claim.reset();
  EXPECT_FALSE(Held_Elsewhere(folder.Path())) << "the started program still holds it";
  kill(started, SIGKILL);
  waitpid(started, nullptr, 0);
}

}  // namespace
