/*
 * Tests URL_Target and Open_URL. The prefixes http:, https: and file: pass unchanged in any letter
 * case. Any other text is read as a path: backslashes become slashes, the path is taken relative
 * to the working directory, dots are folded, and the part before the first # is checked with the
 * injected exists callback. An existing path becomes file: plus the folded path and its fragment;
 * anything else gets http: in front of the original text. Open_URL uses the real working directory
 * and hands the result to the recorded opener.
 */
#include "items/open_url.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "tests/support/recorders.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(URL_Target, turns_urls_and_paths_into_what_the_shell_opens) {
  const std::set<std::string> existing{"/prog",           "/prog/help.html", "/home/x/list.txt",
                                       "/prog/ftp:files", "//srv/doc.txt",   "/prog/a"};
  const auto exists = [&](const std::string& path) { return existing.contains(path); };
  // The existence check uses only the part before the first #, so "a#b#c" finds /prog/a. Steps of
  // .. stop at the root, or at the //srv network root. An unknown path such as "C:\notes" keeps
  // its original text, backslashes included, behind http:. An empty target names the working
  // directory itself.
  const std::pair<const char*, const char*> cases[] = {
      // the three prefixes, in any case, pass unchanged
      {"HTTP://example.invalid/x", "HTTP://example.invalid/x"},
      {"File:/nowhere#a", "File:/nowhere#a"},
      {"hTtPs://example.invalid", "hTtPs://example.invalid"},
      {"http:", "http:"},
      // ftp: is no prefix: it is a path like any other
      {"ftp://example.invalid/f", "http:ftp://example.invalid/f"},
      {"ftp:files", "file:/prog/ftp:files"},
      // absolute, relative, backslashes, dots
      {"\\home\\x\\list.txt", "file:/home/x/list.txt"},
      {"help.html#part2", "file:/prog/help.html#part2"},
      {"missing.html#part2", "http:missing.html#part2"},
      {"./sub/../help.html", "file:/prog/help.html"},
      {"/../../prog//./help.html", "file:/prog/help.html"},
      {"//srv/share/../doc.txt", "file://srv/doc.txt"},
      {"//srv/../../doc.txt", "file://srv/doc.txt"},
      {"a#b#c", "file:/prog/a#b#c"},
      // a drive letter means nothing here
      {"C:\\notes\\list.txt", "http:C:\\notes\\list.txt"},
      // neither a prefix nor something existing
      {"www.example.invalid", "http:www.example.invalid"},
      // empty: the working directory
      {"", "file:/prog"},
      {"#top", "file:/prog#top"},
  };
  for (const auto& [target, expected] : cases)
    EXPECT_EQ(URL_Target(target, "/prog", exists), expected) << '"' << target << '"';
}

TEST(URL_Target, a_working_directory_at_the_root_gives_no_network_root) {
  // Joining "/" and "etc" must give "/etc"; a doubled slash would be read as a network root.
  EXPECT_EQ(URL_Target("etc", "/", [](const std::string& path) { return path == "/etc"; }),
            "file:/etc");
}

TEST(Open_URL, keeps_the_bytes_of_a_non_ascii_working_directory_and_file_name) {
  testing_support::Temp_Folder folder;
  const std::filesystem::path here_folder = folder.Path() / "Jos\xC3\xA9 M\xC3\xBCller";
  testing_support::Write_File(here_folder / "caf\xE9.txt", "notes");
  testing_support::Working_Directory here(here_folder);
  recorders::All seams;
  // The working directory and file names are passed through byte for byte, with no re-encoding;
  // the fragment is kept too.
  Open_URL("caf\xE9.txt#\xC3\xBC");
  Open_URL("missing \xC3\xA9");
  const std::string working = std::filesystem::current_path().string();
  EXPECT_NE(working.find("/Jos\xC3\xA9 M\xC3\xBCller"), std::string::npos);
  EXPECT_EQ(seams.log, (recorders::Log{"open file:" + working + "/caf\xE9.txt#\xC3\xBC",
                                       "open http:missing \xC3\xA9"}));
}

TEST(Open_URL, hands_the_result_to_the_installed_opener_once) {
  testing_support::Temp_Folder folder;
  testing_support::Write_File(folder / "notes.txt", "notes");
  testing_support::Working_Directory here(folder.Path());
  recorders::All seams;
  // Each call returns 0 and logs exactly one open; the empty target opens the working directory.
  EXPECT_EQ(Open_URL("notes.txt#part2"), 0);
  EXPECT_EQ(Open_URL(""), 0);
  const std::string working = std::filesystem::current_path().string();
  EXPECT_EQ(seams.log,
            (recorders::Log{"open file:" + working + "/notes.txt#part2", "open file:" + working}));
}

}  // namespace
