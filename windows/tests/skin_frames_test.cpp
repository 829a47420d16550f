// LED and picture skins on real frames.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

#include "items/item_layouts.h"
#include "items/item_tables.h"
#include "items/record_lines.h"
#include "items/savers.h"
#include "items/stopwatch_timing.h"
#include "ledpanel/dot_matrix_panel.h"
#include "tests/support/png_bytes.h"
#include "tests/support/recorders.h"
#include "tests/support/screen_pixels.h"
#include "tests/support/temp_folder.h"
#include "windows/frame_command_ids.h"
#include "windows/item_skin_actions.h"
#include "windows/led/basic_led_frame.h"
#include "windows/led/basic_stopwatch_led_frame.h"
#include "windows/led/led_panels.h"
#include "windows/picture/key_colour.h"
#include "windows/picture/picture_frame_parts.h"
#include "windows/picture/shaped.h"
#include "windows/picture/shaped_stopwatch.h"
#include "windows/picture/shared_pictures.h"
#include "windows/plain/simple_stopwatch_1.h"
#include "windows/skin_pairs.h"
#include "windows/skin_visit.h"
#include "windows/tests/style_folder.h"
#include "windows/tests/toolkit_desktop.h"
#include "windows/window_creation.h"
#include "windows/window_skin_updates.h"
#include "windows/window_style_holders.h"

namespace {

using namespace std::chrono_literals;
using namespace windows_test;
namespace fs = std::filesystem;

// Style numbers name the .sty and .sty_spw files SetUp writes: 7 a plain stopwatch style, 2 and 5
// LED, 3 pictures from the Test folder, 6 pictures from a folder that is never created.
constexpr int PLAIN_STYLE = 7, LED_STYLE = 2, LED_DEFAULTS_STYLE = 5, PICTURE_STYLE = 3,
              NO_PICTURES_STYLE = 6;

// The test pictures: 48 x 30 frames, 4 x 4 digits in a colour of their own.
constexpr int FACE_WIDTH = 48, FACE_HEIGHT = 30;
// Every title image is this solid grey, which Digits_Shown reports as -1.
const wxColour Title_Grey(100, 100, 100);
// Red grows by 20 per digit, from 30 for 0 to 210 for 9, with blue 200, so each digit picture
// reads back as its own colour.
wxColour Digit_Colour(int digit) {
  return wxColour(static_cast<unsigned char>(30 + 20 * digit), 0, 200);
}
// Two rows of six places, 6 pixels apart, starting at x 12; place 7, for example, is (12 + 6, 2 +
// 8) = (18, 10).
wxPoint Place(int place) { return wxPoint(12 + (place % 6) * 6, 2 + (place / 6) * 8); }

// Creates the folders first; a failed save ends only this helper through its ASSERT, and the
// caller goes on.
void Save_Solid(const fs::path& path, int width, int height, const wxColour& colour) {
  fs::create_directories(path.parent_path());
  wxImage image(width, height);
  image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
  ASSERT_TRUE(image.SaveFile(path.string(), wxBITMAP_TYPE_PNG));
}

// Kept grey, but column 0 in the key colour (cut from every frame), column 47 in
// (255, 150, 255) (cut from countdown frames only) and row 29 in (255, 102, 254) (kept).
void Save_Shape(const fs::path& path) {
  wxImage image(FACE_WIDTH, FACE_HEIGHT);
  image.SetRGB(wxRect(0, 0, FACE_WIDTH, FACE_HEIGHT), 50, 50, 50);
  for (int y = 0; y < FACE_HEIGHT; ++y) {
    image.SetRGB(0, y, 255, 102, 255);
    image.SetRGB(FACE_WIDTH - 1, y, 255, 150, 255);
  }
  // Row 29 runs from x 1 to 46 only, so its two corners keep the colours of columns 0 and 47.
  for (int x = 1; x < FACE_WIDTH - 1; ++x) image.SetRGB(x, FACE_HEIGHT - 1, 255, 102, 254);
  ASSERT_TRUE(image.SaveFile(path.string(), wxBITMAP_TYPE_PNG));
}

// Kind 3, the folder, the shape and background names, then an x line and a y line for each of the
// twelve places; no title lines are written.
std::string Picture_Style(const std::string& folder) {
  std::string text = "3\r\n" + folder + "\r\nshape.png\r\nbackground.png\r\n";
  for (int place = 0; place < 12; ++place)
    text += std::to_string(Place(place).x) + "\r\n" + std::to_string(Place(place).y) + "\r\n";
  return text;
}

// Each test starts with empty item tables, LED panels and picture cache, style files and pictures
// in a style folder, and a working folder where item files are saved; the real frame updates are
// installed as the skin-update seam.
class Skins : public testing::Test {
 protected:
  // The LED lines are kind 2, a 1, then size, colour, scroll, inactive and the text, the order
  // Read_Style reads them; style 2 differs for stopwatches only in colour 5 and its text.
  void SetUp() override {
    Forget_Shared_Pictures();
    Make_Item_Tables();
    Make_LED_Panels();
    fs::create_directories(work.Path() / "countdown");
    styles.Write("7.sty_spw", "1\r\n1\r\nPlain\r\n");
    styles.Write("2.sty", "2\r\n1\r\n3\r\n2\r\n0\r\n1\r\nGreen LED\r\n");
    styles.Write("2.sty_spw", "2\r\n1\r\n3\r\n5\r\n0\r\n1\r\nMagenta LED\r\n");
    styles.Write("5.sty", "2\r\n1\r\n2\r\n8\r\n3\r\n2\r\nDefaults\r\n");
    styles.Write("3.sty", Picture_Style("Test"));
    styles.Write("3.sty_spw", Picture_Style("Test"));
    styles.Write("6.sty", Picture_Style("Nothing here"));
    styles.Write("6.sty_spw", Picture_Style("Nothing here"));
    const fs::path pictures = styles.Root() / "style" / "Test";
    // Ten 4 by 4 digit pictures, a blue background and the test shape, in the folder style 3
    // names.
    for (int digit = 0; digit <= 9; ++digit)
      Save_Solid(pictures / (std::to_string(digit) + ".png"), 4, 4, Digit_Colour(digit));
    Save_Solid(pictures / "background.png", 4, 4, *wxBLUE);
    Save_Shape(pictures / "shape.png");
    // Only 0.png is written under each title folder 1 to 4, so a test that needs another item's
    // title saves it itself.
    for (const char* kind : {"1", "2", "3", "4"})
      Save_Solid(styles.Root() / "title" / kind / "0.png", FACE_WIDTH, FACE_HEIGHT, Title_Grey);
  }

  // Start_Over destroys every frame, so assertions raised while the frames go away are caught too.
  void TearDown() override {
    Start_Over();
    EXPECT_EQ(Take_Assertions(), std::vector<std::string>{});
  }

  /// No items, no frames, no item files.
  void Start_Over() {
    // Tables, panels and the picture cache are cleared before the windows are destroyed; the wait
    // ends only when the toolkit has really removed every top-level window, and item files the
    // savers wrote are deleted.
    Make_Item_Tables();
    Make_LED_Panels();
    Forget_Shared_Pictures();
    for (wxWindow* window : wxTopLevelWindows) window->Destroy();
    Pump_Until([] { return wxTopLevelWindows.IsEmpty(); });
    for (const auto& file : fs::directory_iterator(work.Path() / "countdown")) fs::remove(file);
  }

  template <class Record>
  Record& Add(Item_Table<Record>& table, int& count, const std::string& name, int style, int x,
              int y, const std::function<void(int)>& create, int alpha = 255, int layer = 0) {
    // Takes the next free row, so the first item of a kind gets index 0; the creator receives that
    // index once the record is filled.
    auto& item = table[count++];
    item = std::make_unique<Record>();
    // Countdown records keep their name in names, the other records in name.
    if constexpr (std::is_same_v<Record, Countdown_type>)
      item->names = name;
    else
      item->name = name;
    item->window_type = style;
    // window_h carries the transparency, from 0 to 255.
    item->window_x = x, item->window_y = y, item->window_h = alpha;
    // A layer of LAYER_HIDDEN also marks the item hidden, which is what lets the creator put its
    // frames off.
    item->window_l = layer, item->hide = layer == LAYER_HIDDEN;
    create(count - 1);
    return *item;
  }
  Countdown_type& Countdown(const std::string& name, int style, int x = 100, int y = 120,
                            int alpha = 255) {
    return Add(Countdowns, Countdown_Count, name, style, x, y, Create_cdw_Window, alpha);
  }
  Countup_type& Countup(const std::string& name, int style, int x = 100, int y = 120) {
    return Add(Countups, Countup_Count, name, style, x, y, Create_ups_Window);
  }
  Stopwatch_type& Stopwatch(const std::string& name, int style, int x = 300, int y = 320,
                            int alpha = 255) {
    return Add(Stopwatches, Stopwatch_Count, name, style, x, y, Create_spw_Window, alpha);
  }
  Stopwatch_down_type& Timer(const std::string& name, int style, int x = 300, int y = 320) {
    return Add(Stopwatches_down, Stopwatch_down_Count, name, style, x, y, Create_sdw_Window);
  }

