// Read_Style over any style file, then the display-free decisions the window
// builders take from the style and from the item's own numbers: LED frame sizes,
// scroll and panel slots, digit places and digits, the shape's key colour, the texts.
#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "fuzz/fuzz_folder.h"
#include "items/item_tables.h"
#include "items/program_layout.h"
#include "windows/frame_command_ids.h"
#include "windows/led/led_frame_layout.h"
#include "windows/led/led_panel_slots.h"
#include "windows/led/led_panels.h"
#include "windows/pair_state.h"
#include "windows/picture/digit_places.h"
#include "windows/picture/digit_split.h"
#include "windows/picture/key_colour.h"
#include "windows/style_file.h"
#include "windows/time_texts.h"

namespace {

namespace fs = std::filesystem;

// A broken property ends the run with abort, which the fuzzer records as a crash for this input.
void Check(bool holds) {
  if (!holds) std::abort();
}

// A text line of the style comes without its line end.
void Check_Line(const std::string& line) {
  // The three-character string keeps its NUL; a plain literal would end before it and the NUL
  // would go unchecked.
  Check(line.find_first_of(std::string("\r\n\0", 3)) == std::string::npos);
}

bool Same(Draw_Point a, Draw_Point b) { return a.x == b.x && a.y == b.y; }

// What an item file gives its frames besides the style.
struct Item_Numbers {
  bool stopwatch = false;
  bool style_missing = false;
  int window_type = 0;
  int window_h = 0;
  int window_l = 0;
  int kind = 0;
  int index = 0;
  int panels_before = 0;
  int odd_place = 0;  // a digit place from anywhere, set to (odd_x, odd_y)
  int odd_x = 0;
  int odd_y = 0;
  Time_Parts parts;
  long long tenths = 0;
};

// Taken from the input's end, so a seed is a style file followed by its numbers.
Item_Numbers Consume_Numbers(FuzzedDataProvider& input) {
  Item_Numbers n;
  n.stopwatch = input.ConsumeBool();
  // One value in sixteen leaves the style file unwritten, so the missing-style path is reached
  // without a special seed.
  n.style_missing = input.ConsumeIntegralInRange(0, 15) == 15;
  // Fifteen ints are taken in this fixed order; reordering the list changes what every existing
  // seed means.
  for (int* field : {&n.window_type, &n.window_h, &n.window_l, &n.kind, &n.index, &n.panels_before,
                     &n.odd_place, &n.odd_x, &n.odd_y, &n.parts.y, &n.parts.m, &n.parts.d,
                     &n.parts.h, &n.parts.mins, &n.parts.s})
    *field = input.ConsumeIntegral<int>();
  n.tenths = input.ConsumeIntegral<long long>();
  return n;
}

// The style folder is made once per process; later calls only return the same path.
const fs::path& Program_Folder() {
  static const fs::path folder = [] {
    fs::create_directories(Fuzz_Folder() / "countdown" / "style");
    return Fuzz_Folder();
  }();
  return folder;
}

void Check_Digits(const std::vector<Digit_At>& digits, int places) {
  int last_place = -1;
  for (const Digit_At& digit : digits) {
    // Places must rise strictly, so no two digits share a place, and each must stay below the
    // given count.
    Check(digit.place > last_place && digit.place < places && Is_Drawable_Digit(digit.digit));
    last_place = digit.place;
  }
}

void Check_LED(const LED_Style& led) {
  // Both frame heights are checked, since stopwatches use their own extra height.
  for (const int extra : {LED_FRAME_EXTRA_HEIGHT, LED_STOPWATCH_FRAME_EXTRA_HEIGHT}) {
    const LED_Frame_Size size = LED_Frame_Size_For(led.size, extra);
    Check(size.width >= 0 && size.width <= LARGEST_FRAME_SIDE);
    Check(size.height >= 0 && size.height <= LARGEST_FRAME_SIDE);
    const long long wanted = static_cast<long long>(LED_FIELD_COLUMNS) * led.size;
    // Only when columns times size is itself in range must the width equal it exactly; a negative
    // or oversized product only needs a width in range.
    if (wanted >= 0 && wanted <= LARGEST_FRAME_SIDE) Check(size.width == wanted);
  }
  (void)Is_Scroll_Direction(led.scroll);
}

// A frame pair takes two slots in turn, from wherever the earlier frames left the count.
void Check_Panel_Slots(int panels_before) {
  // The shared panel count is set straight from the input, and put back to zero at the end so the
  // next input starts from none.
  LED_Panel_Count = panels_before;
  const int first = Take_LED_Panel_Slot();
  const int second = Take_LED_Panel_Slot();
  // Example: with panels_before at MAX_ITEMS - 1 the first slot is that number and the second is
  // -1; a negative count gives -1 for both.
  const bool room = panels_before >= 0 && panels_before < MAX_ITEMS;
  Check(first == (room ? panels_before : -1));
  Check(second == (room && panels_before + 1 < MAX_ITEMS ? panels_before + 1 : -1));
  // Taking a slot places no panel, so the taken slots, like an out-of-range index such as -1, must
  // all give none.
  Check(LED_Panel_In(first) == nullptr && LED_Panel_In(second) == nullptr &&
        LED_Panel_In(panels_before) == nullptr);
  LED_Panel_Count = 0;
}

void Check_Places(const Picture_Style& picture, const Item_Numbers& n) {
  Digit_Places places;
  for (int place = 0; place < DIGIT_PLACES; ++place) {
    // Every place the style gives must read back exactly as it was set.
    Set_Draw_Point(places, place, picture.places[place].x, picture.places[place].y);
    Check(Same(Draw_Point_Of(places, place), picture.places[place]));
  }
  Set_Draw_Point(places, n.odd_place, n.odd_x, n.odd_y);
  // A place outside 0 to DIGIT_PLACES - 1 must change nothing: every stored point still matches
  // the style.
  if (n.odd_place < 0 || n.odd_place >= DIGIT_PLACES)
    for (int place = 0; place < DIGIT_PLACES; ++place)
      Check(Same(Draw_Point_Of(places, place), picture.places[place]));

  const std::vector<Digit_At> dated = Dated_Digits(n.parts);
  Check_Digits(dated, DIGIT_PLACES);
  for (const Digit_At& digit : dated) (void)Draw_Point_Of(places, digit.place);

  const Clock_Parts clock = Split_Tenths(n.tenths);
  // Recombining the parts must give the tenths back, e.g. 36615 splits into 1 h, 1 min, 1 s, 5
  // tenths and ((1*60+1)*60+1)*10+5 = 36615; negative tenths and hours at INT_MAX are left
  // unchecked.
  if (n.tenths >= 0 && clock.hours < INT_MAX)
    Check(((static_cast<long long>(clock.hours) * 60 + clock.minutes) * 60 + clock.seconds) * 10 +
              clock.tenths ==
          n.tenths);
  const std::vector<Digit_At> shown = Clock_Digits(clock);
  // A clock's digits must fit in seven places.
  Check_Digits(shown, 7);
  // Every place is asked for its stopwatch point, so any index work in that lookup runs under the
  // sanitizers.
  for (int place = 0; place < DIGIT_PLACES; ++place) (void)Stopwatch_Draw_Point(places, place);
}

// The shape's kept runs cover exactly the pixels that are not key colour.
void Check_Shape(const std::vector<std::uint8_t>& rgb, int width, int height, int tolerance) {
  const std::vector<Pixel_Run> runs = Kept_Runs(rgb.data(), width, height, tolerance);
  long long kept = 0;
  // Counts the pixels outside the key colour, which the runs together must cover.
  for (int pixel = 0; pixel < width * height; ++pixel) {
    const std::uint8_t* at = rgb.data() + pixel * 3;
    kept += Is_Key_Colour(at[0], at[1], at[2], tolerance) ? 0 : 1;
  }
  long long covered = 0;
  const Pixel_Run* previous = nullptr;
  for (const Pixel_Run& run : runs) {
    Check(run.width > 0 && run.x >= 0 && run.x + run.width <= width && run.y >= 0 &&
          run.y < height);
    // Runs come row by row, left to right, with a key pixel between two runs of a row.
    if (previous) Check(run.y > previous->y || run.x > previous->x + previous->width);
    for (int x = run.x; x < run.x + run.width; ++x) {
      const std::uint8_t* at = rgb.data() + (run.y * width + x) * 3;
      // Each pixel inside a run must be one that is kept.
      Check(!Is_Key_Colour(at[0], at[1], at[2], tolerance));
    }
    covered += run.width;
    previous = &run;
  }
  Check(covered == kept);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const Item_Numbers n = Consume_Numbers(input);
  // Sides of 0 to 16 keep the shape small enough that the pixel checks stay cheap.
  const int shape_width = input.ConsumeIntegralInRange(0, 16);
  const int shape_height = input.ConsumeIntegralInRange(0, 16);
  std::vector<std::uint8_t> shape =
      input.ConsumeBytes<std::uint8_t>(static_cast<size_t>(shape_width * shape_height * 3));
  // A short input gives fewer bytes; the resize pads the rest with zeros so the shape always has
  // width times height times 3 bytes.
  shape.resize(static_cast<size_t>(shape_width * shape_height * 3));
  const std::string style_bytes = input.ConsumeRemainingBytesAsString();

  const std::string program = Program_Folder().string();
  const std::string path = Style_Path(program, n.window_type, n.stopwatch);
  const std::string folder = program + "/countdown/style/";
  // Whatever window type arrives, the style path must lie directly in countdown/style/, with no
  // further slash after it.
  Check(path.rfind(folder, 0) == 0 && path.find('/', folder.size()) == std::string::npos);

  Fuzzed_Files files;
  // Fuzzed_Files removes the written style when it goes out of scope, so no style carries over to
  // the next input.
  if (!n.style_missing) files.Write(path, style_bytes);
  const Item_Style style = Read_Style(path);

  if (const auto* plain = std::get_if<Plain_Style>(&style)) {
    Check_Line(plain->text);
    (void)Plain_Time_Text(n.parts);
  } else if (const auto* led = std::get_if<LED_Style>(&style)) {
    Check_Line(led->text);
    Check_LED(*led);
    Check_Panel_Slots(n.panels_before);
    (void)LED_Time_Text(n.parts);
  } else if (const auto* picture = std::get_if<Picture_Style>(&style)) {
    // Text lines read from a picture style must arrive without line ends, like those of the other
    // styles.
    for (const std::string* line : {&picture->folder, &picture->shape, &picture->background})
      Check_Line(*line);
    Check_Places(*picture, n);
    // Stopwatches and dated items test the shape with different key tolerances, so both are
    // reached.
    Check_Shape(shape, shape_width, shape_height,
                n.stopwatch ? STOPWATCH_SHAPE_TOLERANCE : DATED_SHAPE_TOLERANCE);
    (void)Title_Image_Path(program, n.kind, n.index);
  }
  // A style file that was never written must read as no style at all.
  if (n.style_missing) Check(std::holds_alternative<std::monostate>(style));

  const int alpha = Clamped_Alpha(n.window_h);
  // The alpha must lie in 0 to 255 and equal window_h whenever window_h already lies there; other
  // values only need to land in range.
  Check(alpha >= 0 && alpha <= 255 && (n.window_h < 0 || n.window_h > 255 || alpha == n.window_h));
  (void)Stored_Layer_Step(n.window_l);
  return 0;
}
