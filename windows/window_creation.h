#pragma once

/// Builds the frames of one loaded item from its style file, once at start-up.
void Create_cdw_Window(int index);
void Create_ups_Window(int index);
void Create_spw_Window(int index);
void Create_sdw_Window(int index);

/// The frames of an item stored hidden are made when something first needs them:
/// the tray's show, centre, on-top or transparency. Nothing for an item whose
/// frames exist or whose style builds none.
void Make_Deferred_Frames(int kind, int index);
