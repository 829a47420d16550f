/*
 * Drives a real DotMatrixPanel on an X display and checks its size, its drawing and its painting
 * pixel by pixel. A global environment starts the display once and turns toolkit assertions into
 * test failures; each test then gets its own frame, or is skipped when no display came up. Helpers
 * draw only the field or run the whole paint into a memory bitmap, read pixels back as RGB triples
 * and fake the scroll timer's event. The last test replays a scripted countdown on a shown panel
 * and, after every action, compares its paint with that of a new panel given the same actions from
 * the start.
 */
#include "ledpanel/dot_matrix_panel.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <vector>

#include "ledpanel/tests/xvfb_toolkit.h"
#include "platform/kept_picture.h"

namespace {

// Null until the display has started; each test's SetUp reads it to decide whether to skip.
ledpanel_testing::XvfbToolkit* g_toolkit = nullptr;

// Toolkit assertions become non-fatal failures reported at the asserting file and line, so the
// test goes on but fails.
void FailOnToolkitAssert(const wxString& file, int line, const wxString&, const wxString& cond,
                         const wxString& msg) {
  ADD_FAILURE_AT(file.utf8_string().c_str(), line)
      << cond.utf8_string() << " " << msg.utf8_string();
}

class ToolkitEnvironment : public testing::Environment {
 public:
  // The assert handler and the global pointer are set only when Start succeeds; otherwise
  // g_toolkit stays null and every panel test skips with the recorded problem.
  void SetUp() override {
    m_toolkit = std::make_unique<ledpanel_testing::XvfbToolkit>();
    if (m_toolkit->Start()) {
      wxSetAssertHandler(FailOnToolkitAssert);
      g_toolkit = m_toolkit.get();
    }
  }
  void TearDown() override {
    // The pointer is cleared before the toolkit is destroyed, so nothing can reach the toolkit
    // afterwards.
    g_toolkit = nullptr;
    m_toolkit.reset();
  }
  const std::string& Problem() const { return m_toolkit->Problem(); }

 private:
  std::unique_ptr<ledpanel_testing::XvfbToolkit> m_toolkit;
};

// Registered during static initialisation; gtest takes ownership, and the cast holds because
// exactly this type was registered.
auto* const g_environment =
    static_cast<ToolkitEnvironment*>(testing::AddGlobalTestEnvironment(new ToolkitEnvironment));

struct Colour {
  int red;
  int green;
  int blue;
  // The defaulted ordering lets colours go into std::set and be compared with EXPECT_EQ.
  friend auto operator<=>(const Colour&, const Colour&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Colour& c) {
    return out << "(" << c.red << ", " << c.green << ", " << c.blue << ")";
  }
};
constexpr Colour Black{0, 0, 0};

class DotMatrixPanelTest : public testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp also skips the test body, and frame stays null for TearDown.
    if (!g_toolkit) GTEST_SKIP() << "no display: " << g_environment->Problem();
    frame = new wxFrame(nullptr, wxID_ANY, "LED test");  // destroyed in TearDown
  }
  void TearDown() override {
    // Destroy rather than delete; panels made with the frame as their parent go with it.
    if (frame) frame->Destroy();
  }

  DotMatrixPanel* MakePanel(wxSize pointsize, wxSize fieldsize, int padding,
                            wxWindow* parent = nullptr) {
    return new DotMatrixPanel(parent ? parent : frame, wxID_ANY, pointsize, fieldsize,
                              padding);  // owned by the frame
  }

  /// A field of 2 x 7 LEDs of 12 pixels whose only lit cell is (0, 6): the dot of a full stop.
  DotMatrixPanel* MakeDotPanel() {
    // Point size 12 with no padding puts LED (c, r) at pixels 12c to 12c + 11 across and 12r to
    // 12r + 11 down.
    DotMatrixPanel* panel = MakePanel({12, 12}, {2, 7}, 0);
    // With no left padding the full stop's single lit cell lands in column 0.
    panel->SetTextPaddingLeft(0);
    panel->SetText(".");
    return panel;
  }

  static wxImage Draw(DotMatrixPanel& panel) {
    wxBitmap bitmap(panel.GetSize());
    wxMemoryDC dc(bitmap);
    // A black background means any pixel the panel leaves alone reads as Black.
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    panel.DrawField(dc);
    // The bitmap is released from the DC before it is converted to an image.
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
  }

  /// What the panel's paint puts on the screen.
  static wxImage Painted(DotMatrixPanel& panel) {
    wxBitmap bitmap(panel.GetSize());
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxBLUE_BRUSH);  // shows wherever the paint leaves a gap
    dc.Clear();
    panel.Paint(dc);
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
  }

  static Colour PixelAt(const wxImage& image, int x, int y) {
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
  }

  /// A pixel inside a 12-pixel LED, away from its outline and its highlight.
  static Colour LedInterior(const wxImage& image, int column, int row) {
    // An offset of 8 within a 12-pixel LED: LED (0, 6) is read at pixel (8, 80).
    return PixelAt(image, 12 * column + 8, 12 * row + 8);
  }

  /// Sends the panel what its scroll timer sends when it fires.
  static void FireScrollTimer(DotMatrixPanel& panel) {
    // The timer only serves to build an event with the scroll timer's id; it is never started, and
    // the handler treats the event as one tick.
    wxTimer timer(&panel, ScrollTimerId);
    wxTimerEvent event(timer);
    panel.GetEventHandler()->ProcessEvent(event);
  }

  wxFrame* frame = nullptr;
};

}  // namespace

