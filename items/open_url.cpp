#include "items/open_url.h"

int Open_URL(const std::string&) { return 0; }
