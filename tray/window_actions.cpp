#include "tray/window_actions.h"

#include <optional>

#include "tray/list_commands.h"
#include "windows/item_skin_actions.h"

namespace {

std::optional<Skin_Action> Skin_Action_Of(int action) {
  switch (action) {
    case DO_CENTER: return Skin_Action::Center;
    case DO_TRANSPARENCY: return Skin_Action::Transparency;
    case DO_HIDE: return Skin_Action::Hide;
    case DO_SWITCH: return Skin_Action::Switch_Shown;
    default: return std::nullopt;
  }
}

}  // namespace

void Do_Window_Action(int kind, int index, int action) {
  if (const auto skin_action = Skin_Action_Of(action)) Act_On_Item_Skins(kind, index, *skin_action);
}
