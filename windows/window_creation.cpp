#include "windows/window_creation.h"

void Create_cdw_Window(int) {}
void Create_ups_Window(int) {}
void Create_spw_Window(int) {}
void Create_sdw_Window(int) {}