  /// The window of a picture frame made at (200, 210), once the window manager has put it
  /// there: only then is a synthetic pointer where the test says. Empty if it never came.
  static std::string Placed_Window(const Shaped& frame, const std::string& title) {
    const std::string window = Window_Of(title);
    const auto placed = [&] {
      return frame.Is_Placed() && Outer_Position(window) == wxPoint(200, 210);
    };
    // Empty when no window has the title or the wait ran out before the frame stood at (200, 210).
    return !window.empty() && Pump_Until(placed) ? window : "";
  }

  /// An item file of the working folder, read back; nullopt when there is none.
  std::optional<Stopwatch_type> Saved_Stopwatch(int index) const {
    // Read from countdown/<index>.spw in the working folder with the stopwatch layout; nullopt
    // when the saver has not written it.
    Line_Stream file;
    if (!file.Open((work.Path() / "countdown" / (std::to_string(index) + ".spw")).string()))
      return {};
    Stopwatch_type read;
    Read_Fields(file, read, Stopwatch_Layout);
    return read;
  }
  std::optional<Stopwatch_down_type> Saved_Timer(int index) const {
    Line_Stream file;
    if (!file.Open((work.Path() / "countdown" / (std::to_string(index) + ".sdw")).string()))
      return {};
    Stopwatch_down_type read;
    Read_Fields(file, read, Stopwatch_down_Layout);
    return read;
  }
  std::optional<Countdown_type> Saved_Countdown(int index) const {
    Line_Stream file;
    if (!file.Open((work.Path() / "countdown" / (std::to_string(index) + ".cdw")).string()))
      return {};
    Countdown_type read;
    Read_Fields(file, read, Countdown_Layout);
    return read;
  }

