#pragma once

#include <functional>
#include <string>

/// Hands a URL or path to the shell opener; returns 0 whatever happened.
int Open_URL(const std::string& target);

/// What Open_URL hands on: an "http:", "https:" or "file:" target unchanged; a path
/// (with an optional "#" anchor) that names something existing as "file:" plus its
/// absolute form and the anchor; anything else as "http:" plus the target. Relative
/// paths are taken from working_directory; exists says whether a path names anything.
std::string URL_Target(const std::string& target, const std::string& working_directory,
                       const std::function<bool(const std::string&)>& exists);
