#pragma once

#include <string>

#include "platform/seam.h"

/// The four alert frame classes.
enum class Alert_Kind { Simple_Message, Finished_Message, Finished_Message_Single, Snooze_Message };

/// Everything an alert frame is made from: the frame is created with this title,
/// style and a 300 x 150 size, given the text (and owner and index) through Init,
/// centred and shown.
struct Alert_Request {
  Alert_Kind kind = Alert_Kind::Simple_Message;
  std::string title;
  std::string text;
  long style = 0;
  int which_homestar = 0;  ///< OWNER_COUNTDOWN or OWNER_NOTIFICATION
  int which_number = 0;    ///< the item's index
};

/// Opens alert frames; the real one makes the toolkit frames, tests record.
class Alert_Opener {
 public:
  virtual ~Alert_Opener() = default;
  virtual void Open(const Alert_Request& request) = 0;
};

/// The opener in use; the default opens nothing.
platform::Seam<Alert_Opener>& Alert_Opener_Seam();
/// Hands the request to the installed opener.
void Open_Alert(const Alert_Request& request);
