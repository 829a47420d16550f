#include "items/alert_requests.h"

namespace {

Alert_Opener* Installed = nullptr;

}  // namespace

void Open_Alert(const Alert_Request& request) {
  if (Installed) Installed->Open(request);
}

void Set_Alert_Opener(Alert_Opener* opener) { Installed = opener; }
