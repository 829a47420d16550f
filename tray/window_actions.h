#pragma once

/// Applies a Window_Action to every skin the item has, in the order plain, LED,
/// picture. It changes frames only: "Hide" leaves the item's hide flag and a switch
/// its YAOTV alone. An unknown kind, index or action does nothing.
void Do_Window_Action(int kind, int index, int action);
