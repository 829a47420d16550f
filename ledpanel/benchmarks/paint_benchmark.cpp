#include <benchmark/benchmark.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <cstdio>
#include <vector>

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

void Paint(PaintScene& scene) { scene.panel->Paint(scene.dc); }

// What the panel's paint handler does, into an off-screen target, while the field stays.
void PaintField(benchmark::State& state) {
  PaintScene scene;
  for (auto _ : state) Paint(scene);
}

// A scroll step and the paint that shows it: the field changes every time.
void ScrollStepAndPaint(benchmark::State& state) {
  PaintScene scene;
  scene.panel->SetScrollDirection(static_cast<int>(state.range(0)));
  scene.panel->SetScrollSpeed(120);  // never fires here: no event loop runs
  scene.panel->Reset();              // the text starts where its scroll starts
  wxTimer timer(scene.panel, ScrollTimerId);
  for (auto _ : state) {
    wxTimerEvent event(timer);
    scene.panel->GetEventHandler()->ProcessEvent(event);
    Paint(scene);
  }
}

/// Two minutes of a countdown's texts, one a second, as the clock hands them over.
std::vector<wxString> CountdownSeconds() {
  std::vector<wxString> texts;
  for (int left = 2 * 60 - 1; left >= 0; --left)
    texts.push_back(wxString::Format("00/00/03 12:%02d:%02d", left / 60, left % 60));
  return texts;
}

// A standing text set to the next second and the paint that shows it.
void PaintAfterTextChange(benchmark::State& state) {
  PaintScene scene;
  const std::vector<wxString> texts = CountdownSeconds();
  std::size_t next = 0;
  for (auto _ : state) {
    scene.panel->SetText(texts[next], wxALIGN_CENTER);
    next = (next + 1) % texts.size();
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
BENCHMARK(ScrollStepAndPaint)
    ->ArgName("direction")
    ->Arg(ScrollDirUp)
    ->Arg(ScrollDirDown)
    ->Arg(ScrollDirLeft)
    ->Arg(ScrollDirRight)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(PaintAfterTextChange)->Unit(benchmark::kMicrosecond);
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