  Style_Folder styles;
  testing_support::Temp_Folder work;  // the working folder, where the savers write
  testing_support::Working_Directory here{work.Path()};
  // Frame updates go to window_frames, installed as the seam for the fixture's lifetime; the tests
  // reach it through Installed_Skin_Updates.
  Window_Skin_Updates window_frames;
  platform::Scoped_Install<Skin_Updates> frames_installed{Skin_Updates_Seam(), window_frames};
};

// Sends the command id as a menu event to the frame itself, as a pick from its menu would.
void Choose(wxFrame& frame, int id) {
  wxCommandEvent event(wxEVT_MENU, id);
  event.SetEventObject(&frame);
  frame.ProcessWindowEvent(event);
}

// Where the toolkit centres a frame of that outer size; the probe is never shown and is destroyed
// on return.
wxPoint Centred_Position_Of(const wxSize& size) {
  wxFrame probe(nullptr, wxID_ANY, "probe", wxDefaultPosition, size, wxBORDER_SIMPLE);
  probe.Centre(wxBOTH);
  return probe.GetPosition();
}

// The slot must lie inside the panel table; the reference is to a null entry for a slot without a
// panel.
DotMatrixPanel& Panel(int slot) { return *LED_Panels[static_cast<size_t>(slot)]; }

// The plain and picture countdowns made in between take no LED slot, so the three LED skins get 0
// and 1, 2 and 3, 4 and 5.
TEST_F(Skins, led_skins_take_two_slots_each_and_other_skins_none) {
  const CoreBasicLED& first = *Countdown("LED one", LED_STYLE).the_window->BasicLED;
  Countdown("Plain between", 1);
  Countdown("Picture between", PICTURE_STYLE);
  const CoreBasicLED& second = *Countup("LED two", LED_STYLE).the_window->BasicLED;
  const CoreStopwatchBasicLED& third = *Stopwatch("LED three", LED_STYLE).the_window->BasicLED;
  EXPECT_EQ(first.WhichLED1, 0);
  EXPECT_EQ(first.WhichLED2, 1);
  EXPECT_EQ(second.WhichLED1, 2);
  EXPECT_EQ(second.WhichLED2, 3);
  EXPECT_EQ(third.WhichLED1, 4);
  EXPECT_EQ(third.WhichLED2, 5);
  EXPECT_EQ(LED_Panel_Count, 6);
  EXPECT_EQ(Panel(0).GetParent(), first.LED);
  EXPECT_EQ(Panel(3).GetParent(), second.LEDOnTop);
  // A stopwatch's panel sits one window deeper than a countdown's, under a child of the frame.
  EXPECT_EQ(Panel(5).GetParent()->GetParent(), third.LEDOnTop);
}

TEST_F(Skins, led_countdown_frames_follow_their_style) {
  Countdown_type& item = Countdown("Green frame", LED_STYLE, 140, 150);
  const CoreBasicLED& skin = *item.the_window->BasicLED;
  EXPECT_EQ(item.the_window->String1, "Green LED");
  // After creation the normal frame is shown, the twin hidden, and Whoisontop is 1.
  EXPECT_EQ(skin.Whoisontop, 1);
  EXPECT_TRUE(skin.LED->IsShown());
  EXPECT_FALSE(skin.LEDOnTop->IsShown());
  for (BasicLEDFrame* frame : {skin.LED, skin.LEDOnTop}) {
    EXPECT_EQ(frame->GetTitle(), "Green frame");
    EXPECT_EQ(frame->GetSize(), wxSize(330, 59));
    EXPECT_EQ(frame->GetPosition(), wxPoint(140, 150));
    EXPECT_FALSE(frame->HasFlag(wxRESIZE_BORDER) || frame->HasFlag(wxMAXIMIZE_BOX));
    EXPECT_TRUE(frame->HasFlag(wxCAPTION | wxCLOSE_BOX | wxMINIMIZE_BOX));
    EXPECT_EQ(frame->parent_type, KIND_COUNTDOWN);
  }
  EXPECT_TRUE(skin.LEDOnTop->HasFlag(wxSTAY_ON_TOP));
  EXPECT_FALSE(skin.LED->HasFlag(wxSTAY_ON_TOP));
  // Both panels, the hidden twin's as well, take the style's size, colour and scroll and start
  // with the zero date.
  for (const int slot : {skin.WhichLED1, skin.WhichLED2}) {
    EXPECT_EQ(Panel(slot).GetText(), "00/00/00 00:00:00");
    EXPECT_EQ(Panel(slot).GetPointsize(), wxSize(3, 3));
    EXPECT_EQ(Panel(slot).GetFieldsize(), wxSize(110, 9));
    EXPECT_EQ(Panel(slot).GetLEDColour(), wxColour(0, 255, 0));
    EXPECT_EQ(Panel(slot).GetScrollDirection(), 0);
    EXPECT_EQ(Panel(slot).GetTextAlign(), wxALIGN_CENTER);
  }

  // Colour 8 keeps red, direction 3 scrolls left every 120 ms.
  const CoreBasicLED& defaults = *Countdown("Defaults", LED_DEFAULTS_STYLE).the_window->BasicLED;
  // The twin's panel is checked, so the style reaches the hidden frame's panel at creation too.
  EXPECT_EQ(Panel(defaults.WhichLED2).GetLEDColour(), wxColour(255, 0, 0));
  EXPECT_EQ(Panel(defaults.WhichLED2).GetScrollDirection(), 3);
  EXPECT_EQ(Panel(defaults.WhichLED2).GetScrollSpeed(), 120);
  EXPECT_EQ(Panel(defaults.WhichLED2).GetPointsize(), wxSize(2, 2));
}

// A hidden frame's panel is left alone until its frame is shown, whichever way.
TEST_F(Skins, led_texts_reach_the_shown_panel_and_a_hidden_one_as_it_is_shown) {
  Countdown_type& countdown = Countdown("Ticking", LED_STYLE);
  CoreBasicLED& skin = *countdown.the_window->BasicLED;
  // Sets every date part, with the given second, then sends the countdown's text through the
  // installed updates.
  const auto tick = [&](int second) {
    countdown.cy = 1, countdown.cm = 2, countdown.cd = 3, countdown.ch = 4, countdown.cMins = 5,
    countdown.cs = second;
    Installed_Skin_Updates().update_cdw_text(countdown);
  };
  tick(6);
  EXPECT_EQ(Panel(skin.WhichLED1).GetText(), "01/02/03 04:05:06");
  EXPECT_EQ(Panel(skin.WhichLED2).GetText(), "00/00/00 00:00:00") << "the hidden twin";
  // Showing the twin hands it the latest text at once.
  skin.SwitchShown();
  EXPECT_EQ(Panel(skin.WhichLED2).GetText(), "01/02/03 04:05:06");
  // With both frames hidden, the new second changes neither panel; showing the twin from the item
  // action then brings it.
  skin.HideAll();
  tick(7);
  EXPECT_EQ(Panel(skin.WhichLED2).GetText(), "01/02/03 04:05:06");
  Act_On_Item_Skins(KIND_COUNTDOWN, 0, Skin_Action::Switch_Shown);
  EXPECT_TRUE(skin.LEDOnTop->IsShown());
  EXPECT_EQ(Panel(skin.WhichLED2).GetText(), "01/02/03 04:05:07");
  // Switching back to the normal frame brings it the second it missed while hidden.
  skin.SwitchShown();
  EXPECT_EQ(Panel(skin.WhichLED1).GetText(), "01/02/03 04:05:07");

  // Style 2 for stopwatches is colour 5, read as magenta, with the stopwatch's own zero time.
  Stopwatch_type& stopwatch = Stopwatch("Lap", LED_STYLE);
  CoreStopwatchBasicLED& watch = *stopwatch.the_window->BasicLED;
  EXPECT_EQ(Panel(watch.WhichLED1).GetText(), "00:00:00.0");
  EXPECT_EQ(Panel(watch.WhichLED1).GetLEDColour(), wxColour(255, 0, 255));
  Installed_Skin_Updates().Show_spw_Time(stopwatch, "00:01:05.3");
  EXPECT_EQ(Panel(watch.WhichLED1).GetText(), "00:01:05.3");
  EXPECT_EQ(Panel(watch.WhichLED2).GetText(), "00:00:00.0");
  watch.SwitchShown();
  EXPECT_EQ(Panel(watch.WhichLED2).GetText(), "00:01:05.3");
}

/// The scroll steps of a panel, as its own timer would fire them.
void Scroll_Steps(DotMatrixPanel& panel, int steps) {
  wxTimer timer(&panel, ScrollTimerId);
  for (int i = 0; i < steps; ++i) {
    wxTimerEvent event(timer);
    panel.GetEventHandler()->ProcessEvent(event);
  }
}

/// The leftmost field column with a lit cell; -1 when none is lit.
int First_Lit_Column(const DotMatrixPanel& panel) {
  const MatrixObject& field = panel.GetField();
  for (int x = 0; x < field.GetWidth(); ++x)
    for (int y = 0; y < field.GetHeight(); ++y)
      if (field.GetCell(x, y) > 0) return x;
  return -1;
}

// Each step moves the text one column left, so 20 steps put its first lit column at 90 and one
// more at 89.
TEST_F(Skins, a_scrolling_led_text_set_again_scrolls_on_from_where_it_stands) {
  Countdown_type& countdown = Countdown("Scrolling", LED_DEFAULTS_STYLE);
  CoreBasicLED& skin = *countdown.the_window->BasicLED;
  DotMatrixPanel& panel = Panel(skin.WhichLED1);
  Scroll_Steps(panel, 20);
  ASSERT_EQ(First_Lit_Column(panel), 90);
  // Setting the same text, or another of the same form, leaves the text where the scroll had it.
  skin.ChangeText("00/00/00 00:00:00");
  EXPECT_EQ(First_Lit_Column(panel), 90);
  skin.ChangeText("01/02/03 04:05:06");
  EXPECT_EQ(panel.GetText(), "01/02/03 04:05:06");
  EXPECT_EQ(First_Lit_Column(panel), 90);
  Scroll_Steps(panel, 1);
  EXPECT_EQ(First_Lit_Column(panel), 89);

  // A text of another form starts where the scroll starts, just outside the field.
  skin.ChangeText("Over");
  EXPECT_EQ(First_Lit_Column(panel), -1);
}

// Only the shown frame's panel scrolls; the one shown by a switch goes on from where
// the other stood, and a text of another form still starts the scroll over.
TEST_F(Skins, only_the_shown_panel_scrolls_and_a_switch_goes_on_from_where_it_stood) {
  // At creation only the normal frame's panel scrolls; the hidden twin's is paused.
  CoreBasicLED& skin = *Countdown("Scrolling", LED_DEFAULTS_STYLE).the_window->BasicLED;
  DotMatrixPanel& normal = Panel(skin.WhichLED1);
  DotMatrixPanel& twin = Panel(skin.WhichLED2);
  EXPECT_FALSE(normal.IsScrollPaused());
  EXPECT_TRUE(twin.IsScrollPaused());
  Scroll_Steps(normal, 20);
  ASSERT_EQ(First_Lit_Column(normal), 90);
  // The twin, shown in place of the normal frame, starts at column 90 where the normal panel
  // stood, and the normal panel pauses.
  skin.SwitchShown();
  EXPECT_TRUE(normal.IsScrollPaused());
  EXPECT_FALSE(twin.IsScrollPaused());
  EXPECT_EQ(First_Lit_Column(twin), 90);
  skin.ChangeText("01/02/03 04:05:06");
  EXPECT_EQ(twin.GetText(), "01/02/03 04:05:06");
  Scroll_Steps(twin, 1);
  EXPECT_EQ(First_Lit_Column(twin), 89);

  // HideAll pauses both panels; a text of another form set meanwhile reaches each panel as its
  // frame is shown and starts outside the field.
  skin.HideAll();
  EXPECT_TRUE(normal.IsScrollPaused() && twin.IsScrollPaused());
  skin.ChangeText("Over");
  skin.SwitchShown();
  EXPECT_FALSE(twin.IsScrollPaused());
  EXPECT_EQ(twin.GetText(), "Over");
  EXPECT_EQ(First_Lit_Column(twin), -1) << "just outside the field";
  skin.SwitchShown();
  EXPECT_EQ(normal.GetText(), "Over");
  EXPECT_EQ(First_Lit_Column(normal), -1);
}

// A scroll step is drawn on the frame at once, outside the toolkit's paints; the screen
// must then show what a paint of the panel shows, step after step.
TEST_F(Skins, each_scroll_step_shows_what_a_paint_of_the_panel_shows) {
  Countdown_type& countdown = Countdown("Stepping", LED_DEFAULTS_STYLE, 100, 120);
  CoreBasicLED& skin = *countdown.the_window->BasicLED;
  skin.ChangeText("01/02/03 04:05:06");
  DotMatrixPanel& panel = Panel(skin.WhichLED1);
  // True when the screen shows the panel's paint, with some LED lit if asked.
  const auto shows_a_paint = [&](bool lit_wanted) {
    const std::string window = Window_Of("Stepping");
    if (window.empty()) return false;
    const testing_support::Window_Pixels shown(Test_Desktop(), window);
    wxBitmap bitmap(panel.GetClientSize());
    {
      wxMemoryDC dc(bitmap);
      panel.Paint(dc);
    }
    const wxImage painted = bitmap.ConvertToImage();
    const wxPoint at = panel.GetPosition();
    bool lit = false;
    for (int y = 0; y < painted.GetHeight(); ++y)
      for (int x = 0; x < painted.GetWidth(); ++x) {
        const testing_support::Rgb pixel{painted.GetRed(x, y), painted.GetGreen(x, y),
                                         painted.GetBlue(x, y)};
        if (shown.At(at.x + x, at.y + y) != pixel) return false;
        lit = lit || std::max({pixel.red, pixel.green, pixel.blue}) > 200;
      }
    return lit || !lit_wanted;
  };
  // The first wait ends once the text has scrolled in far enough to light some LED.
  ASSERT_TRUE(Pump_Until([&] { return shows_a_paint(true); })) << "the text entering";
  // The field's own timer steps in between too.
  for (int step = 0; step < 40; ++step) {
    Scroll_Steps(panel, 1);
    // Each step must reach the screen unchanged, with or without lit LEDs.
    ASSERT_TRUE(Pump_Until([&] { return shows_a_paint(false); })) << "after step " << step;
  }
}

// A new second repaints only the columns it changed; the frame must then look as one
// that was given that text at once.
TEST_F(Skins, a_changed_led_text_looks_as_one_painted_whole) {
  // Sets the second, then sends the text and the window update, the way the clock does.
  const auto show = [&](Countdown_type& countdown, int second) {
    countdown.cy = 1, countdown.cm = 2, countdown.cd = 3, countdown.ch = 4, countdown.cMins = 5,
    countdown.cs = second;
    Installed_Skin_Updates().update_cdw_text(countdown);
    Installed_Skin_Updates().update_window(countdown);
  };
  const auto pixels = [](const std::string& title) {
    const std::string window = Window_Of(title);
    return window.empty() ? testing_support::Window_Pixels()
                          : testing_support::Window_Pixels(Test_Desktop(), window);
  };
  // Green LEDs of style 2: green above 200 with little red.
  const auto lit = [](testing_support::Rgb pixel) { return pixel.green > 200 && pixel.red < 50; };
  // Pumps until the first window shows a lit LED and its whole capture equals the other's.
  const auto alike = [&](const std::string& title, const std::string& other) {
    return Pump_Until([&] {
      const testing_support::Window_Pixels shown = pixels(title);
      return shown.Has(lit) && shown == pixels(other);
    });
  };
  // The three frames stand at different heights so each can be captured on its own.
  Countdown_type& changed = Countdown("Changed second", LED_STYLE, 100, 120);
  show(changed, 6);
  show(Countdown("Second before", LED_STYLE, 100, 300), 6);
  ASSERT_TRUE(alike("Changed second", "Second before")) << "the first text drawn";
  // The changed frame goes from 6 to 7 through a partial repaint, while Whole second is made fresh
  // and given 7 at once.
  show(changed, 7);
  show(Countdown("Whole second", LED_STYLE, 100, 480), 7);
  EXPECT_TRUE(alike("Changed second", "Whole second"));
}

TEST_F(Skins, led_stopwatch_frames_are_one_row_whose_buttons_act_on_both) {
  // A plain timer first makes the LED timer index 1, which its frames report as Which_stopwatch.
  Timer("Before", 1);
  Stopwatch_down_type& timer = Timer("Egg", LED_STYLE, 333, 222);
  const CoreStopwatchBasicLED& skin = *timer.the_window->BasicLED;
  EXPECT_EQ(skin.Whoisontop, 1);
  for (BasicStopwatchLEDFrame* frame : {skin.LED, skin.LEDOnTop}) {
    EXPECT_EQ(frame->GetPosition(), wxPoint(333, 222));
    EXPECT_EQ(frame->Which_updown, 2);
    EXPECT_EQ(frame->Which_stopwatch, 1);
    EXPECT_EQ(frame->parent_type, KIND_TIMER);
    const wxWindow& display = Panel(frame == skin.LED ? skin.WhichLED1 : skin.WhichLED2);
    // The timer's field is 56 by 9 LEDs at point size 3, placed left of Start and Reset, in a
    // client area wide enough for the panel and two buttons.
    EXPECT_EQ(display.GetSize(), wxSize(56 * 3, 9 * 3));
    EXPECT_LT(display.GetPosition().x, frame->button->GetPosition().x);
    EXPECT_LT(frame->button->GetPosition().x, frame->button2->GetPosition().x);
    EXPECT_EQ(frame->button->GetLabel(), "Start");
    EXPECT_EQ(frame->button2->GetLabel(), "Reset");
    EXPECT_GE(frame->GetClientSize().x, display.GetSize().x + frame->button->GetSize().x * 2);
  }
  // A click on the twin's Start/Stop starts the timer, and the label it returns is put on both
  // frames' buttons.
  wxCommandEvent click(wxEVT_BUTTON, skin.LEDOnTop->button->GetId());
  click.SetEventObject(skin.LEDOnTop->button);
  skin.LEDOnTop->button->ProcessWindowEvent(click);
  EXPECT_EQ(skin.LED->button->GetLabel(), "Stop");
  EXPECT_EQ(skin.LEDOnTop->button->GetLabel(), "Stop");
}

TEST_F(Skins, led_frames_hide_their_pair_from_the_menu_and_on_close) {
  Countup_type& countup = Countup("Closing LED", LED_STYLE);
  CoreBasicLED& skin = *countup.the_window->BasicLED;
  // The on-top menu item shows the twin: Whoisontop 0 and the item's YAOTV 1.
  Choose(*skin.LED, ID_MENU_ON_TOP);
  EXPECT_EQ(skin.Whoisontop, 0);
  EXPECT_EQ(countup.YAOTV, 1);
  // Closing the twin is vetoed, so Close returns false; the item is marked hidden and Whoisontop
  // becomes 3.
  EXPECT_FALSE(skin.LEDOnTop->Close());
  EXPECT_EQ(countup.hide, 1);
  EXPECT_EQ(skin.Whoisontop, 3);

  Stopwatch_type& stopwatch = Stopwatch("Hiding LED", LED_STYLE);
  Choose(*stopwatch.the_window->BasicLED->LED, ID_MENU_HIDE);
  EXPECT_EQ(stopwatch.hide, 1);
  EXPECT_FALSE(stopwatch.the_window->BasicLED->LED->IsShown());
}

TEST_F(Skins, a_full_led_table_leaves_frames_without_panels) {
  // One slot short of a full table: the normal frame gets slot MAX_ITEMS - 1, the twin slot
  // MAX_ITEMS, for which no panel is made.
  LED_Panel_Count = MAX_ITEMS - 1;
  Countdown_type& countdown = Countdown("Last slot", LED_STYLE);
  const CoreBasicLED& skin = *countdown.the_window->BasicLED;
  EXPECT_EQ(skin.WhichLED1, MAX_ITEMS - 1);
  EXPECT_EQ(skin.WhichLED2, MAX_ITEMS);
  EXPECT_EQ(LED_Panel_Count, MAX_ITEMS);
  EXPECT_EQ(Panel(MAX_ITEMS - 1).GetParent(), skin.LED);
  EXPECT_TRUE(skin.LEDOnTop->GetChildren().empty());
  // Updates to a skin whose twin has no panel must raise no assertion, which TearDown checks.
  Installed_Skin_Updates().update_cdw_text(countdown);
  Installed_Skin_Updates().update_window(countdown);

  Stopwatch_type& stopwatch = Stopwatch("No room", LED_STYLE);
  const CoreStopwatchBasicLED& watch = *stopwatch.the_window->BasicLED;
  // The stopwatch finds no room for either panel, but its buttons still stand and its time updates
  // leave the count at MAX_ITEMS.
  EXPECT_EQ(watch.WhichLED1, MAX_ITEMS);
  EXPECT_EQ(watch.LED->button->GetLabel(), "Start");
  Installed_Skin_Updates().Show_spw_Time(stopwatch, "00:00:01.0");
  EXPECT_EQ(LED_Panel_Count, MAX_ITEMS);
}

TEST_F(Skins, picture_frames_are_untitled_shaped_and_built_from_the_style) {
  // The picture style sets the holder's String1 to its folder name, Test.
  Countdown_type& item = Countdown("Brass face", PICTURE_STYLE, 160, 170);
  const PictureWindow& skin = *item.the_window->Picture;
  EXPECT_EQ(item.the_window->String1, "Test");
  EXPECT_EQ(skin.Whoisontop, 1);
  EXPECT_TRUE(skin.set1->IsShown());
  EXPECT_FALSE(skin.set2->IsShown());
  // Both frames are shaped, without caption or taskbar entry, sized to the shape picture and
  // placed where the item says.
  for (Shaped* frame : {skin.set1, skin.set2}) {
    EXPECT_TRUE(frame->HasFlag(wxFRAME_SHAPED));
    EXPECT_TRUE(frame->HasFlag(wxFRAME_NO_TASKBAR));
    EXPECT_FALSE(frame->HasFlag(wxCAPTION));
    EXPECT_EQ(frame->GetClientSize(), wxSize(FACE_WIDTH, FACE_HEIGHT));
    EXPECT_EQ(frame->GetPosition(), wxPoint(160, 170));
    EXPECT_EQ(frame->parent_type, KIND_COUNTDOWN);
    // Place 6 holds the first hour digit and place 11 the second seconds digit.
    EXPECT_EQ(wxPoint(frame->Hour1x, frame->Hour1y), Place(6));
    EXPECT_EQ(wxPoint(frame->Sec2x, frame->Sec2y), Place(11));
    EXPECT_TRUE(frame->addition1.IsOk());
    EXPECT_TRUE(frame->background.IsOk());
    EXPECT_TRUE(frame->P9bmp.IsOk());
  }
  EXPECT_TRUE(skin.set2->HasFlag(wxSTAY_ON_TOP));
  EXPECT_FALSE(skin.set1->HasFlag(wxSTAY_ON_TOP));
  EXPECT_FALSE(skin.set1->Close()) << "a picture frame is never closed";
  EXPECT_TRUE(skin.set1->IsShown());
  EXPECT_EQ(item.hide, 0);

  // The shape: the key colour out, (255, 150, 255) out of countdown frames only.
  const wxRegion dated = Shape_Region(skin.set1->bmp, DATED_SHAPE_TOLERANCE);
  const wxRegion stopwatch = Shape_Region(skin.set1->bmp, STOPWATCH_SHAPE_TOLERANCE);
  // Column 0 is cut at both tolerances and row 29 kept; only the countdown tolerance also cuts
  // column 47.
  EXPECT_EQ(dated.Contains(0, 5), wxOutRegion);
  EXPECT_EQ(stopwatch.Contains(0, 5), wxOutRegion);
  EXPECT_EQ(dated.Contains(FACE_WIDTH - 1, 5), wxOutRegion);
  EXPECT_EQ(stopwatch.Contains(FACE_WIDTH - 1, 5), wxInRegion);
  EXPECT_EQ(dated.Contains(5, FACE_HEIGHT - 1), wxInRegion);
  EXPECT_EQ(dated.Contains(5, 5), wxInRegion);
}

TEST_F(Skins, picture_pairs_switch_and_hide_as_whoisontop_says_and_centre_what_they_show) {
  PictureWindow& skin = *Countup("Switching", PICTURE_STYLE, 10, 20).the_window->Picture;
  // Measured before the switch: the twin comes up centred by the normal frame's outer size.
  const wxPoint centred = Centred_Position_Of(skin.set1->GetSize());
  // The twin is shown centred while the hidden normal frame keeps (10, 20).
  skin.SwitchShown();
  EXPECT_EQ(skin.Whoisontop, 0);
  EXPECT_TRUE(skin.set2->IsShown());
  EXPECT_FALSE(skin.set1->IsShown());
  EXPECT_EQ(skin.set2->GetPosition(), centred);
  EXPECT_EQ(skin.set1->GetPosition(), wxPoint(10, 20));
  // HideAll gives 3 from Whoisontop 0 and 4 from 1; a switch from either brings the twin back as
  // 0.
  skin.HideAll();
  EXPECT_EQ(skin.Whoisontop, 3);
  skin.SwitchShown();
  EXPECT_EQ(skin.Whoisontop, 0);
  // From 0 a switch shows the normal frame, now centred as well.
  skin.SwitchShown();
  EXPECT_EQ(skin.Whoisontop, 1);
  EXPECT_EQ(skin.set1->GetPosition(), centred);
  skin.HideAll();
  EXPECT_EQ(skin.Whoisontop, 4);
  skin.SwitchShown();  // after hiding the normal frame, the twin comes back
  EXPECT_EQ(skin.Whoisontop, 0);
  EXPECT_TRUE(skin.set2->IsShown());
}

// A black 48 by 30 bitmap painted by the given call and returned as an image, so a test reads a
// frame's paint without the screen.
wxImage Painted(const std::function<void(wxDC&)>& paint) {
  wxBitmap target(FACE_WIDTH, FACE_HEIGHT, 24);
  {
    wxMemoryDC dc(target);
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    paint(dc);
  }
  return target.ConvertToImage();
}

wxColour Colour_At(const wxImage& image, wxPoint at) {
  // The pixel one down and one right of the place, inside the 4 by 4 digit, so no edge of the
  // picture is read.
  at += wxPoint(1, 1);
  return wxColour(image.GetRed(at.x, at.y), image.GetGreen(at.x, at.y), image.GetBlue(at.x, at.y));
}

/// The digit drawn at each place, or -1 where the title shows.
std::vector<int> Digits_Shown(const wxImage& image, const std::vector<wxPoint>& places) {
  std::vector<int> shown;
  for (const wxPoint& at : places) {
    // -2 marks a colour that is neither a digit nor the title grey.
    int found = Colour_At(image, at) == Title_Grey ? -1 : -2;
    for (int digit = 0; digit <= 9; ++digit)
      if (Colour_At(image, at) == Digit_Colour(digit)) found = digit;
    shown.push_back(found);
  }
  return shown;
}

std::vector<wxPoint> All_Places() {
  std::vector<wxPoint> places;
  for (int place = 0; place < 12; ++place) places.push_back(Place(place));
  return places;
}

TEST_F(Skins, countdown_pictures_paint_the_title_and_the_signed_digit_rule) {
  Countdown_type& item = Countdown("Digits", PICTURE_STYLE);
  // The year has three digits and the month and day are negative.
  item.cy = 123, item.cm = -5, item.cd = -15, item.ch = 4, item.cMins = 56, item.cs = 7;
  Shaped& frame = *item.the_window->Picture->set2;
  const wxImage image = Painted([&](wxDC& dc) { frame.Paint(dc); });
  // Places 6 to 11 read 04, 56 and 07, each part as two digits.
  EXPECT_EQ(Digits_Shown(image, All_Places()),
            (std::vector<int>{-1, 3, 0, -1, -1, -1, 0, 4, 5, 6, 0, 7}));

  // With parent_type 0 the frame has no item to read, so the title shows at every place.
  frame.parent_type = 0;  // no item: the title alone
  EXPECT_EQ(Digits_Shown(Painted([&](wxDC& dc) { frame.Paint(dc); }), All_Places()),
            std::vector<int>(12, -1));
}

TEST_F(Skins, stopwatch_pictures_read_the_running_count_and_timers_their_digits) {
  Stopwatch_type& stopwatch = Stopwatch("Running", PICTURE_STYLE);
  stopwatch.miliseconds_total =
      36000 + 2 * 600 + 3 * 10 + 4 - 7;  // 1 h 2 min 3.4 s with the 7 ticks
  // The recorder reports 7 as the running count; the paint adds it to the stored total.
  stopwatch.times = std::make_unique<recorders::Ticks>(7);
  ShapedStopwatch& frame = *stopwatch.the_window->Picture->set1;
  std::vector<wxPoint> places = All_Places();
  // A stopwatch face reads hours, minutes and seconds at places 0 to 5, the tenths 10 pixels left
  // of place 6, and the title at place 6.
  places.resize(7);
  places[6].x -= 10;  // the tenths
  places.push_back(Place(6));
  // 36000 + 1200 + 34 tenths read as 01:02:03.4.
  EXPECT_EQ(Digits_Shown(Painted([&](wxDC& dc) { frame.Paint(dc); }), places),
            (std::vector<int>{0, 1, 0, 2, 0, 3, 4, -1}));
  EXPECT_EQ(stopwatch.miliseconds, 7) << "the paint stores the count it read";

  Stopwatch_down_type& timer = Timer("Running down", PICTURE_STYLE);
  timer.miliseconds_start = 100;
  const PictureStopwatchWindow& skin = *timer.the_window->Picture;
  // The timer's digits go to both frames, hidden twin included.
  Installed_Skin_Updates().Show_sdw_Digits(timer, 12, 34, 56, 7);
  for (ShapedStopwatch* each : {skin.set1, skin.set2})
    EXPECT_EQ(Digits_Shown(Painted([&](wxDC& dc) { each->Paint(dc); }), places),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, -1}));
  // From the finishing tick on the frames read 00:00:00.0, like the timer's other frames.
  timer.finished = 1;
  Installed_Skin_Updates().Show_sdw_Time(timer, "00:00:00.0");
  for (ShapedStopwatch* each : {skin.set1, skin.set2})
    EXPECT_EQ(Digits_Shown(Painted([&](wxDC& dc) { each->Paint(dc); }), places),
              (std::vector<int>{0, 0, 0, 0, 0, 0, 0, -1}));
}

