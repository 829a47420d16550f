/*
 * Tests the disk file store against a real temporary folder. Replace writes a whole file in place
 * of the old one, and Stage with Put_In_Place does the same in two steps. Exchange and Move
 * rename, Sync flushes a folder, and Remove_Stale_Temporaries clears the temporaries of writers
 * that have ended. The tests check the outcome, and most also list the folder's other entries to
 * show that no temporary stays beside the target.
 */
#include "platform/file_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>

#include "tests/support/temp_folder.h"

namespace {

using testing_support::Read_File;
using testing_support::Temp_Folder;
using testing_support::Write_File;

platform::File_Store& Disk() { return platform::Disk_File_Store(); }

/// The folder's entries other than the named ones: temporaries that were left behind.
std::vector<std::string> Other_Entries(const std::filesystem::path& folder,
                                       const std::string& kept) {
  std::vector<std::string> others;
  // Lists the top level only, comparing bare file names.
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename() != kept) others.push_back(entry.path().filename().string());
  return others;
}

mode_t Mode_Of(const std::string& path) {
  struct stat info {};
  // The stat result is not checked; info starts zeroed, so a missing file reads as mode 0.
  stat(path.c_str(), &info);
  // Keeps the permission, setuid, setgid and sticky bits, and drops the file-type bits.
  return info.st_mode & 07777;
}

TEST(Disk_File_Store, creates_and_replaces_keeping_the_files_permissions) {
  Temp_Folder folder;
  const std::string path = folder / "0.cdw";
  ASSERT_TRUE(Disk().Replace(path, "first\r\n"));
  EXPECT_EQ(Read_File(path), "first\r\n");
  // A mode set by hand, so the check after the second Replace shows that it carries over to the
  // new content.
  chmod(path.c_str(), 0640);
  ASSERT_TRUE(Disk().Replace(path, "second\r\n"));
  EXPECT_EQ(Read_File(path), "second\r\n");
  EXPECT_EQ(Mode_Of(path), 0640u);
  // The replacement leaves no temporary behind.
  EXPECT_TRUE(Other_Entries(folder.Path(), "0.cdw").empty());
}

TEST(Disk_File_Store, writes_through_a_link_and_keeps_the_link) {
  Temp_Folder folder;
  Write_File(folder / "real.cdw", "old");
  std::filesystem::create_symlink(folder / "real.cdw", folder / "0.cdw");
  // The link stays a link, and the file it names gets the new bytes.
  ASSERT_TRUE(Disk().Replace(folder / "0.cdw", "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "0.cdw"));
  EXPECT_EQ(Read_File(folder / "real.cdw"), "new");
}

TEST(Disk_File_Store, leaves_a_link_that_leads_to_no_file_alone) {
  Temp_Folder folder;
  std::filesystem::create_symlink("gone.cdw", folder / "0.cdw");
  // A link to its own name, which cannot be resolved.
  std::filesystem::create_symlink("1.cdw", folder / "1.cdw");  // a loop
  for (const char* name : {"0.cdw", "1.cdw"}) {
    EXPECT_FALSE(Disk().Replace(folder / name, "new")) << name;
    EXPECT_TRUE(std::filesystem::is_symlink(folder / name)) << name;
  }
  EXPECT_EQ(std::filesystem::read_symlink(folder / "0.cdw"), "gone.cdw");
  // The missing target of the dangling link is not created.
  EXPECT_FALSE(std::filesystem::exists(folder / "gone.cdw"));
  // 1.cdw is the only other entry, so no temporary was made beside either link.
  EXPECT_EQ(Other_Entries(folder.Path(), "0.cdw"), std::vector<std::string>{"1.cdw"});
}

TEST(Disk_File_Store, leaves_a_read_only_file_alone_also_for_root) {
  Temp_Folder folder;
  const std::string path = folder / "0.cdw";
  Write_File(path, "kept");
  // Root can write a read-only file anyway, so this passes only if Replace checks the mode itself.
  chmod(path.c_str(), 0444);
  EXPECT_FALSE(Disk().Replace(path, "lost"));
  EXPECT_EQ(Read_File(path), "kept");
  EXPECT_EQ(Mode_Of(path), 0444u);
  EXPECT_TRUE(Other_Entries(folder.Path(), "0.cdw").empty());
}

TEST(Disk_File_Store, fails_without_its_folder_or_over_a_folder) {
  Temp_Folder folder;
  // The countdown folder does not exist.
  EXPECT_FALSE(Disk().Replace(folder / "countdown/0.cdw", "x"));
  std::filesystem::create_directory(folder / "1.cdw");
  EXPECT_FALSE(Disk().Replace(folder / "1.cdw", "x"));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "1.cdw"));
}

