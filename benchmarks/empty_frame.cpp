// The yardstick for Tockward's memory: a toolkit program that shows one empty frame.
#include <wx/app.h>
#include <wx/frame.h>

class Empty_Frame_App : public wxApp {
 public:
  bool OnInit() override {
    (new wxFrame(nullptr, wxID_ANY, "Empty frame"))->Show();  // the toolkit owns top-level frames
    return true;
  }
};

wxIMPLEMENT_APP(Empty_Frame_App);
