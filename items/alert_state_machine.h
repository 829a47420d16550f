#pragma once

/// One tick of the reminder, snooze-end, finish and acknowledged checks of the
/// countdown at this index; a hidden countdown is skipped. Uses the time left that
/// the tick computed before.
void Step_cdw_Alerts(int index);
/// The same for a notification, which is never hidden and has no frames.
void Step_nof_Alerts(int index);