TEST_F(Skins, a_timer_that_finishes_writes_zeros_into_its_picture_frames) {
  recorders::Log log;
  recorders::Alerts alerts(log);
  recorders::Sound sound(log);
  platform::Scoped_Install alerting(Alert_Opener_Seam(), alerts);
  platform::Scoped_Install playing(platform::Sound_Backend_Seam(), sound);
  Stopwatch_down_type& timer = Timer("Egg", PICTURE_STYLE);
  // 37 tenths, which the first tick shows as 0 h, 0 min, 3 s and 7 tenths.
  timer.miliseconds_start = 37;
  const PictureStopwatchWindow& skin = *timer.the_window->Picture;
  auto time_parts = [](const ShapedStopwatch& frame) {
    return std::vector<int>{frame.d_Hours, frame.d_Mins, frame.d_Seconds, frame.d_Mills};
  };

  Tick_sdw(timer);
  for (ShapedStopwatch* each : {skin.set1, skin.set2})
    EXPECT_EQ(time_parts(*each), (std::vector<int>{0, 0, 3, 7}));
  timer.miliseconds_total = 37;  // counted down to nothing
  Tick_sdw(timer);
  EXPECT_EQ(timer.finished, 1);
  // Finishing plays the sound once and opens one alert, both taken by recorders.
  EXPECT_EQ(log, (recorders::Log{"play Beep.wav", "alert Stopwatch : Egg"}));
  for (ShapedStopwatch* each : {skin.set1, skin.set2})
    EXPECT_EQ(time_parts(*each), (std::vector<int>{0, 0, 0, 0})) << "not the last digits";
}