// Size is columns times (point + padding) plus one more padding: 110 * (3 + 1) + 1 = 441 and 9 * 4
// + 1 = 37; with no padding, 56 * 4 = 224 and 9 * 2 = 18. A new panel is also disabled.
TEST_F(DotMatrixPanelTest, takes_the_size_its_field_needs) {
  struct Case {
    wxSize pointsize;
    wxSize fieldsize;
    int padding;
    wxSize expected;
  };
  const Case cases[] = {
      {{3, 3}, {110, 9}, 0, {330, 27}},
      {{3, 3}, {110, 9}, 1, {441, 37}},
      {{4, 2}, {56, 9}, 0, {224, 18}},
  };
  for (const Case& c : cases) {
    DotMatrixPanel* panel = MakePanel(c.pointsize, c.fieldsize, c.padding);
    EXPECT_EQ(panel->GetSize(), c.expected);
    EXPECT_EQ(panel->GetBestSize(), c.expected);
    EXPECT_EQ(panel->GetFieldsize(), c.fieldsize);
    EXPECT_EQ(panel->GetPointsize(), c.pointsize);
    EXPECT_FALSE(panel->IsEnabled());
  }
}

TEST_F(DotMatrixPanelTest, draws_each_led_on_its_grid_place) {
  // Point 3 with padding 1 gives a 4-pixel pitch after a 1-pixel margin, so LED (2, 1) starts at 1
  // + 2 * 4 = 9 across and 1 + 1 * 4 = 5 down.
  DotMatrixPanel* panel = MakePanel({3, 3}, {110, 9}, 1);
  panel->ShowInactiveLEDs(false);
  panel->SetTextPaddingLeft(2);
  panel->SetScrollSpeed(120);
  panel->SetScrollDirection(ScrollDirDown);
  panel->SetText(".");
  // The full stop's dot is the text's bottom row; two steps down bring it to field row 1.
  FireScrollTimer(*panel);
  FireScrollTimer(*panel);
  ASSERT_EQ(panel->GetField().GetCell(2, 1), 1);

  const wxImage image = Draw(*panel);
  // The box around every non-black pixel; with inactive LEDs hidden only the one lit LED can add
  // to it, and that LED must stay within pixels 9 to 11 across and 5 to 7 down.
  int left = image.GetWidth(), top = image.GetHeight(), right = -1, bottom = -1;
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x)
      if (PixelAt(image, x, y) != Black) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
      }
  EXPECT_EQ(left, 9);
  EXPECT_EQ(top, 5);
  EXPECT_LE(right, 11);
  EXPECT_LE(bottom, 7);
}

// Each colour number has a bright shade for lit LEDs and a dark shade for unlit ones: red 255 goes
// with 64, and grey 128 with 32.
TEST_F(DotMatrixPanelTest, lit_and_unlit_leds_carry_the_shades_of_their_colour) {
  struct Case {
    int number;
    Colour bright;
    Colour dark;
  };
  const Case cases[] = {
      {1, {255, 0, 0}, {64, 0, 0}},       {2, {0, 255, 0}, {0, 64, 0}},
      {3, {0, 0, 255}, {0, 0, 64}},       {4, {255, 255, 0}, {64, 64, 0}},
      {5, {255, 0, 255}, {64, 0, 64}},    {6, {0, 255, 255}, {0, 64, 64}},
      {7, {128, 128, 128}, {32, 32, 32}},
  };
  DotMatrixPanel* panel = MakeDotPanel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    panel->SetLEDColour(c.number);
    const wxColour colour = panel->GetLEDColour();
    EXPECT_EQ((Colour{colour.Red(), colour.Green(), colour.Blue()}), c.bright);
    const wxImage image = Draw(*panel);
    // LED (0, 6) is the dot and so lit; (1, 6) beside it and (1, 0) at the top are unlit.
    EXPECT_EQ(LedInterior(image, 0, 6), c.bright);
    EXPECT_EQ(LedInterior(image, 1, 6), c.dark);
    EXPECT_EQ(LedInterior(image, 1, 0), c.dark);
  }
}

