#pragma once

#include "items/item_records.h"

/// When the time left is no more than the reminder lead (compared part by part from
/// the years down): opens the reminder alert and marks it shown.
void Check_cdw_Reminder(Countdown_type& countdown);
void Check_nof_Reminder(Notification_type& notification);
