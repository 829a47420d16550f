/*
 * Maps menu ids back to commands and draws random, non-reserved ids for the stopwatch buttons from
 * one shared generator.
 */
#include "windows/frame_command_ids.h"

Menu_Command Command_Of_Menu_Id(int id) {
  // Only the low 16 bits are compared, so an id delivered with its high bits changed still matches
  // its entry.
  const int low = id & 0xFFFF;
  if (low == (ID_MENU_CENTER & 0xFFFF)) return Menu_Command::Center;
  if (low == (ID_MENU_HIDE & 0xFFFF)) return Menu_Command::Hide;
  if (low == (ID_MENU_TRANSPARENCY & 0xFFFF)) return Menu_Command::Transparency;
  if (low == (ID_MENU_ON_TOP & 0xFFFF)) return Menu_Command::On_Top;
  return Menu_Command::None;
}

namespace {

// The toolkit's stock ids: a button with one of them may take the stock label.
constexpr int FIRST_STOCK_ID = 4999;
constexpr int LAST_STOCK_ID = 5999;

}  // namespace

// Reserved means one of FIXED_IDS or anything in the stock range 4999 to 5999, both ends included.
bool Is_Reserved_Id(int id) {
  for (const int fixed : FIXED_IDS)
    if (id == fixed) return true;
  return id >= FIRST_STOCK_ID && id <= LAST_STOCK_ID;
}

Button_Ids Draw_Button_Ids(std::mt19937& random) {
  std::uniform_int_distribution<int> draw(FIRST_BUTTON_ID, LAST_BUTTON_ID);
  const auto next = [&] {
    int id = draw(random);
    while (Is_Reserved_Id(id)) id = draw(random);
    return id;
  };
  Button_Ids ids;
  ids.start_stop = next();
  // Reset is redrawn until it differs from Start/Stop, so the two bindings never share an id.
  do ids.reset = next();
  while (ids.reset == ids.start_stop);
  return ids;
}

std::mt19937& Button_Id_Random() {
  // Seeded once from random_device on first use; every later call returns the same generator.
  static std::mt19937 random{std::random_device{}()};
  return random;
}