// Defaults: inactive LEDs are shown dark red at 64 with an outline of 128, and the space around
// them stays black. Pixel (6, 0) is on the first LED's top edge, and (0, 0) is a corner outside
// it.
TEST_F(DotMatrixPanelTest, a_new_panel_shows_dark_red_leds_outlined_on_black) {
  DotMatrixPanel* panel = MakePanel({12, 12}, {2, 2}, 0);
  const wxImage image = Draw(*panel);
  EXPECT_EQ(LedInterior(image, 1, 1), (Colour{64, 0, 0}));
  EXPECT_EQ(PixelAt(image, 6, 0), (Colour{128, 0, 0}));  // the outline
  EXPECT_EQ(PixelAt(image, 0, 0), Black);

  // With inactive LEDs hidden, a field with no text leaves every pixel black.
  panel->ShowInactiveLEDs(false);
  const wxImage hidden = Draw(*panel);
  for (int y = 0; y < hidden.GetHeight(); ++y)
    for (int x = 0; x < hidden.GetWidth(); ++x)
      ASSERT_EQ(PixelAt(hidden, x, y), Black) << x << ", " << y;
}

TEST_F(DotMatrixPanelTest, inverted_fields_swap_lit_and_unlit_leds) {
  DotMatrixPanel* panel = MakeDotPanel();
  // Inverted, the dot's LED gets the unlit shade and every other LED the lit one.
  panel->ShowInverted(true);
  wxImage image = Draw(*panel);
  EXPECT_EQ(LedInterior(image, 0, 6), (Colour{64, 0, 0}));
  EXPECT_EQ(LedInterior(image, 1, 6), (Colour{255, 0, 0}));

  panel->ShowInactiveLEDs(false);
  image = Draw(*panel);
  // With inactive LEDs hidden as well, the now-unlit dot becomes black.
  EXPECT_EQ(LedInterior(image, 0, 6), Black);
  EXPECT_EQ(PixelAt(image, 6, 78), Black);  // the whole gap, outline included
  EXPECT_EQ(LedInterior(image, 1, 6), (Colour{255, 0, 0}));
}

TEST_F(DotMatrixPanelTest, colour_numbers_outside_one_to_seven_change_nothing) {
  // A panel that was never created still reports red as its colour.
  DotMatrixPanel unmade;
  EXPECT_EQ(unmade.GetLEDColour(), wxColour(255, 0, 0));

  DotMatrixPanel* panel = MakeDotPanel();
  panel->SetLEDColour(7);
  // Numbers outside 1 to 7 are ignored, so grey from the earlier call stays in force for both the
  // getter and the drawing.
  for (int number : {0, 8, -1}) panel->SetLEDColour(number);
  EXPECT_EQ(panel->GetLEDColour(), wxColour(128, 128, 128));
  EXPECT_EQ(LedInterior(Draw(*panel), 1, 6), (Colour{32, 32, 32}));
}

TEST_F(DotMatrixPanelTest, sizes_beyond_the_window_limit_fail_create_cleanly) {
  // Too large a point size or padding, or a negative value, makes Create fail with no window and a
  // zero point size. Setters called afterwards must still run without a window, and the colour
  // still changes.
  for (const auto& [pointsize, padding] : {std::pair{wxSize(100000, 100000), 0},
                                           {wxSize(3, 3), 1000},
                                           {wxSize(-1, 3), 0},
                                           {wxSize(3, 3), -2}}) {
    SCOPED_TRACE(testing::Message()
                 << pointsize.x << " x " << pointsize.y << " padding " << padding);
    DotMatrixPanel panel;
    EXPECT_FALSE(panel.Create(frame, wxID_ANY, pointsize, {110, 9}, padding));
    EXPECT_EQ(panel.GetHandle(), nullptr);
    EXPECT_EQ(panel.GetPointsize(), wxSize(0, 0));
    panel.SetText("00:00");
    panel.SetLEDColour(2);
    EXPECT_EQ(panel.GetLEDColour(), wxColour(0, 255, 0));
  }
}