TEST(Disk_File_Store, a_sync_fails_only_where_the_file_system_refuses_it) {
  Temp_Folder folder;
  ASSERT_TRUE(Disk().Replace(folder / "0.cdw", "x"));
  EXPECT_TRUE(Disk().Sync(folder.Path().string()));
  // No folder of the name: nothing can have been saved there.
  EXPECT_TRUE(Disk().Sync(folder / "countdown"));
  // A file's own name passes too.
  EXPECT_TRUE(Disk().Sync(folder / "0.cdw"));
  EXPECT_FALSE(Disk().Sync("/proc")) << "a file system that cannot put a folder on a disk";
}

TEST(Disk_File_Store, exchanges_two_names_in_one_step_or_moves_to_a_free_name) {
  Temp_Folder folder;
  Write_File(folder / "0.cdw", "zero");
  Write_File(folder / "1.cdw", "one");
  chmod((folder / "1.cdw").c_str(), 0444);
  // Whole files swap names, so contents and modes move together.
  ASSERT_TRUE(Disk().Exchange(folder / "0.cdw", folder / "1.cdw"));
  EXPECT_EQ(Read_File(folder / "1.cdw"), "zero");
  EXPECT_EQ(Read_File(folder / "0.cdw"), "one");
  EXPECT_EQ(Mode_Of(folder / "0.cdw"), 0444u) << "a read-only file keeps its bytes and its mode";
  // With no file at the second name, Exchange acts as a move.
  ASSERT_TRUE(Disk().Exchange(folder / "0.cdw", folder / "2.cdw"));
  EXPECT_FALSE(std::filesystem::exists(folder / "0.cdw"));
  EXPECT_EQ(Read_File(folder / "2.cdw"), "one");
}

TEST(Disk_File_Store, exchanges_nothing_from_a_missing_file_or_with_a_folder) {
  Temp_Folder folder;
  Write_File(folder / "0.cdw", "zero");
  std::filesystem::create_directory(folder / "1.cdw");
  // A folder at either end makes Exchange fail, as does a missing source; both names keep what
  // they held.
  EXPECT_FALSE(Disk().Exchange(folder / "0.cdw", folder / "1.cdw"));
  EXPECT_FALSE(Disk().Exchange(folder / "missing.cdw", folder / "0.cdw"));
  EXPECT_EQ(Read_File(folder / "0.cdw"), "zero");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "1.cdw"));
}

// A small file-size limit stands in for a full disk: the write fails part-way.
TEST(Disk_File_Store, a_write_that_runs_out_of_room_keeps_the_old_file_and_no_temporary) {
  Temp_Folder folder;
  const std::string path = folder / "0.cdw";
  Write_File(path, "old content");
  // SIGXFSZ is ignored so that going past the limit makes the write fail instead of ending the
  // test process.
  const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit previous{};
  getrlimit(RLIMIT_FSIZE, &previous);
  rlimit small = previous;
  // 64 bytes is below the 1000 to be written but above the 11 of "old content", so only the new
  // write goes over.
  small.rlim_cur = 64;
  setrlimit(RLIMIT_FSIZE, &small);
  const bool replaced = Disk().Replace(path, std::string(1000, 'x'));
  // Limit and handler are put back before the checks, so later tests write without the limit.
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previous_handler);

  EXPECT_FALSE(replaced);
  EXPECT_EQ(Read_File(path), "old content");
  // The half-written temporary is removed as well.
  EXPECT_TRUE(Other_Entries(folder.Path(), "0.cdw").empty());
}

