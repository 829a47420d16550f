#pragma once

#include <wx/app.h>
#include <wx/icon.h>

#include <memory>

#include "app/my_timer.h"

class Trayframe;
class wxTaskBarIcon;

/// The application object: starts the clock, builds every item's frames and the tray.
class MyApp : public wxApp {
 public:
  std::unique_ptr<MyTimer> timer;
  Trayframe* Frame = nullptr;         // owned by the toolkit, as a top-level window
  wxIcon Icon;                        // nothing uses it
  wxTaskBarIcon* TrayIcon = nullptr;  // nothing uses it

  bool OnInit() override;
};

/// The one MyApp object (the toolkit owns it).
MyApp& App_Instance();

/// The program's entry; returns 0 if the event loop ends.
int App_Main();