TEST_F(Skins, a_picture_style_without_its_pictures_builds_unshaped_100_by_100_frames) {
  // A plain countdown first makes the picture countdown index 1, for which no title image exists.
  Countdown("Has the title image 0", 1);
  Countdown_type& countdown = Countdown("No pictures", NO_PICTURES_STYLE, 50, 60);
  Shaped& frame = *countdown.the_window->Picture->set1;
  EXPECT_FALSE(frame.bmp.IsOk());
  EXPECT_FALSE(frame.addition1.IsOk());
  // Without a shape picture the frame falls back to an unshaped 100 by 100 at the stored place.
  EXPECT_EQ(frame.GetSize(), wxSize(100, 100));
  EXPECT_EQ(frame.GetPosition(), wxPoint(50, 60));
  const wxImage face = Painted([&](wxDC& dc) { frame.Paint(dc); });
  // Where the title would be, the paint leaves only the frame's background colour.
  EXPECT_EQ(Colour_At(face, Place(0)), frame.GetBackgroundColour())
      << "no leftovers where the title is missing";
  // A real paint through the toolkit must raise no assertion either.
  frame.Refresh();
  Pump(50ms);

  // The stopwatch frame without pictures still has its Start button.
  Stopwatch("Has the title image 0", 1);
  ShapedStopwatch& watch =
      *Stopwatch("No pictures either", NO_PICTURES_STYLE).the_window->Picture->set1;
  EXPECT_EQ(watch.GetSize(), wxSize(100, 100));
  EXPECT_EQ(watch.button->GetLabel(), "Start");
}

/// Counts the picture files the frames read, and reads them as the program does.
class Picture_Reads : public Picture_Reader {
 public:
  // Counts each path, then reads it with the guarded reader as the frames otherwise would.
  wxBitmap Read(const wxString& path) override {
    ++count[path.ToStdString()];
    return Guarded_Png_Reader().Read(path);
  }

  std::map<std::string, int> count;
};

