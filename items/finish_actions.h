#pragma once

#include <string>

/// Carries out an item's finish action; returns 0.
int Do_Finish_Action(int action, const std::string& url, const std::string& title,
                     const std::string& text);
