#pragma once

// What the buttons of the finish and snooze-end alerts do to the item they name by
// owner code and index. The frames close themselves first, then call these; an
// owner or index that names no item changes nothing.

/// "Finish" in any of the three alerts.
void Press_Finish(int which_homestar, int which_number);
/// "Snooze" in a finish alert: the snooze starts now.
void Press_Snooze_At_Finish(int which_homestar, int which_number);
/// "Snooze" in a snooze-end alert: a new snooze from now, the finish state kept.
void Press_Snooze_Again(int which_homestar, int which_number);