TEST_F(Skins, each_picture_file_is_read_once_and_shared_by_every_frame_that_shows_it) {
  // The title of the second countdown, index 1, so it gets a title picture of its own.
  Save_Solid(styles.Root() / "title" / "1" / "1.png", FACE_WIDTH, FACE_HEIGHT, Title_Grey);
  Picture_Reads reads;
  const platform::Scoped_Install counting(Picture_Reader_Seam(), reads);
  const PictureWindow& first = *Countdown("First", PICTURE_STYLE).the_window->Picture;
  const PictureWindow& second = *Countdown("Second", PICTURE_STYLE).the_window->Picture;
  const PictureWindow& since = *Countup("Since", PICTURE_STYLE).the_window->Picture;
  const PictureStopwatchWindow& lap = *Stopwatch("Lap", PICTURE_STYLE).the_window->Picture;
  const PictureStopwatchWindow& egg = *Timer("Egg", PICTURE_STYLE).the_window->Picture;
  Countdown("No pictures", NO_PICTURES_STYLE);
  Countdown("None either", NO_PICTURES_STYLE);

  // Five items and two styles, yet each picture path was read only once.
  for (const auto& [path, count] : reads.count) EXPECT_EQ(count, 1) << path;
  const std::string style = (styles.Root() / "style").string();
  EXPECT_EQ(reads.count.count(style + "/Test/7.png"), 1u);
  // A picture that is not there is looked for once and then remembered as missing.
  EXPECT_EQ(reads.count.count(style + "/Nothing here/7.png"), 1u) << "no picture, remembered";

  const Shaped_Frame& reference = *first.set1;
  // IsSameAs holds only for bitmaps sharing the same data, so every frame of every item uses the
  // first frame's digit, background and shape.
  for (const Shaped_Frame* frame : std::initializer_list<const Shaped_Frame*>{
           first.set2, second.set1, second.set2, since.set1, since.set2, lap.set1, lap.set2,
           egg.set1, egg.set2}) {
    EXPECT_TRUE(frame->P7bmp.IsOk());
    EXPECT_TRUE(frame->P7bmp.IsSameAs(reference.P7bmp)) << frame->GetTitle();
    EXPECT_TRUE(frame->background.IsSameAs(reference.background)) << frame->GetTitle();
    EXPECT_TRUE(frame->bmp.IsSameAs(reference.bmp)) << frame->GetTitle();
  }
  EXPECT_TRUE(first.set2->addition1.IsSameAs(reference.addition1)) << "one title, both frames";
  EXPECT_TRUE(second.set1->addition1.IsOk());
  EXPECT_FALSE(second.set1->addition1.IsSameAs(reference.addition1)) << "each item its title";
}

TEST_F(Skins, pictures_the_guard_refuses_draw_nothing_in_every_role) {
  const std::string header =
      std::string(testing_support::PNG_SIGNATURE) + testing_support::Grey_Header_Chunk(288, 87, 8);
  // Each refused file is put in turn as the shape, the background and digit 4 of a copy of the
  // Test folder.
  const struct {
    const char* name;
    std::string bytes;
  } refused[] = {
      {"a chunk claiming 2 GB",
       header + std::string("\x7f\xff\xff\xf0tEXt", 8) + std::string(64, 'x')},
      {"8000 x 8000", testing_support::Black_Grey_Png(8000, 8000, 1)},
      {"one row past an 8K screen", testing_support::Black_Grey_Png(7680, 4321, 1)},
  };
  const fs::path pictures = styles.Root() / "style";
  for (int index = 1; index < 9; ++index)  // a title to show where no digit is drawn
    Save_Solid(styles.Root() / "title" / "1" / (std::to_string(index) + ".png"), FACE_WIDTH,
               FACE_HEIGHT, Title_Grey);
  // One style number per copy, from 30 on, nine in all.
  int style = 30;
  for (const auto& picture : refused) {
    for (const char* role : {"shape.png", "background.png", "4.png"}) {
      // The folder names the file and its role; the copy is what the new style file points to.
      const std::string folder = std::string(picture.name) + ", " + role;
      fs::copy(pictures / "Test", pictures / folder);
      testing_support::Write_File(pictures / folder / role, picture.bytes);
      styles.Write(std::to_string(style) + ".sty", Picture_Style(folder));
      styles.Write(std::to_string(style) + ".sty_spw", Picture_Style(folder));
      Countdown_type& countdown = Countdown(folder, style);
      countdown.cy = 44, countdown.cm = 12;
      Shaped& frame = *countdown.the_window->Picture->set1;
      ShapedStopwatch& watch = *Stopwatch(folder + " watch", style).the_window->Picture->set2;
      ++style;

      const std::string role_name(role);
      const bool shape = role_name == "shape.png";
      // Only a refused shape leaves bmp empty and both frames at the unshaped 100 by 100; a
      // refused background or digit leaves only that picture empty.
      EXPECT_EQ(frame.bmp.IsOk(), !shape) << folder;
      EXPECT_EQ(frame.GetSize() == wxSize(100, 100), shape) << folder;
      EXPECT_EQ(watch.GetSize() == wxSize(100, 100), shape) << folder;
      EXPECT_EQ(frame.background.IsOk(), role_name != "background.png") << folder;
      EXPECT_EQ(watch.P4bmp.IsOk(), role_name != "4.png") << folder;
      // Places 0 and 1 show the year 44, or the title where digit 4 was refused; places 2 and 3
      // show the month 12.
      const int four = role_name == "4.png" ? -1 : 4;
      EXPECT_EQ(Digits_Shown(Painted([&](wxDC& dc) { frame.Paint(dc); }),
                             {Place(0), Place(1), Place(2), Place(3)}),
                (std::vector<int>{four, four, 1, 2}))
          << folder;
    }
  }
}

TEST_F(Skins, picture_folders_and_images_are_found_under_the_bytes_the_style_names) {
  const fs::path pictures = styles.Root() / "style";
  const struct {
    std::string folder, shape;
  } names[] = {
      {"Z\xC3\xBCrich caf\xC3\xA9", "Form \xC3\xA4.png"},  // UTF-8
      {"caf\xE9", "\xE9t\xE9.png"},                        // 8-bit, no UTF-8
  };
  int style = 20;
  for (const auto& name : names) {
    fs::copy(pictures / "Test", pictures / name.folder);
    fs::rename(pictures / name.folder / "shape.png", pictures / name.folder / name.shape);
    std::string text = Picture_Style(name.folder);
    // Nine characters, the length of shape.png, are replaced by the renamed file.
    text.replace(text.find("shape.png"), 9, name.shape);
    styles.Write(std::to_string(style) + ".sty", text);
    const Shaped& frame =
        *Countdown("Named " + std::to_string(style), style).the_window->Picture->set1;
    // The shape's client size proves the renamed shape was found, the background and digit 0 that
    // the folder was.
    EXPECT_EQ(frame.GetClientSize(), wxSize(FACE_WIDTH, FACE_HEIGHT)) << name.folder;
    EXPECT_TRUE(frame.background.IsOk()) << name.folder;
    EXPECT_TRUE(frame.P0bmp.IsOk()) << name.folder;
    ++style;
  }
}

void Mouse(wxWindow& frame, wxEventType type, wxPoint at, bool left_down) {
  // Position in the frame's own coordinates, with the left button held or not, processed by the
  // frame itself.
  wxMouseEvent event(type);
  event.SetPosition(at);
  event.SetLeftDown(left_down);
  event.SetEventObject(&frame);
  frame.ProcessWindowEvent(event);
}

TEST_F(Skins, dragging_a_picture_frame_moves_it_alone_and_saves_the_items_at_each_step) {
  Countdown_type& countdown = Countdown("Drag me", PICTURE_STYLE, 200, 210);
  Stopwatch("Saved too", 1, 30, 40);
  Shaped& frame = *countdown.the_window->Picture->set1;
  // Positions are read back only once the window manager has placed the frame.
  const std::string window = Placed_Window(frame, "Drag me");
  ASSERT_FALSE(window.empty());

  // The press captures the mouse and takes (5, 5) as the grab point.
  Mouse(frame, wxEVT_LEFT_DOWN, wxPoint(5, 5), true);
  EXPECT_TRUE(frame.HasCapture());
  Mouse(frame, wxEVT_MOTION, wxPoint(25, 15), false);  // no button: no drag
  EXPECT_EQ(frame.GetPosition(), wxPoint(200, 210));
  EXPECT_FALSE(Saved_Countdown(0));
  // With the button held, moving the grab point by (20, 10) moves only the normal frame to (220,
  // 220), and every item is saved.
  Mouse(frame, wxEVT_MOTION, wxPoint(25, 15), true);
  EXPECT_EQ(frame.GetPosition(), wxPoint(220, 220));
  EXPECT_EQ(countdown.the_window->Picture->set2->GetPosition(), wxPoint(200, 210));
  ASSERT_TRUE(Saved_Countdown(0));
  EXPECT_EQ(Saved_Countdown(0)->window_x, 220);
  EXPECT_EQ(Saved_Countdown(0)->window_y, 220);
  // The plain stopwatch's file is written too, with its own place.
  ASSERT_TRUE(Saved_Stopwatch(0));
  EXPECT_EQ(Saved_Stopwatch(0)->window_x, 30);
  Mouse(frame, wxEVT_LEFT_UP, wxPoint(25, 15), false);
  EXPECT_FALSE(frame.HasCapture());
  Mouse(frame, wxEVT_LEFT_UP, wxPoint(25, 15), false);  // no capture left: nothing
  EXPECT_TRUE(Pump_Until([&] { return Outer_Position(window) == wxPoint(220, 220); }));

  // Moving a countdown's picture frame otherwise writes nothing.
  fs::remove(work.Path() / "countdown" / "0.cdw");
  // Centring moves the countdown's frame without writing its file.
  Choose(frame, ID_MENU_CENTER);
  EXPECT_FALSE(Saved_Countdown(0));
}