TEST_F(DotMatrixPanelTest, a_point_size_of_zero_draws_nothing) {
  // Point size 0 gives a 0 by 0 panel, and drawing it must leave every pixel of the blue
  // background untouched.
  DotMatrixPanel* panel = MakePanel({0, 0}, {110, 9}, 0);
  panel->SetText("00:00");
  EXPECT_EQ(panel->GetBestSize(), wxSize(0, 0));
  wxBitmap bitmap(4, 4);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxBLUE_BRUSH);
    dc.Clear();
    panel->DrawField(dc);
  }
  const wxImage image = bitmap.ConvertToImage();
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x)
      ASSERT_EQ(PixelAt(image, x, y), (Colour{0, 0, 255})) << x << ", " << y;
}

TEST_F(DotMatrixPanelTest, leds_are_drawn_in_the_exact_shades_of_their_colour) {
  // At each size, drawing may use only black and the four shades of the colour. A lit LED must
  // show bright, medium and light, and an unlit one dark and medium but never bright.
  for (const int number : {LEDColourRed, LEDColourGreen, LEDColourGrey}) {
    const LEDShades& shades = LEDColourShades(number);
    const auto colour = [](Rgb rgb) { return Colour{rgb.red, rgb.green, rgb.blue}; };
    const std::set<Colour> allowed = {Black, colour(shades.bright), colour(shades.medium),
                                      colour(shades.dark), colour(shades.light)};
    for (const int point : {3, 6, 9}) {
      SCOPED_TRACE(testing::Message() << "colour " << number << ", point size " << point);
      // Column 0 of the full stop is lit at row 6 only; column 1 is unlit all down.
      DotMatrixPanel* panel = MakePanel({point, point}, {2, 7}, 0);
      panel->SetTextPaddingLeft(0);
      panel->SetText(".");
      panel->SetLEDColour(number);
      const wxImage image = Draw(*panel);
      std::set<Colour> lit, unlit;
      // lit collects the pixels of LED (0, 6) and unlit those of LED (1, 6); each square is point
      // pixels across and starts at y = 6 * point.
      for (int y = 0; y < point; ++y)
        for (int x = 0; x < point; ++x) {
          lit.insert(PixelAt(image, x, 6 * point + y));
          unlit.insert(PixelAt(image, point + x, 6 * point + y));
        }
      for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
          ASSERT_TRUE(allowed.contains(PixelAt(image, x, y)))
              << PixelAt(image, x, y) << " at " << x << ", " << y;
      EXPECT_TRUE(lit.contains(colour(shades.bright)));
      EXPECT_TRUE(lit.contains(colour(shades.medium)));
      EXPECT_TRUE(lit.contains(colour(shades.light)));
      EXPECT_TRUE(unlit.contains(colour(shades.dark)));
      EXPECT_TRUE(unlit.contains(colour(shades.medium)));
      EXPECT_FALSE(unlit.contains(colour(shades.bright)));
    }
  }
}

namespace {

using PanelAction = std::function<void(DotMatrixPanel&)>;

// One combination of panel settings, applied alike to the painted panel and to every fresh one.
struct PanelLook {
  bool wide;
  bool inverted;
  bool showInactive;
  int padding;
  int colour;
  wxColour background;
};

// Countdown texts whose widths differ, one without ink, and one that is not a time.
const wxString RunTexts[] = {"00/00/03 22:00:20",
                             "00/00/03 22:00:19",
                             "00/00/03 22:00:11",
                             "00/00/03 21:59:59",
                             "Over",
                             "   ",
                             "00/00/03 22:00:10"};

/// What the clock and the scroll timer do to a panel: the actions of one run, in order.
/// A scroll step, with a new text every fifth step as the clock brings it; a third of the
/// way a text set anew, halfway a cleared field, then another look, another colour and
/// another background.
std::vector<PanelAction> CountdownRun(int direction, int steps, const PanelLook& look) {
  std::vector<PanelAction> actions;
  // The first action starts scrolling at speed 120 in the given direction, with the first text
  // centred.
  actions.push_back([direction](DotMatrixPanel& panel) {
    panel.SetScrollSpeed(120);
    panel.SetScrollDirection(direction);
    panel.SetText(RunTexts[0], wxALIGN_CENTER);
  });
  for (int step = 1; step <= steps; ++step) {
    actions.push_back([](DotMatrixPanel& panel) {
      wxTimer timer(&panel, ScrollTimerId);
      wxTimerEvent event(timer);
      panel.GetEventHandler()->ProcessEvent(event);
    });
    // step % 5 == 2 picks steps 2, 7, 12 and so on; (step / 5) walks RunTexts and wraps around, so
    // step 37 uses 7 % 7 = 0.
    if (step % 5 == 2) {
      const wxString text = RunTexts[(step / 5) % std::size(RunTexts)];
      actions.push_back([text](DotMatrixPanel& panel) { panel.RenewText(text, wxALIGN_CENTER); });
    }
    // With the 165 steps the test uses (the field's 40 plus 125), these actions land at steps 55,
    // 82, 92, 102 and 112.
    if (step == steps / 3)
      actions.push_back([](DotMatrixPanel& panel) { panel.SetText(RunTexts[3], wxALIGN_RIGHT); });
    if (step == steps / 2) actions.push_back([](DotMatrixPanel& panel) { panel.Clear(); });
    if (step == steps / 2 + 10)
      actions.push_back([look](DotMatrixPanel& panel) { panel.ShowInverted(!look.inverted); });
    if (step == steps / 2 + 20)
      actions.push_back([](DotMatrixPanel& panel) { panel.SetLEDColour(LEDColourYellow); });
    if (step == steps / 2 + 30)
      actions.push_back(
          [](DotMatrixPanel& panel) { panel.SetBackgroundColour(wxColour(0, 60, 0)); });
  }
  return actions;
}

}  // namespace

