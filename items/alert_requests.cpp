/*
 * Keeps the single Alert_Opener seam. It starts as No_Alerts, so requests are dropped until an
 * opener is installed.
 */
#include "items/alert_requests.h"

namespace {

class No_Alerts final : public Alert_Opener {
 public:
  void Open(const Alert_Request&) override {}
};

}  // namespace

platform::Seam<Alert_Opener>& Alert_Opener_Seam() {
  static No_Alerts none;
  static platform::Seam<Alert_Opener> seam(none);
  return seam;
}

void Open_Alert(const Alert_Request& request) { Alert_Opener_Seam().Current().Open(request); }
