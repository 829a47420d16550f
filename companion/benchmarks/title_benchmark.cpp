// One title as Glyphpress makes it, without the window's 60 Hz pacing: load the
// style's picture, draw it and the text, encode the PNG and put it in place.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "companion/title_render.h"
#include "items/program_layout.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The demo's picture style 3 and its Brass plate, from the built program folder.
void Render_And_Encode_Title(benchmark::State& state) {
  const testing_support::Temp_Folder program;
  fs::create_directories(program.Path() / "countdown/style/Brass");
  fs::create_directories(program.Path() / "countdown/title/1");
  fs::copy_file(fs::path(PROGRAM_FOLDER) / "countdown/style/Brass/shape.png",
                program.Path() / "countdown/style/Brass/shape.png");
  const Item_Style style = Read_Style(Style_Path(PROGRAM_FOLDER, 3, false));
  Title_Font font(PROGRAM_FOLDER "/media/RomanSerif.ttf");
  No_Window no_window;
  Title_Context context{program.Path().string(), font, no_window};
  for (auto _ : state) {
    Render_Title_Image(context, "New Year", 1, 0, style);
    benchmark::DoNotOptimize(context.surface.Pixels().pixels.data());
  }
  if (!fs::exists(program.Path() / "countdown/title/1/0.png"))
    state.SkipWithError("no title image was written");
}
BENCHMARK(Render_And_Encode_Title)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
