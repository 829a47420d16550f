#pragma once

#include <random>

#include "items/fixed_ids.h"

/// Which skin a transparency dialog acts on (windowstyle).
enum Window_Style_Code { WINDOWSTYLE_PLAIN = 1, WINDOWSTYLE_LED = 3, WINDOWSTYLE_PICTURE = 5 };

enum class Menu_Command { None, Center, Hide, On_Top, Transparency };

/// A chosen entry may deliver only the low 16 bits of its id, so only those count.
Menu_Command Command_Of_Menu_Id(int id);

/// Window ids of a stopwatch frame's Start/Stop and Reset buttons.
struct Button_Ids {
  int start_stop = 0;
  int reset = 0;
};

inline constexpr int FIRST_BUTTON_ID = 1000;
inline constexpr int LAST_BUTTON_ID = 32766;  // the toolkit's highest window id

/// True for the ids the program and the toolkit already give a meaning.
bool Is_Reserved_Id(int id);

/// Two different ids from FIRST_BUTTON_ID to LAST_BUTTON_ID, none of them reserved.
Button_Ids Draw_Button_Ids(std::mt19937& random);

/// The generator the frames draw their button ids from.
std::mt19937& Button_Id_Random();

/// window_h as the toolkit's alpha: 0 clear to 255 opaque.
inline constexpr int Clamped_Alpha(int alpha) { return alpha < 0 ? 0 : alpha > 255 ? 255 : alpha; }