TEST(Disk_File_Store, a_staged_file_stays_beside_its_target_until_put_in_place) {
  Temp_Folder folder;
  const std::string path = folder / "0.cdw";
  Write_File(path, "old");
  chmod(path.c_str(), 0640);
  const std::optional<platform::Staged_File> staged = Disk().Stage(path, "new");
  ASSERT_TRUE(staged);
  EXPECT_EQ(Read_File(path), "old");
  // The new bytes sit beside the target, not yet under its name.
  EXPECT_EQ(Read_File(staged->temporary), "new");
  ASSERT_TRUE(Disk().Put_In_Place(*staged));
  EXPECT_EQ(Read_File(path), "new");
  // Put_In_Place keeps the target's mode, as Replace does.
  EXPECT_EQ(Mode_Of(path), 0640u);
  EXPECT_TRUE(Other_Entries(folder.Path(), "0.cdw").empty());

  chmod(path.c_str(), 0444);  // staged under the same rules as a replace
  // Stage refuses a read-only target, as Replace does, and leaves no temporary.
  EXPECT_FALSE(Disk().Stage(path, "newer"));
  EXPECT_TRUE(Other_Entries(folder.Path(), "0.cdw").empty());
}

TEST(Disk_File_Store, moves_a_file_only_to_a_free_name) {
  Temp_Folder folder;
  Write_File(folder / "0.cdw", "zero");
  Write_File(folder / "1.cdw", "one");
  // Unlike Exchange, Move refuses a name that is taken, and a source that is missing.
  EXPECT_FALSE(Disk().Move(folder / "0.cdw", folder / "1.cdw"));
  EXPECT_FALSE(Disk().Move(folder / "missing.cdw", folder / "2.cdw"));
  ASSERT_TRUE(Disk().Move(folder / "0.cdw", folder / "2.cdw"));
  EXPECT_EQ(Read_File(folder / "2.cdw"), "zero");
  EXPECT_EQ(Read_File(folder / "1.cdw"), "one");
  EXPECT_FALSE(std::filesystem::exists(folder / "0.cdw"));
}

/// A pid that no process has now: a child's, once it has ended.
pid_t Ended_Pid() {
  // The child ends at once and waitpid reaps it, so its pid belongs to no process until the system
  // hands it out again.
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

std::set<std::string> Names_In(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

TEST(Remove_Stale_Temporaries, removes_only_temporaries_whose_writer_has_ended) {
  Temp_Folder folder;
  const std::string dead = std::to_string(Ended_Pid());
  const std::string alive = std::to_string(getpid());
  // The temporary pattern is "." + target name + "." + pid + "-" + serial + ".tmp"; this one's
  // writer has ended.
  const std::string stale = ".0.cdw." + dead + "-3.tmp";
  // Each of these either has a running writer or breaks the pattern somewhere, so all must stay.
  const std::set<std::string> kept = {
      std::string(".a.b.cdw.") + alive + "-0.tmp",  // a running writer's
      ".0.cdw." + dead + "-3.cdw",                  // an item, named alike
      ".0.cdw." + dead + "-3.tmp.cdw",
      "0.cdw." + dead + "-3.tmp",  // not hidden: not ours
      ".0.cdw." + dead + ".tmp",   // no serial
      ".0.cdw.x" + dead + "-3.tmp",
      "." + dead + "-3.tmp",  // no target name
      ".0.cdw.0-1.tmp",       // no pid is 0
      "0.cdw",
      "notes.tmp",
      ".tmp",
  };
  Write_File(folder / stale, "half");
  for (const std::string& name : kept) Write_File(folder / name, "keep");
  const std::string link = ".1.cdw." + dead + "-4.tmp";
  const std::string sub = ".2.cdw." + dead + "-5.tmp";
  // A link and a folder whose names fit the stale pattern, and which must be kept as well.
  std::filesystem::create_symlink("0.cdw", folder / link);
  std::filesystem::create_directory(folder / sub);

  platform::Remove_Stale_Temporaries(folder.Path().string());

  std::set<std::string> expected = kept;
  expected.insert(link);
  expected.insert(sub);
  // Only the stale temporary is gone.
  EXPECT_EQ(Names_In(folder.Path()), expected);
  // The file the link points to is untouched.
  EXPECT_EQ(Read_File(folder / "0.cdw"), "keep");
}

}  // namespace