// For each look and each scroll direction, the shown panel's paint after every action must match,
// byte for byte, a new panel that ran the same actions from the start. The shown panel keeps its
// earlier picture, while a fresh one paints from nothing.
TEST_F(DotMatrixPanelTest, every_paint_shows_what_a_panel_painting_from_scratch_shows) {
  const PanelLook looks[] = {{false, false, true, 0, LEDColourRed, *wxBLACK},
                             {true, false, false, 0, LEDColourGreen, *wxBLACK},
                             {false, true, true, 1, LEDColourGrey, wxColour(0, 0, 90)},
                             {true, true, false, 2, LEDColourCyan, wxColour(70, 0, 0)}};
  const wxSize Field{40, 9};
  wxFrame* shownFrame = new wxFrame(nullptr, wxID_ANY, "Shown LED test");
  // The frame is shown so that the painted panel keeps its picture on the server, which the
  // assertion below requires.
  shownFrame->Show();
  for (const PanelLook& look : looks)
    for (const int direction :
         {ScrollDirNone, ScrollDirUp, ScrollDirDown, ScrollDirLeft, ScrollDirRight}) {
      SCOPED_TRACE(testing::Message()
                   << "direction " << direction << (look.wide ? ", wide" : ", small")
                   << ", inverted " << look.inverted << ", inactive " << look.showInactive
                   << ", padding " << look.padding);
      const auto make = [&](wxWindow* parent) {
        DotMatrixPanel* panel = MakePanel({3, 3}, Field, look.padding, parent);
        if (look.wide) panel->SetFontTypeWide();
        panel->SetBackgroundColour(look.background);
        panel->SetLEDColour(look.colour);
        panel->ShowInverted(look.inverted);
        panel->ShowInactiveLEDs(look.showInactive);
        return panel;
      };
      // Long enough for a whole horizontal cycle of the widest text and its wrap.
      const std::vector<PanelAction> actions = CountdownRun(direction, Field.x + 125, look);
      // The panel on a shown frame keeps its picture on the X server, the fresh ones in memory.
      DotMatrixPanel* painted = make(shownFrame);
      ASSERT_TRUE(platform::Kept_Picture::Kept_On_Server(painted));
      for (std::size_t done = 0; done < actions.size(); ++done) {
        actions[done](*painted);
        const wxImage shown = Painted(*painted);
        DotMatrixPanel* fresh = make(nullptr);
        // Actions 0 through done are replayed, so the fresh panel reaches the same state as the
        // painted one; the work grows with the square of the number of actions.
        for (std::size_t i = 0; i <= done; ++i) actions[i](*fresh);
        const wxImage expected = Painted(*fresh);
        fresh->Destroy();
        ASSERT_EQ(shown.GetSize(), expected.GetSize());
        // The image data is packed RGB at three bytes per pixel, so the comparison covers the
        // whole picture.
        const std::size_t bytes =
            static_cast<std::size_t>(shown.GetWidth()) * shown.GetHeight() * 3;
        ASSERT_EQ(std::memcmp(shown.GetData(), expected.GetData(), bytes), 0)
            << "after action " << done;
      }
      painted->Destroy();
    }
  shownFrame->Destroy();
}
