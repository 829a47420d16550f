#pragma once

#include <string>

/// Hands a URL or path to the shell opener; returns 0 whatever happened.
int Open_URL(const std::string& target);
