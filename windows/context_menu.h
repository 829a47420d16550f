#pragma once

#include <wx/menu.h>

#include <memory>

/// "Center", "Hide", "Always on Top", "Set Transparancy", a separator between each two.
std::unique_ptr<wxMenu> Make_Item_Context_Menu();
