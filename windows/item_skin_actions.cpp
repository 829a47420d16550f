/*
 * Routes skin actions to an item's frames. Act_On_Item_Skins serves the tray and acts on every
 * skin in plain, LED, picture order without changing the item's fields. Act_On_Frame_Skin serves
 * one frame and acts on that frame's skin only; it also sets the hide flag or flips YAOTV. Both
 * reach the frames through the item's holder and Visit_Skin.
 */
#include "windows/item_skin_actions.h"

#include <wx/gdicmn.h>

#include "windows/item_lookup.h"
#include "windows/led/basic_led_frame.h"
#include "windows/led/basic_stopwatch_led_frame.h"
#include "windows/picture/shaped.h"
#include "windows/picture/shaped_stopwatch.h"
#include "windows/plain/simple_1.h"
#include "windows/plain/simple_stopwatch_1.h"
#include "windows/skin_pairs.h"
#include "windows/skin_visit.h"
#include "windows/transparancy_window.h"
#include "windows/window_creation.h"

namespace {

constexpr Skin_Slot TRAY_SKIN_ORDER[] = {Skin_Slot::Plain, Skin_Slot::LED, Skin_Slot::Picture};

/// What an action does to the frames; the item's fields are the caller's.
template <class Skin>
void Act_On_Skin(Skin& skin, Skin_Action action, Skin_Slot slot, int kind, int index,
                 Dialog_Size dialog, bool from_frame) {
  // The switch has no default, so an action not listed does nothing.
  switch (action) {
    case Skin_Action::Center: Centre_Pair(skin.Normal_Frame(), skin.Twin_Frame()); break;
    case Skin_Action::Hide: skin.HideAll(); break;
    case Skin_Action::Switch_Shown: skin.SwitchShown(); break;
    case Skin_Action::Transparency:
      // The dialog is told which skin it is for through the slot's style code, and whether a frame
      // opened it.
      Open_Transparency_Dialog(kind, Window_Style_Of(slot), index,
                               wxSize(dialog.width, dialog.height), from_frame);
      break;
  }
}

/// visit(item) for the frame's item, if its kind is one of the frame's family.
template <class Visit>
void Visit_Frame_Item(const Frame_Owner& frame, Visit&& visit) {
  // The Dated family is looked up only among countdowns and count-ups; any other family only among
  // stopwatches and timers.
  if (frame.family == Frame_Family::Dated)
    Visit_Dated_Item(frame.kind, frame.index, visit);
  else
    Visit_Stopwatch_Item(frame.kind, frame.index, visit);
}

}  // namespace

void Act_On_Item_Skins(int kind, int index, Skin_Action action) {
  // Frames not made yet are hidden, as "Hide" would leave them.
  if (action != Skin_Action::Hide) Make_Deferred_Frames(kind, index);
  Visit_Window_Item(kind, index, [&](auto& item) {
    for (const Skin_Slot slot : TRAY_SKIN_ORDER)
      Visit_Skin(*item.the_window, slot, [&](auto& skin) {
        // From the tray the dialog has its default size and is marked as not opened by a frame.
        Act_On_Skin(skin, action, slot, kind, index, Dialog_Size{}, false);
      });
  });
}

void Act_On_Frame_Skin(const Frame_Owner& frame, Skin_Action action, Dialog_Size dialog) {
  Visit_Frame_Item(frame, [&](auto& item) {
    Visit_Skin(*item.the_window, frame.slot, [&](auto& skin) {
      // The hide flag is set before the frames are hidden.
      if (action == Skin_Action::Hide) item.hide = 1;
      Act_On_Skin(skin, action, frame.slot, frame.kind, frame.index, dialog, true);
      // YAOTV flips only after the switch, to match the frame now shown.
      if (action == Skin_Action::Switch_Shown) item.YAOTV = Flipped_On_Top(item.YAOTV);
    });
  });
}
