#include <benchmark/benchmark.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <cstdio>

#include "ledpanel/dot_matrix_panel.h"
#include "ledpanel/tests/xvfb_toolkit.h"

namespace {

const wxSize PointSize{3, 3};
const wxSize FieldSize{110, 9};

/// A countdown's panel in a frame of its own, and a panel-sized target to paint into.
struct PaintScene {
  PaintScene()
      : frame(new wxFrame(nullptr, wxID_ANY, "LED benchmark")),  // destroyed in the destructor
        panel(new DotMatrixPanel(frame, wxID_ANY, PointSize, FieldSize, 0)),  // owned by the frame
        target(panel->GetSize()),
        dc(target) {
    panel->SetText("00/00/00 00:00:00", wxALIGN_CENTER);
  }
  ~PaintScene() {
    dc.SelectObject(wxNullBitmap);
    frame->Destroy();
  }
  wxFrame* frame;
  DotMatrixPanel* panel;
  wxBitmap target;
  wxMemoryDC dc;
};

void Paint(PaintScene& scene) {
  scene.dc.SetBackground(*wxBLACK_BRUSH);
  scene.dc.Clear();
  scene.panel->DrawField(scene.dc);
}

// What the panel's paint handler does, into an off-screen target, while the field stays.
void PaintField(benchmark::State& state) {
  PaintScene scene;
  for (auto _ : state) Paint(scene);
}

// A scroll step and the paint that shows it: the field changes every time.
void ScrollStepAndPaint(benchmark::State& state) {
  PaintScene scene;
  scene.panel->SetScrollDirection(ScrollDirLeft);
  scene.panel->SetScrollSpeed(120);  // never fires here: no event loop runs
  wxTimer timer(scene.panel, ScrollTimerId);
  for (auto _ : state) {
    wxTimerEvent event(timer);
    scene.panel->GetEventHandler()->ProcessEvent(event);
    Paint(scene);
  }
}

// The yardstick: one bitmap the size of the whole panel put on the target.
void BlitPanelBitmap(benchmark::State& state) {
  PaintScene scene;
  wxBitmap picture(scene.panel->GetSize());
  {
    wxMemoryDC draw(picture);
    draw.SetBackground(*wxRED_BRUSH);
    draw.Clear();
  }
  for (auto _ : state) scene.dc.DrawBitmap(picture, 0, 0, false);
}

// The direct way, one toolkit bitmap copy per LED, for comparison.
void DrawOneImagePerLed(benchmark::State& state) {
  PaintScene scene;
  const wxBitmap led(PointSize);
  for (auto _ : state) {
    for (int row = 0; row < FieldSize.y; ++row)
      for (int column = 0; column < FieldSize.x; ++column)
        scene.dc.DrawBitmap(led, PointSize.x * column, PointSize.y * row, false);
  }
}

}  // namespace

BENCHMARK(PaintField)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScrollStepAndPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BlitPanelBitmap)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawOneImagePerLed)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  ledpanel_testing::XvfbToolkit toolkit;
  if (!toolkit.Start()) {
    std::fprintf(stderr, "no display: %s\n", toolkit.Problem().c_str());
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
