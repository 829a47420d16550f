/*
 * Applies a tray list's action to one item: Visit_Window_Item finds the item of the kind at the
 * index, then Visit_Skin visits its window in each skin slot, plain, LED then picture, and
 * Act_On_Skin centers, hides, switches or opens the transparency dialog.
 */
#include "tray/window_actions.h"

#include <wx/gdicmn.h>

#include "tray/list_commands.h"
#include "windows/basic_led_frame.h"
#include "windows/basic_stopwatch_led_frame.h"
#include "windows/item_lookup.h"
#include "windows/shaped.h"
#include "windows/shaped_stopwatch.h"
#include "windows/simple_1.h"
#include "windows/simple_stopwatch_1.h"
#include "windows/skin_pairs.h"
#include "windows/skin_visit.h"
#include "windows/transparancy_window.h"

namespace {

constexpr Skin_Slot TRAY_SKIN_ORDER[] = {Skin_Slot::Plain, Skin_Slot::LED, Skin_Slot::Picture};

template <class Skin>
void Act_On_Skin(Skin& skin, Skin_Slot slot, int kind, int index, int action) {
  switch (action) {
    // Centers the skin's normal frame together with its twin.
    case DO_CENTER: Centre_Pair(skin.Normal_Frame(), skin.Twin_Frame()); break;
    // Opened from the tray the slider starts at 0, not at the stored value.
    case DO_TRANSPARENCY:
      Open_Transparency_Dialog(kind, Window_Style_Of(slot), index, wxSize(250, 150), false);
      break;
    case DO_HIDE: skin.HideAll(); break;
    case DO_SWITCH: skin.SwitchShown(); break;
    // Any other action leaves the skin as it is.
    default: break;
  }
}

}  // namespace

void Do_Window_Action(int kind, int index, int action) {
  Visit_Window_Item(kind, index, [&](auto& item) {
    for (const Skin_Slot slot : TRAY_SKIN_ORDER)
      Visit_Skin(*item.the_window, slot,
                 [&](auto& skin) { Act_On_Skin(skin, slot, kind, index, action); });
  });
}
