#pragma once

/// Builds the frames of one loaded item from its style file, once at start-up.
void Create_cdw_Window(int index);
void Create_ups_Window(int index);
void Create_spw_Window(int index);
void Create_sdw_Window(int index);
