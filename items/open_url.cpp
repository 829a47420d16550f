/*
 * Turns a link or path into what the shell opener is given. Web and file links pass unchanged.
 * Other text is split at its first '#', and the part before it is made absolute from the working
 * directory and tested through the exists callback. The result is a file link when something is
 * there, or an http link otherwise.
 */
#include "items/open_url.h"

#include <strings.h>

#include <filesystem>
#include <vector>

#include "platform/shell_opener.h"

namespace {

bool Starts_With_Ignoring_Case(const std::string& text, const char* prefix) {
  // strncasecmp compares only the prefix's length; a shorter text differs at its terminating NUL,
  // so it never matches.
  return strncasecmp(text.c_str(), prefix, std::char_traits<char>::length(prefix)) == 0;
}

/// The root a path keeps: "//host" for a network path, "/" for an absolute one.
std::string Root_Of(const std::string& path) {
  // With no '/' after the host, find gives npos and the whole path is the root.
  if (path.rfind("//", 0) == 0) return path.substr(0, path.find('/', 2));
  if (path.rfind('/', 0) == 0) return "/";
  return {};
}

std::string Absolute_Path(std::string path, const std::string& working_directory) {
  for (char& c : path)
    if (c == '\\') c = '/';
  if (Root_Of(path).empty())
    path = working_directory + (working_directory.ends_with('/') ? "" : "/") + path;
  const std::string root = Root_Of(path);

  std::vector<std::string> segments;
  size_t start = root.size();
  // The <= lets a segment after the last '/' be read, and ".." above the root is dropped:
  // "a\\..\\b/./c" from "/home/u" gives "/home/u/b/c".
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string segment = path.substr(start, end - start);
    if (segment == "..") {
      if (!segments.empty()) segments.pop_back();
    } else if (!segment.empty() && segment != ".") {
      segments.push_back(segment);
    }
    start = end + 1;
  }

  std::string absolute = root;
  for (const std::string& segment : segments) {
    if (absolute.empty() || absolute.back() != '/') absolute += '/';
    absolute += segment;
  }
  return absolute;
}

}  // namespace

std::string URL_Target(const std::string& target, const std::string& working_directory,
                       const std::function<bool(const std::string&)>& exists) {
  if (Starts_With_Ignoring_Case(target, "http:") || Starts_With_Ignoring_Case(target, "file:") ||
      Starts_With_Ignoring_Case(target, "https:"))
    return target;
  const size_t hash = target.find('#');
  const std::string anchor = hash == std::string::npos ? "" : target.substr(hash);
  const std::string path = Absolute_Path(target.substr(0, hash), working_directory);
  if (exists(path)) return "file:" + path + anchor;
  return "http:" + target;
}

int Open_URL(const std::string& target) {
  std::error_code error;
  // The error_code overloads report failure instead of throwing: an unreadable directory gives an
  // empty path, and a failed exists check counts as missing.
  const std::string working_directory = std::filesystem::current_path(error).string();
  const std::string result = URL_Target(target, working_directory, [](const std::string& path) {
    std::error_code missing;
    return std::filesystem::exists(path, missing);
  });
  platform::Current_Shell_Opener().Open(result);
  return 0;
}