// A busy program gets its drag's motion dropped by the toolkit: only the press and the release.
TEST_F(Skins, a_drag_that_brought_no_motion_ends_where_the_button_went_up) {
  Countdown_type& countdown = Countdown("Quick drag", PICTURE_STYLE, 200, 210);
  Shaped& frame = *countdown.the_window->Picture->set1;
  const std::string window = Placed_Window(frame, "Quick drag");
  ASSERT_FALSE(window.empty());

  // The release alone, 20 right and 10 down from the press, moves the frame and saves it.
  Mouse(frame, wxEVT_LEFT_DOWN, wxPoint(5, 5), true);
  Mouse(frame, wxEVT_LEFT_UP, wxPoint(25, 15), false);
  EXPECT_FALSE(frame.HasCapture());
  EXPECT_EQ(frame.GetPosition(), wxPoint(220, 220));
  ASSERT_TRUE(Saved_Countdown(0));
  EXPECT_EQ(Saved_Countdown(0)->window_x, 220);
  EXPECT_EQ(Saved_Countdown(0)->window_y, 220);
  EXPECT_TRUE(Pump_Until([&] { return Outer_Position(window) == wxPoint(220, 220); }));

  // A click is a drag that went nowhere: nothing moves, nothing is written.
  fs::remove(work.Path() / "countdown" / "0.cdw");
  Mouse(frame, wxEVT_LEFT_DOWN, wxPoint(5, 5), true);
  Mouse(frame, wxEVT_LEFT_UP, wxPoint(5, 5), false);
  EXPECT_EQ(frame.GetPosition(), wxPoint(220, 220));
  EXPECT_FALSE(Saved_Countdown(0));
}

TEST_F(Skins, stopwatch_pictures_save_on_every_move_and_end_at_the_loaded_place) {
  Stopwatch_type& stopwatch = Stopwatch("Loaded place", PICTURE_STYLE, 333, 222);
  const PictureStopwatchWindow& skin = *stopwatch.the_window->Picture;
  for (ShapedStopwatch* frame : {skin.set1, skin.set2}) {
    EXPECT_EQ(frame->GetPosition(), wxPoint(333, 222));
    EXPECT_EQ(frame->Which_updown, 1);
    EXPECT_EQ(frame->GetClientSize(), wxSize(FACE_WIDTH, FACE_HEIGHT));
    // The buttons stand at (200, 25) and (200, 50) although the face is only 48 wide.
    EXPECT_EQ(frame->button->GetPosition(), wxPoint(200, 25));
    EXPECT_EQ(frame->button2->GetPosition(), wxPoint(200, 50));
  }
  ASSERT_TRUE(Saved_Stopwatch(0)) << "saved while it was built";
  EXPECT_EQ(Saved_Stopwatch(0)->window_x, 333);
  EXPECT_EQ(Saved_Stopwatch(0)->window_y, 222);

  // Centring a stopwatch's picture frame saves its new place at once.
  Choose(*skin.set1, ID_MENU_CENTER);
  const wxPoint centred = Centred_Position_Of(skin.set1->GetSize());
  EXPECT_EQ(Saved_Stopwatch(0)->window_x, centred.x);
  EXPECT_EQ(Saved_Stopwatch(0)->window_y, centred.y);
}

TEST_F(Skins, a_drag_begun_before_the_window_manager_placed_the_frame_keeps_the_grab_point) {
  Shaped& frame = *Countdown("Early grab", PICTURE_STYLE, 200, 210).the_window->Picture->set1;
  const std::string window = Placed_Window(frame, "Early grab");
  ASSERT_FALSE(window.empty());
  frame.Move(300, 310);  // asked for; the window manager has not moved it yet
  Mouse(frame, wxEVT_LEFT_DOWN, wxPoint(5, 5), true);
  // The grab was taken before the move landed; once the frame stands at (300, 310) the drag counts
  // from there.
  ASSERT_TRUE(Pump_Until([&] { return Outer_Position(window) == wxPoint(300, 310); }));
  Mouse(frame, wxEVT_MOTION, wxPoint(25, 15), true);
  // The motion by (20, 10) moves it on from (300, 310).
  EXPECT_EQ(frame.GetPosition(), wxPoint(320, 320));
  Mouse(frame, wxEVT_LEFT_UP, wxPoint(25, 15), false);
}

TEST_F(Skins, stored_transparency_reaches_every_skin_and_both_frames_at_creation) {
  struct Case {
    std::string title;
    std::function<void(const std::string&)> create;
    std::function<void()> switch_shown;
  };
  // Each case makes one item at transparency 100 and checks that the window of that title reaches
  // opacity 100 on the normal frame, then on the twin after a switch.
  const Case cases[] = {
      {"LED see through", [&](const std::string& t) { Countdown(t, LED_STYLE, 100, 120, 100); },
       [] { Countdowns[0]->the_window->BasicLED->SwitchShown(); }},
      {"LED watch see through",
       [&](const std::string& t) { Stopwatch(t, LED_STYLE, 300, 320, 100); },
       [] { Stopwatches[0]->the_window->BasicLED->SwitchShown(); }},
      {"Picture see through",
       [&](const std::string& t) { Countdown(t, PICTURE_STYLE, 100, 120, 100); },
       [] { Countdowns[0]->the_window->Picture->SwitchShown(); }},
      {"Picture watch see through",
       [&](const std::string& t) { Stopwatch(t, PICTURE_STYLE, 300, 320, 100); },
       [] { Stopwatches[0]->the_window->Picture->SwitchShown(); }},
  };
  for (const Case& c : cases) {
    // Start_Over makes the case's item index 0, which the switch lambdas use.
    Start_Over();
    c.create(c.title);
    for (const char* shown : {"normal frame", "twin"}) {
      std::string window;
      ASSERT_TRUE(Pump_Until([&] {
        // Only the shown frame's window must carry the title, so exactly one must be found.
        const auto found = testing_support::Find_Windows(Test_Desktop(), c.title);
        window = found.size() == 1 ? found.front() : std::string();
        return !window.empty() && Opacity(window) == 100;
      })) << c.title
          << ", " << shown << ": " << (window.empty() ? -1 : Opacity(window));
      c.switch_shown();
    }
  }
}

template <class Record>
wxPoint Saved_Place(const std::optional<Record>& read) {
  // (-1, -1) when no file was read, which never equals a placed position.
  return read ? wxPoint(read->window_x, read->window_y) : wxPoint(-1, -1);
}

// The frame a stopwatch's or timer's skin shows, of any skin.
Skin_Frame* Shown_Frame_Of(Main_Stopwatch_Window_Style& holder) {
  // Visits LED, plain and picture in that order, so the last skin the holder has wins; null when
  // it has none.
  Skin_Frame* shown = nullptr;
  Visit_Each_Skin(holder, [&](auto& skin) { shown = Shown_Frame(skin); });
  return shown;
}

TEST_F(Skins, stopwatch_and_timer_frames_are_saved_where_the_window_manager_put_them) {
  const auto& desktop = Test_Desktop();
  int n = 0;
  // Three styles, stopwatch or timer, normal or twin, drag or centre: 24 runs, each on an emptied
  // program.
  for (const int style : {PLAIN_STYLE, LED_STYLE, PICTURE_STYLE})
    for (const bool timer : {false, true})
      for (const bool twin : {false, true})
        for (const bool drag : {false, true}) {
          Start_Over();
          const std::string title = "Placed " + std::to_string(n++);
          const std::string what = title + ": style " + std::to_string(style) +
                                   (timer ? ", timer" : ", stopwatch") +
                                   (twin ? ", twin" : ", normal") + (drag ? ", drag" : ", Center");
          Main_Stopwatch_Window_Style& holder = timer
                                                    ? *Timer(title, style, 150, 160).the_window
                                                    : *Stopwatch(title, style, 150, 160).the_window;
          // The on-top menu item shows the twin, which comes up centred.
          if (twin) Choose(*Shown_Frame_Of(holder), ID_MENU_ON_TOP);
          Skin_Frame& frame = *Shown_Frame_Of(holder);
          if (twin) frame.Move(150, 160);  // away from the centre the twin came up in
          std::string window;
          ASSERT_TRUE(Pump_Until([&] {
            const auto found = testing_support::Find_Windows(desktop, title);
            window = found.size() == 1 ? found.front() : std::string();
            // The place must be the one the window manager shows, not only the one asked for.
            return !window.empty() && frame.Is_Placed() &&
                   Outer_Position(window) == wxPoint(150, 160);
          })) << what;

          if (!drag) {
            Choose(frame, ID_MENU_CENTER);
          } else if (style == PICTURE_STYLE) {
            Mouse(frame, wxEVT_LEFT_DOWN, wxPoint(5, 5), true);
            Mouse(frame, wxEVT_MOTION, wxPoint(25, 15), true);
            Mouse(frame, wxEVT_LEFT_UP, wxPoint(25, 15), false);
          } else {  // a framed window is dragged by the window manager
            // The desktop tool moves the window, so the toolkit only learns the place from the
            // window manager.
            desktop.Run({"xdotool", "windowmove", window, "170", "170"});
          }
          // Picture frames save by themselves; the others when the clock saves.
          const bool saves_itself = style == PICTURE_STYLE;
          wxPoint placed, saved;
          // Retries until the window has left (150, 160) and the saved place equals where it
          // stands, saving the non-picture items on each try.
          const bool matched = Pump_Until([&] {
            placed = Outer_Position(window);
            if (!saves_itself) timer ? Save_Stopwatches_down() : Save_Stopwatches();
            saved = timer ? Saved_Place(Saved_Timer(0)) : Saved_Place(Saved_Stopwatch(0));
            return placed != wxPoint(150, 160) && saved == placed;
          });
          EXPECT_TRUE(matched) << what << ": placed " << placed.x << "," << placed.y << ", saved "
                               << saved.x << "," << saved.y;
        }
}

