#include "items/finish_actions.h"

int Do_Finish_Action(int, const std::string&, const std::string&, const std::string&) { return 0; }
