#include "tray/window_actions.h"

#include "tray/list_commands.h"
#include "windows/item_skin_actions.h"

namespace {

bool Skin_Action_Of(int action, Skin_Action& skin_action) {
  switch (action) {
    case DO_CENTER: skin_action = Skin_Action::Center; return true;
    case DO_TRANSPARENCY: skin_action = Skin_Action::Transparency; return true;
    case DO_HIDE: skin_action = Skin_Action::Hide; return true;
    case DO_SWITCH: skin_action = Skin_Action::Switch_Shown; return true;
    default: return false;
  }
}

}  // namespace

void Do_Window_Action(int kind, int index, int action) {
  Skin_Action skin_action{};
  if (Skin_Action_Of(action, skin_action)) Act_On_Item_Skins(kind, index, skin_action);
}