/// What a pair shows of itself, to hold a pair made later against one made at once.
template <class Skin>
void Expect_Same_Pair(const Skin& made_later, const Skin& made_at_once) {
  EXPECT_EQ(made_later.Whoisontop, made_at_once.Whoisontop);
  const auto normal = made_later.Normal_Frame(), twin = made_later.Twin_Frame();
  const auto normal_at_once = made_at_once.Normal_Frame(), twin_at_once = made_at_once.Twin_Frame();
  ASSERT_TRUE(normal && twin);
  // Shown state, place, size, style and kind must match frame for frame.
  for (const auto& [later, at_once] : {std::pair{normal, normal_at_once}, {twin, twin_at_once}}) {
    EXPECT_EQ(later->IsShown(), at_once->IsShown());
    EXPECT_EQ(later->GetPosition(), at_once->GetPosition());
    EXPECT_EQ(later->GetSize(), at_once->GetSize());
    EXPECT_EQ(later->GetWindowStyleFlag(), at_once->GetWindowStyleFlag());
    EXPECT_EQ(later->parent_type, at_once->parent_type);
    EXPECT_EQ(later->parent_number + 1, at_once->parent_number) << "the next item";
  }
}

// Each pair stands beside one of the same fields made at once and hidden.
TEST_F(Skins, a_hidden_item_gets_its_frames_when_first_needed_as_if_made_at_start_up) {
  // Transparency 90 and the hidden layer, so the creator puts the frames off.
  const auto hidden_countdown = [&](const std::string& name, int style) -> Countdown_type& {
    return Add(Countdowns, Countdown_Count, name, style, 140, 150, Create_cdw_Window, 90,
               LAYER_HIDDEN);
  };
  const auto hidden_stopwatch = [&](const std::string& name, int style) -> Stopwatch_type& {
    return Add(Stopwatches, Stopwatch_Count, name, style, 340, 350, Create_spw_Window, 90,
               LAYER_HIDDEN);
  };
  const size_t windows_before = wxTopLevelWindows.GetCount();
  Countdown_type& led = hidden_countdown("Hidden LED", LED_STYLE);
  // The pair made at once right after each hidden item is the next index, then hidden, for
  // Expect_Same_Pair.
  Countdown("Shown LED", LED_STYLE, 140, 150, 90).the_window->BasicLED->HideAll();
  Countdown_type& picture = hidden_countdown("Hidden picture", PICTURE_STYLE);
  Countdown("Shown picture", PICTURE_STYLE, 140, 150, 90).the_window->Picture->HideAll();
  Stopwatch_type& watch = hidden_stopwatch("Hidden watch", PLAIN_STYLE);
  Stopwatch("Shown watch", PLAIN_STYLE, 340, 350, 90).the_window->Basic1->HideAll();
  Stopwatch_type& led_watch = hidden_stopwatch("Hidden LED watch", LED_STYLE);
  Stopwatch("Shown LED watch", LED_STYLE, 340, 350, 90).the_window->BasicLED->HideAll();

  // Until then: the record and its style, no frame; the slots are taken in creation order.
  EXPECT_EQ(wxTopLevelWindows.GetCount(), windows_before + 4 * 2);
  for (auto* holder : {led.the_window.get(), picture.the_window.get()}) {
    EXPECT_TRUE(holder->Deferred && !holder->BasicLED && !holder->Basic1 && !holder->Picture);
  }
  EXPECT_EQ(led.the_window->String1, "Green LED");
  // The deferred LED skin keeps slots 0 and 1, so the LED countdown made next gets 2; four LED
  // items take eight slots, the deferred ones without panels yet.
  EXPECT_EQ(led.the_window->Deferred->led_slots, (LED_Slot_Pair{0, 1}));
  EXPECT_EQ(Countdowns[1]->the_window->BasicLED->WhichLED1, 2);
  EXPECT_EQ(led_watch.the_window->Deferred->led_slots, (LED_Slot_Pair{4, 5}));
  EXPECT_EQ(LED_Panel_Count, 8);
  for (int slot : {0, 1, 4, 5}) EXPECT_EQ(LED_Panels[static_cast<size_t>(slot)], nullptr);
  // Deferred items are saved with their stored place and layer.
  Save_Countdowns();
  Save_Stopwatches();
  EXPECT_EQ(Saved_Countdown(0)->window_x, 140);
  EXPECT_EQ(Saved_Countdown(0)->window_l, LAYER_HIDDEN);
  EXPECT_EQ(Saved_Stopwatch(0)->window_y, 350);
  // The clock goes on giving the stopwatches their time meanwhile.
  Installed_Skin_Updates().Show_spw_Time(watch, "00:01:05.3");
  Installed_Skin_Updates().Show_spw_Time(led_watch, "00:02:05.3");

  // The tray's "Hide" leaves them unmade; anything else makes them.
  Act_On_Item_Skins(KIND_COUNTDOWN, 0, Skin_Action::Hide);
  EXPECT_TRUE(led.the_window->Deferred);
  // Three are made directly and one by the tray's Center action.
  Make_Deferred_Frames(KIND_COUNTDOWN, 0);
  Make_Deferred_Frames(KIND_COUNTDOWN, 2);
  Make_Deferred_Frames(KIND_STOPWATCH, 0);
  Act_On_Item_Skins(KIND_STOPWATCH, 2, Skin_Action::Center);
  // Each of the four items made later adds its two frames.
  EXPECT_EQ(wxTopLevelWindows.GetCount(), windows_before + 8 * 2);
  Expect_Same_Pair(*led.the_window->BasicLED, *Countdowns[1]->the_window->BasicLED);
  Expect_Same_Pair(*picture.the_window->Picture, *Countdowns[3]->the_window->Picture);
  Expect_Same_Pair(*watch.the_window->Basic1, *Stopwatches[1]->the_window->Basic1);
  const CoreBasicLED& led_skin = *led.the_window->BasicLED;
  EXPECT_EQ(led_skin.WhichLED1, 0);
  EXPECT_EQ(led_skin.WhichLED2, 1);
  EXPECT_EQ(Panel(0).GetParent(), led_skin.LED);
  EXPECT_EQ(Panel(1).GetParent(), led_skin.LEDOnTop);
  EXPECT_EQ(Panel(1).GetText(), "00/00/00 00:00:00");
  EXPECT_EQ(Panel(1).GetLEDColour(), wxColour(0, 255, 0));
  const CoreStopwatchBasicLED& watch_skin = *led_watch.the_window->BasicLED;
  EXPECT_EQ(watch_skin.WhichLED2, 5);
  EXPECT_EQ(Panel(5).GetParent()->GetParent(), watch_skin.LEDOnTop);
  // The twin shows the last time the clock gave the LED stopwatch while it had no frames.
  Act_On_Item_Skins(KIND_STOPWATCH, 2, Skin_Action::Switch_Shown);
  EXPECT_EQ(Panel(5).GetText(), "00:02:05.3") << "the time the clock gave it, once shown";
  watch.the_window->Basic1->SwitchShown();
  // The plain twin shows its kept time once shown, and the hidden watch's frames report index 0.
  EXPECT_EQ(watch.the_window->Basic1->set2->m_text->GetLabel(), "00:01:05.3");
  EXPECT_EQ(watch.the_window->Basic1->set1->Which_stopwatch, 0);
  EXPECT_EQ(LED_Panel_Count, 8);
  Make_Deferred_Frames(KIND_COUNTDOWN, 0);  // once only
  EXPECT_EQ(wxTopLevelWindows.GetCount(), windows_before + 8 * 2);

  // Shown from the tray: the twin, as for any hidden item, at the stored transparency.
  Act_On_Item_Skins(KIND_COUNTDOWN, 0, Skin_Action::Switch_Shown);
  EXPECT_TRUE(led_skin.LEDOnTop->IsShown());
  const std::string window = Window_Of("Hidden LED");
  ASSERT_FALSE(window.empty());
  // The window takes the stored transparency 90 once the toolkit applies it.
  EXPECT_TRUE(Pump_Until([&] { return Opacity(window) == 90; }));
}

TEST_F(Skins, a_hidden_timer_made_later_shows_the_digits_the_clock_gave_it) {
  Stopwatch_down_type& timer = Add(Stopwatches_down, Stopwatch_down_Count, "Hidden eggs",
                                   PICTURE_STYLE, 300, 320, Create_sdw_Window, 255, LAYER_HIDDEN);
  // Both the time text and the digits arrive while the timer has no frames.
  Installed_Skin_Updates().Show_sdw_Time(timer, "01:02:03.4");
  Installed_Skin_Updates().Show_sdw_Digits(timer, 1, 2, 3, 4);
  ASSERT_EQ(timer.the_window->Picture, nullptr);
  // The transparency action makes the frames, hidden, with the kept digits at the stored place,
  // then opens its dialog.
  Act_On_Item_Skins(KIND_TIMER, 0, Skin_Action::Transparency);
  const PictureStopwatchWindow& skin = *timer.the_window->Picture;
  for (const ShapedStopwatch* frame : {skin.set1, skin.set2}) {
    EXPECT_EQ((std::vector<int>{frame->d_Hours, frame->d_Mins, frame->d_Seconds, frame->d_Mills}),
              (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(frame->GetPosition(), wxPoint(300, 320));
    EXPECT_FALSE(frame->IsShown());
  }
  EXPECT_FALSE(Window_Of("Set Transparancy").empty()) << "the dialog opened for the made frames";
}

}  // namespace
