/*
 * Tests the plain frame skins in a live toolkit on the test desktop. Items are put into the global
 * item tables, their windows are made from style files, and the tests check the two frames each
 * plain skin holds, text updates, switching and hiding, menu and button commands, transparency
 * dialogs, window-manager placement and opacity, and saving. Whoisontop reads as 1 with the normal
 * frame shown, 0 with the twin shown, 4 hidden from the normal frame and 3 hidden from the twin.
 * The fixture installs Window_Skin_Updates for the test's lifetime. TearDown destroys all frames
 * and fails on any toolkit assertion.
 */
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/panel.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "items/item_tables.h"
#include "items/line_file.h"
#include "items/savers.h"
#include "platform/program_end.h"
#include "platform/program_folder.h"
#include "platform/screen_monitors.h"
#include "tests/support/recorders.h"
#include "tests/support/screen_pixels.h"
#include "tests/support/temp_folder.h"
#include "windows/frame_command_ids.h"
#include "windows/frame_commands.h"
#include "windows/item_lookup.h"
#include "windows/item_skin_actions.h"
#include "windows/picture/picture_frame_parts.h"
#include "windows/plain/plain_frame_parts.h"
#include "windows/plain/simple_1.h"
#include "windows/plain/simple_stopwatch_1.h"
#include "windows/skin_pairs.h"
#include "windows/tests/style_folder.h"
#include "windows/tests/toolkit_desktop.h"
#include "windows/transparancy_window.h"
#include "windows/window_creation.h"
#include "windows/window_skin_updates.h"
#include "windows/window_style_holders.h"

namespace {

using namespace std::chrono_literals;
using namespace windows_test;
namespace fs = std::filesystem;

// Each test starts from empty item tables and fresh style files beside the program.
class Frames : public testing::Test {
 protected:
  void SetUp() override {
    Make_Item_Tables();
    styles.Write("1.sty", "1\r\n1\r\nPlain\r\n");
    styles.Write("1.sty_spw", "1\r\n1\r\nPlain\r\n");
    styles.Write("-1.sty", "1\r\n1\r\nMinus one\r\n");
    styles.Write("4.sty", "1\r\n2\r\nNot plain\r\n");
    styles.Write("5.sty", "2\r\n3\r\n3\r\n2\r\n0\r\n1\r\nNot LED\r\n");
    styles.Write("6.sty", "0\r\n1\r\n");
  }

  // Destroy on a top-level frame takes effect only when the toolkit is idle, so the frames are
  // pumped until the list is empty.
  void TearDown() override {
    Make_Item_Tables();
    for (wxWindow* window : wxTopLevelWindows) window->Destroy();
    Pump_Until([] { return wxTopLevelWindows.IsEmpty(); });
    EXPECT_EQ(Take_Assertions(), std::vector<std::string>{});
  }

  // Fills the item as loading would, with window_l as the layer and window_h as the alpha, then
  // builds its windows from style file `style`. hide follows a LAYER_HIDDEN layer.
  Countdown_type& Countdown(const std::string& name, int style = 1, int x = 100, int y = 120,
                            int layer = 0, int alpha = 255) {
    auto& item = Countdowns[Countdown_Count++];
    item = std::make_unique<Countdown_type>();
    item->names = name;
    item->window_type = style;
    item->window_x = x, item->window_y = y, item->window_l = layer, item->window_h = alpha;
    item->hide = layer == LAYER_HIDDEN;
    Create_cdw_Window(Countdown_Count - 1);
    return *item;
  }

  // Always uses style 1, which reads 1.sty_spw.
  Stopwatch_type& Stopwatch(const std::string& name, int x = 300, int y = 320, int layer = 0) {
    auto& item = Stopwatches[Stopwatch_Count++];
    item = std::make_unique<Stopwatch_type>();
    item->name = name;
    item->window_type = 1;
    item->window_x = x, item->window_y = y, item->window_l = layer, item->window_h = 255;
    Create_spw_Window(Stopwatch_Count - 1);
    return *item;
  }

  Style_Folder styles;
  Window_Skin_Updates window_frames;
  // Members are built in order: the style folder first, then the updates object, then the seam
  // that points at it. They are torn down in reverse.
  platform::Scoped_Install<Skin_Updates> frames_installed{Skin_Updates_Seam(), window_frames};
};

// Only for items whose style built a plain skin; otherwise Basic1 is null.
CoreSimple1& Plain(const Countdown_type& item) { return *item.the_window->Basic1; }
CoreSimpleStopwatch1& Plain(const Stopwatch_type& item) { return *item.the_window->Basic1; }

// Casts to the class the flag names, so the flag must match the frame.
wxString Text(wxWindow* frame, bool stopwatch = false) {
  return stopwatch ? static_cast<Simple_Stopwatch_1*>(frame)->m_text->GetLabel()
                   : static_cast<Simple_1*>(frame)->m_text->GetLabel();
}

// Sends the menu event straight to the frame's handlers, as a popup choice would.
void Choose(wxFrame& frame, int id) {
  wxCommandEvent event(wxEVT_MENU, id);
  event.SetEventObject(&frame);
  frame.ProcessWindowEvent(event);
}

// A fitted frame is the text's best size plus 5 on each side. The twin alone stays on top, and
// each frame knows its item's kind and index. The menu is made only at its first popup.
TEST_F(Frames, plain_countdown_skin_is_a_fitted_pair_with_the_normal_frame_shown) {
  Countdown_type& item = Countdown("Plain pair");
  CoreSimple1& skin = Plain(item);
  EXPECT_EQ(skin.Whoisontop, 1);
  EXPECT_TRUE(skin.set1->IsShown());
  EXPECT_FALSE(skin.set2->IsShown());
  for (Simple_1* frame : {skin.set1, skin.set2}) {
    EXPECT_EQ(frame->GetTitle(), "Plain pair");
    EXPECT_EQ(frame->m_text->GetLabel(), ".....00/00/00 00:00:00.....");
    EXPECT_FALSE(frame->HasFlag(wxRESIZE_BORDER));
    EXPECT_TRUE(frame->HasFlag(wxCAPTION | wxCLOSE_BOX | wxMINIMIZE_BOX | wxMAXIMIZE_BOX));
    const wxSize text = frame->m_text->GetBestSize();
    EXPECT_EQ(frame->GetClientSize(), text + wxSize(10, 10));
    EXPECT_EQ(frame->m_text->GetPosition(), wxPoint(5, 5));
    EXPECT_EQ(frame->menu, nullptr) << "made at its first popup";
  }
  EXPECT_FALSE(skin.set1->HasFlag(wxSTAY_ON_TOP));
  EXPECT_TRUE(skin.set2->HasFlag(wxSTAY_ON_TOP));
  EXPECT_EQ(skin.set1->parent_type, KIND_COUNTDOWN);
  EXPECT_EQ(skin.set2->parent_number, 0);
  EXPECT_EQ(item.the_window->String1, "Plain");

  // A longer text does not refit the frame.
  const wxSize size = skin.set1->GetSize();
  // Only the label changes; the frame keeps the size it was fitted to.
  skin.ChangeText("a much longer text than the frame was ever fitted to");
  EXPECT_EQ(skin.set1->GetSize(), size);
  EXPECT_EQ(Text(skin.set1), "a much longer text than the frame was ever fitted to");
}

// ChangeText tells whether it called the toolkit: 1 when a shown label had another text.
// A hidden frame is brought up to date as it is shown.
TEST_F(Frames, plain_skins_hand_a_text_to_the_toolkit_only_when_it_changes) {
  // The stopwatch is hidden before the steps, so its ChangeText must return 0 every time.
  CoreSimple1& countdown = Plain(Countdown("Changes only"));
  CoreSimpleStopwatch1& stopwatch = Plain(Stopwatch("Watch changes only"));
  stopwatch.HideAll();
  const wxString first_twin_text = Text(countdown.set2);
  struct Step {
    const char* text;
    int handed_over;
  };
  const Step steps[] = {{"     00/00/00   00:00:01", 1},
                        {"     00/00/00   00:00:01", 0},
                        {"     00/00/00   00:00:02", 1},
                        {"     00/00/00   00:00:02", 0}};
  // On the shown countdown, a repeated text returns 0 and leaves the toolkit alone.
  for (const Step& step : steps) {
    EXPECT_EQ(countdown.ChangeText(step.text), step.handed_over) << step.text;
    EXPECT_EQ(Text(countdown.set1), step.text);
    EXPECT_EQ(Text(countdown.set2), first_twin_text) << "hidden: left alone";
    EXPECT_EQ(stopwatch.ChangeText(step.text), 0) << "hidden, " << step.text;
  }

  // Whichever way a frame is shown, it shows the latest text.
  countdown.SwitchShown();
  EXPECT_EQ(Text(countdown.set2), "     00/00/00   00:00:02");
  EXPECT_EQ(countdown.ChangeText("     00/00/00   00:00:03"), 1);
  EXPECT_EQ(Text(countdown.set2), "     00/00/00   00:00:03");
  countdown.SwitchShown();
  EXPECT_EQ(Text(countdown.set1), "     00/00/00   00:00:03");
  // Switching the hidden stopwatch shows its twin with the last text it was given while hidden.
  Act_On_Frame_Skin(Frame_Owner{Frame_Family::Stopwatch, Skin_Slot::Plain, KIND_STOPWATCH, 0},
                    Skin_Action::Switch_Shown);
  EXPECT_EQ(Text(stopwatch.set2, true), "     00/00/00   00:00:02");
  EXPECT_EQ(Text(stopwatch.set1, true), "00/00/00 00:00:00") << "still hidden";
}

// The time label draws its text itself; it must look as the toolkit's generic label of
// the same text, font and colours would.
TEST_F(Frames, a_time_label_shows_what_the_generic_label_would) {
  // The two frames stand apart, at x 100 and x 500, so their screen pixels do not overlap.
  const wxString text = "     01/02/03   04:05:06";
  // Side by side: the pixels are read from the screen.
  const auto frame_with = [&](const std::string& title, bool own_label) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, title, wxPoint(own_label ? 100 : 500, 200),
                              wxDefaultSize, wxBORDER_NONE);
    wxPanel* panel = Make_Plain_Panel(*frame);
    Time_Label* own = Make_Time_Label(*panel, text);
    if (!own_label) {
      auto* generic = new wxGenericStaticText(panel, wxID_ANY, text, own->GetPosition(),
                                              own->GetSize(), wxST_NO_AUTORESIZE);
      generic->SetFont(own->GetFont());
      generic->SetForegroundColour(own->GetForegroundColour());
      generic->SetBackgroundColour(own->GetBackgroundColour());
      // The generic label takes the time label's place, size, font and colours before the time
      // label goes.
      own->Destroy();
    }
    frame->SetClientSize(300, 120);
    frame->Show();
  };
  frame_with("Own label", true);
  frame_with("Generic label", false);
  const auto pixels = [](const std::string& title) {
    const std::string window = Window_Of(title);
    return window.empty() ? testing_support::Window_Pixels()
                          : testing_support::Window_Pixels(Test_Desktop(), window);
  };
  // Drawn: the panel's light background and the dark text on it.
  const auto dark = [](testing_support::Rgb pixel) { return pixel.red < 100; };
  const auto light = [](testing_support::Rgb pixel) { return pixel.red > 150; };
  // The frames need time to be drawn. Requiring both dark and light pixels keeps two blank windows
  // from counting as equal.
  EXPECT_TRUE(Pump_Until([&] {
    const testing_support::Window_Pixels own = pixels("Own label");
    return own.Has(dark) && own.Has(light) && own == pixels("Generic label");
  }));
}

// A countdown switch keeps each frame where it was. A stopwatch switch centres the twin, checked
// against a probe frame of the same size centred on the same screen.
TEST_F(Frames, switching_keeps_countdown_places_and_centres_stopwatch_frames) {
  CoreSimple1& countdown = Plain(Countdown("Keeps places", 1, 40, 50));
  countdown.set2->Move(500, 60);
  countdown.SwitchShown();
  EXPECT_EQ(countdown.Whoisontop, 0);
  EXPECT_EQ(countdown.set1->GetPosition(), wxPoint(40, 50));
  EXPECT_EQ(countdown.set2->GetPosition(), wxPoint(500, 60));

  CoreSimpleStopwatch1& stopwatch = Plain(Stopwatch("Centres", 40, 50));
  stopwatch.SwitchShown();
  wxFrame probe(nullptr, wxID_ANY, "probe", wxDefaultPosition, stopwatch.set2->GetSize());
  probe.Centre(wxBOTH);
  EXPECT_EQ(stopwatch.set2->GetPosition(), probe.GetPosition());
  EXPECT_NE(stopwatch.set2->GetPosition(), wxPoint(40, 50));
}

// Hiding from the normal frame gives 4, and a second HideAll changes nothing. A switch from 4
// shows the twin (0), and hiding that gives 3.
TEST_F(Frames, hide_all_then_switch_brings_back_the_twin) {
  CoreSimple1& skin = Plain(Countdown("Hide then switch"));
  skin.HideAll();
  EXPECT_EQ(skin.Whoisontop, 4);
  EXPECT_FALSE(skin.set1->IsShown() || skin.set2->IsShown());
  skin.HideAll();
  EXPECT_EQ(skin.Whoisontop, 4);
  skin.SwitchShown();
  EXPECT_EQ(skin.Whoisontop, 0);
  EXPECT_TRUE(skin.set2->IsShown());
  EXPECT_FALSE(skin.set1->IsShown());
  skin.HideAll();
  EXPECT_EQ(skin.Whoisontop, 3);
}

// Layer 0 shows the normal frame. Layer 1 shows the twin and sets YAOTV. Layer 2 makes nothing
// until Make_Deferred_Frames. Layer 3 acts as layer 0. Alpha 100 must reach the shown frame as its
// opacity.
TEST_F(Frames, creators_apply_the_stored_layer_position_and_transparency) {
  struct Case {
    int layer;
    int whoisontop;
    bool normal_shown, twin_shown;
    int yaotv;
  };
  const Case cases[] = {{0, 1, true, false, 0},
                        {1, 0, false, true, 1},
                        {2, 4, false, false, 0},
                        {3, 1, true, false, 0}};
  int n = 0;
  for (const Case& c : cases) {
    const std::string title = "Layer " + std::to_string(c.layer);
    Countdown_type& item = Countdown(title, 1, 60 + 10 * n, 70, c.layer, 100);
    // The place (60+10n, 70) is one where the frames wait, so a hidden item has no frames yet.
    if (c.layer == LAYER_HIDDEN) {
      EXPECT_EQ(item.the_window->Basic1, nullptr) << "made when first needed";
      Make_Deferred_Frames(KIND_COUNTDOWN, Countdown_Count - 1);
    }
    CoreSimple1& skin = Plain(item);
    EXPECT_EQ(skin.Whoisontop, c.whoisontop) << c.layer;
    EXPECT_EQ(skin.set1->IsShown(), c.normal_shown) << c.layer;
    EXPECT_EQ(skin.set2->IsShown(), c.twin_shown) << c.layer;
    EXPECT_EQ(item.YAOTV, c.yaotv) << c.layer;
    for (Simple_1* frame : {skin.set1, skin.set2})
      EXPECT_EQ(frame->GetPosition(), wxPoint(60 + 10 * n, 70));
    if (c.normal_shown || c.twin_shown) {
      const std::string window = Window_Of(title);
      ASSERT_FALSE(window.empty()) << c.layer;
      EXPECT_TRUE(Pump_Until([&] { return Opacity(window) == 100; })) << c.layer;
    }
    ++n;
  }
  // Countdowns[2] is the layer 2 case.
  EXPECT_EQ(Countdowns[2]->hide, 1) << "creation leaves hide as loaded";
  EXPECT_EQ(Plain(Countdown("Style minus one", -1)).set1->GetTitle(), "Style minus one");
  EXPECT_EQ(Countdowns[Countdown_Count - 1]->the_window->String1, "Minus one");
}

// The second stopwatch has index 1. Which_updown is 1 for a stopwatch; a timer gets 2.
TEST_F(Frames, stopwatch_frames_end_at_the_loaded_position_and_know_their_item) {
  Stopwatch("First watch");
  Stopwatch_type& item = Stopwatch("Lap", 333, 222);
  CoreSimpleStopwatch1& skin = Plain(item);
  EXPECT_EQ(skin.Whoisontop, 1);
  for (Simple_Stopwatch_1* frame : {skin.set1, skin.set2}) {
    EXPECT_EQ(frame->GetPosition(), wxPoint(333, 222));
    EXPECT_EQ(frame->Which_updown, 1);
    EXPECT_EQ(frame->Which_stopwatch, 1);
    EXPECT_EQ(frame->parent_type, KIND_STOPWATCH);
    EXPECT_EQ(frame->m_text->GetLabel(), "00/00/00 00:00:00");
    EXPECT_EQ(frame->button->GetLabel(), "Start");
    EXPECT_EQ(frame->button2->GetLabel(), "Reset");
    EXPECT_EQ(frame->button->GetId(), frame->StartStopBut);
    EXPECT_NE(frame->StartStopBut, frame->RestBut);
    // One row: text, then Start, then Reset.
    EXPECT_LT(frame->m_text->GetPosition().x, frame->button->GetPosition().x);
    EXPECT_LT(frame->button->GetPosition().x, frame->button2->GetPosition().x);
  }

  // The fixture has no timer helper, so the timer table is filled here by hand.
  auto& timer = Stopwatches_down[Stopwatch_down_Count++];
  timer = std::make_unique<Stopwatch_down_type>();
  timer->name = "Egg timer";
  timer->window_type = 1;
  Create_sdw_Window(0);
  EXPECT_EQ(timer->the_window->Basic1->set2->Which_updown, 2);
}

// For each case the holder exists but has no skin. Updates through it do nothing, and the stored
// place stays as loaded.
TEST_F(Frames, styles_that_build_no_skin_leave_an_empty_holder) {
  struct Case {
    int style;
    const char* string1;
  };
  // A plain or LED line 2 other than 1, skin kind 0, and a missing style file.
  const Case cases[] = {{4, ""}, {5, ""}, {6, ""}, {77, ""}};
  for (const Case& c : cases) {
    auto& item = Countups[Countup_Count++];
    item = std::make_unique<Countup_type>();
    item->window_type = c.style;
    item->window_x = 5, item->window_y = 6, item->YAOTV = 1;
    Create_ups_Window(Countup_Count - 1);
    ASSERT_NE(item->the_window, nullptr) << c.style;
    EXPECT_EQ(item->the_window->Basic1, nullptr) << c.style;
    EXPECT_EQ(item->the_window->BasicLED, nullptr) << c.style;
    EXPECT_EQ(item->the_window->Picture, nullptr) << c.style;
    EXPECT_EQ(item->the_window->String1, c.string1) << c.style;
    EXPECT_EQ(item->YAOTV, 1) << "kept as loaded";
    item->cy = 5;
    Installed_Skin_Updates().update_ups_text(*item);
    Installed_Skin_Updates().update_ups_xy(*item);
    EXPECT_EQ(item->window_x, 5);
    EXPECT_EQ(item->window_y, 6);
  }
  // Indexes past the last item or below 0 must do nothing. TearDown would catch any toolkit
  // assertion.
  Create_ups_Window(Countup_Count);  // past the last item: nothing
  Create_ups_Window(-1);
}

// update_cdw_text writes cy, cm and cd as "01/02/03", then ch, cMins and cs as "04:05:06".
// update_cdw_xy copies the place of whichever frame counts: first the normal frame at 10, then the
// twin at 400,410.
TEST_F(Frames, holders_write_texts_to_both_frames_and_read_back_the_shown_one) {
  Countdown_type& countdown = Countdown("Texts", 1, 10, 20);
  countdown.cy = 1, countdown.cm = 2, countdown.cd = 3, countdown.ch = 4, countdown.cMins = 5,
  countdown.cs = 6;
  Installed_Skin_Updates().update_cdw_text(countdown);
  CoreSimple1& skin = Plain(countdown);
  EXPECT_EQ(Text(skin.set1), "     01/02/03   04:05:06");

  skin.set2->Move(400, 410);
  Installed_Skin_Updates().update_cdw_xy(countdown);
  EXPECT_EQ(countdown.window_x, 10);
  skin.SwitchShown();
  EXPECT_EQ(Text(skin.set2), "     01/02/03   04:05:06");
  Installed_Skin_Updates().update_cdw_xy(countdown);
  EXPECT_EQ(countdown.window_x, 400);
  EXPECT_EQ(countdown.window_y, 410);
  skin.HideAll();  // from the twin: the normal frame counts again
  Installed_Skin_Updates().update_cdw_xy(countdown);
  EXPECT_EQ(countdown.window_x, 10);

  Stopwatch_type& stopwatch = Stopwatch("Stopwatch text");
  // Show_spw_Time puts the given text on both stopwatch frames.
  Installed_Skin_Updates().Show_spw_Time(stopwatch, "00:01:05.3");
  EXPECT_EQ(Text(Plain(stopwatch).set1, true), "00:01:05.3");
  Plain(stopwatch).SwitchShown();
  EXPECT_EQ(Text(Plain(stopwatch).set2, true), "00:01:05.3");

  Installed_Skin_Updates().Hide_All_Skins(countdown);
  EXPECT_EQ(skin.Whoisontop, 4);
}

// ID_MENU_ON_TOP with high bits 0x70000 still toggles YAOTV and shows the twin. Choosing it from
// the twin turns it back. Centring moves both frames but not the stored place.
TEST_F(Frames, menu_commands_act_on_the_item_by_the_low_16_bits_of_their_id) {
  Countdown_type& item = Countdown("Menu commands", 1, 30, 40);
  CoreSimple1& skin = Plain(item);

  Choose(*skin.set1, ID_MENU_ON_TOP | 0x70000);
  EXPECT_EQ(item.YAOTV, 1);
  EXPECT_EQ(skin.Whoisontop, 0);
  Choose(*skin.set2, ID_MENU_ON_TOP);
  EXPECT_EQ(item.YAOTV, 0);
  EXPECT_TRUE(skin.set1->IsShown());

  Choose(*skin.set1, ID_MENU_CENTER);
  wxFrame probe(nullptr, wxID_ANY, "probe", wxDefaultPosition, skin.set1->GetSize());
  probe.Centre(wxBOTH);
  EXPECT_EQ(skin.set1->GetPosition(), probe.GetPosition());
  EXPECT_EQ(skin.set2->GetPosition(), probe.GetPosition());
  EXPECT_EQ(item.window_x, 30) << "the stored place changes only when saved";

  // An id with no command leaves the item alone.
  Choose(*skin.set1, ID_MENU_CENTER + 10);  // no command
  EXPECT_EQ(item.hide, 0);
  Choose(*skin.set1, ID_MENU_HIDE);
  EXPECT_EQ(item.hide, 1);
  EXPECT_EQ(skin.Whoisontop, 4);
  EXPECT_FALSE(skin.set1->IsShown());
}

// The frame belongs to a countdown, but its parent_type now names a stopwatch, so its menu
// commands are ignored.
TEST_F(Frames, a_frame_acts_only_on_the_kinds_of_its_class) {
  Countdown_type& item = Countdown("Wrong kind");
  CoreSimple1& skin = Plain(item);
  skin.set1->parent_type = KIND_STOPWATCH;
  Choose(*skin.set1, ID_MENU_HIDE);
  EXPECT_EQ(item.hide, 0);
  EXPECT_TRUE(skin.set1->IsShown());
}

// Close returns false: the close is refused, the item is marked hidden and the frames survive. The
// pump gives a wrongly destroyed frame a chance to vanish before it is used again.
TEST_F(Frames, closing_a_frame_hides_the_pair_and_keeps_it) {
  Stopwatch_type& item = Stopwatch("Close me");
  CoreSimpleStopwatch1& skin = Plain(item);
  EXPECT_FALSE(skin.set1->Close());
  EXPECT_EQ(item.hide, 1);
  EXPECT_FALSE(skin.set1->IsShown());
  Pump(50ms);
  skin.SwitchShown();  // as the tray's show does
  EXPECT_TRUE(skin.set2->IsShown());
  Installed_Skin_Updates().Show_spw_Time(item, "00:00:01.0");
  EXPECT_EQ(Text(skin.set2, true), "00:00:01.0");
}

// Left to the toolkit, such a close would destroy a frame the clock and the holders
// still reach.
TEST(item_frame_close, that_cannot_be_refused_ends_the_program_instead) {
  // Both the plain and the picture close handlers must refuse a close that can be refused. A close
  // that cannot be refused must end the program once, counted through the installed
  // Program_End_Seam.
  const Frame_Owner plain{Frame_Family::Dated, Skin_Slot::Plain, KIND_COUNTDOWN, 0};
  const std::function<void(wxCloseEvent&)> closes[] = {
      [&](wxCloseEvent& event) { Refuse_Close(event, plain); },
      [](wxCloseEvent& event) { Refuse_Picture_Close(event); },
  };
  recorders::Program_Ends program_ends;
  platform::Scoped_Install counting(platform::Program_End_Seam(), program_ends);
  for (const auto& close : closes) {
    program_ends.count = 0;
    wxCloseEvent refusable(wxEVT_CLOSE_WINDOW);
    refusable.SetCanVeto(true);
    close(refusable);
    EXPECT_EQ(program_ends.count, 0);
    EXPECT_TRUE(refusable.GetVeto());
    wxCloseEvent forced(wxEVT_CLOSE_WINDOW);
    forced.SetCanVeto(false);
    close(forced);
    EXPECT_EQ(program_ends.count, 1);
  }
}

// Clicks go to the button itself with its id. Start/Stop relabels both frames. Stopping a running
// watch moves its 7 ms into miliseconds_total and drops the ticks. Reset clears both and relabels
// to Start.
TEST_F(Frames, start_stop_and_reset_relabel_both_frames) {
  Stopwatch_type& item = Stopwatch("Buttons");
  CoreSimpleStopwatch1& skin = Plain(item);
  const auto press = [](Simple_Stopwatch_1& frame, int id) {
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(frame.FindWindow(id));
    frame.FindWindow(id)->ProcessWindowEvent(click);
  };
  press(*skin.set1, skin.set1->StartStopBut);
  EXPECT_EQ(skin.set1->button->GetLabel(), "Stop");
  EXPECT_EQ(skin.set2->button->GetLabel(), "Stop");

  item.times = std::make_unique<recorders::Ticks>(7);  // running
  item.miliseconds = 7;
  press(*skin.set2, skin.set2->StartStopBut);
  EXPECT_EQ(item.times, nullptr);
  EXPECT_EQ(item.miliseconds_total, 7);
  EXPECT_EQ(skin.set1->button->GetLabel(), "Start");

  item.times = std::make_unique<recorders::Ticks>(7);
  skin.set1->button->SetLabel("Stop");
  skin.set2->button->SetLabel("Stop");
  press(*skin.set1, skin.set1->RestBut);
  EXPECT_EQ(item.times, nullptr);
  EXPECT_EQ(item.miliseconds_total, 0);
  EXPECT_EQ(skin.set1->button->GetLabel(), "Start");
  EXPECT_EQ(skin.set2->button->GetLabel(), "Start");

  // Which_updown 3 is neither stopwatch (1) nor timer (2), so the press does nothing.
  skin.set1->Which_updown = 3;  // neither stopwatch nor timer: nothing
  press(*skin.set1, skin.set1->StartStopBut);
  EXPECT_EQ(skin.set1->button->GetLabel(), "Start");
}

// The last Transparancy_window in the toolkit's list of top-level frames.
Transparancy_window* Newest_Dialog() {
  Transparancy_window* newest = nullptr;
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* dialog = dynamic_cast<Transparancy_window*>(window)) newest = dialog;
  return newest;
}

// Sends the slider event a drag would send.
void Slide(Transparancy_window& dialog, int value) {
  dialog.slider->SetValue(value);
  wxCommandEvent event(wxEVT_SLIDER, ID_TRANSPARENCY_SLIDER);
  event.SetInt(value);
  event.SetEventObject(dialog.slider);
  dialog.slider->ProcessWindowEvent(event);
}

// The window manager's opacity, 0 to 255; a frame without the property is opaque.

TEST_F(Frames, set_transparancy_opens_at_the_stored_value_and_the_slider_sets_frames_and_item) {
  // window_h is changed after creation, so the dialog must read it when it opens. Each menu choice
  // opens another dialog at 0 to 255, on top. Sliding either dialog sets both the item and the
  // frame's opacity.
  Countdown_type& item = Countdown("See through");
  item.window_h = 180;
  CoreSimple1& skin = Plain(item);

  Choose(*skin.set1, ID_MENU_TRANSPARENCY);
  Transparancy_window* first = Newest_Dialog();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetTitle(), "Set Transparancy");
  EXPECT_EQ(first->slider->GetValue(), 180);
  EXPECT_EQ(first->slider->GetMin(), 0);
  EXPECT_EQ(first->slider->GetMax(), 255);
  EXPECT_EQ(first->windowtype, KIND_COUNTDOWN);
  EXPECT_EQ(first->windowstyle, WINDOWSTYLE_PLAIN);
  EXPECT_TRUE(first->HasFlag(wxSTAY_ON_TOP));

  Choose(*skin.set1, ID_MENU_TRANSPARENCY);
  Transparancy_window* second = Newest_Dialog();
  ASSERT_NE(second, first) << "each choice opens one more dialog";

  const std::string window = Window_Of("See through");
  ASSERT_FALSE(window.empty());
  Slide(*first, 40);
  EXPECT_EQ(item.window_h, 40);
  EXPECT_TRUE(Pump_Until([&] { return Opacity(window) == 40; }));
  Slide(*second, 200);
  EXPECT_EQ(item.window_h, 200);

  // The tray opens it without the stored value.
  Transparancy_window* from_tray =
      Open_Transparency_Dialog(KIND_COUNTDOWN, WINDOWSTYLE_PLAIN, 0, wxSize(250, 150), false);
  EXPECT_EQ(from_tray->slider->GetValue(), 0);
  // Calls with no LED skin, an unknown kind 9 or a missing item 5 change nothing, so window_h
  // stays 200.
  Apply_Item_Transparency(KIND_COUNTDOWN, WINDOWSTYLE_LED, 0, 10);  // no LED skin
  Apply_Item_Transparency(9, WINDOWSTYLE_PLAIN, 0, 10);
  Apply_Item_Transparency(KIND_COUNTDOWN, WINDOWSTYLE_PLAIN, 5, 10);
  EXPECT_EQ(item.window_h, 200);

  // "Ok" closes its own dialog only.
  const auto open = [](const Transparancy_window* dialog) {
    return std::find(wxTopLevelWindows.begin(), wxTopLevelWindows.end(), dialog) !=
           wxTopLevelWindows.end();
  };
  wxCommandEvent ok(wxEVT_BUTTON, ID_TRANSPARENCY_OK);
  // The dialog's destruction is deferred, so the pump waits for it to leave the list.
  first->FindWindow(ID_TRANSPARENCY_OK)->ProcessWindowEvent(ok);
  EXPECT_TRUE(Pump_Until([&] { return !open(first); }));
  EXPECT_TRUE(open(second));
  EXPECT_TRUE(open(from_tray));
}

// The tray's way to the skins changes frames only; the item keeps its fields.
TEST_F(Frames, item_skin_actions_from_the_tray_leave_the_item_alone) {
  // The tray switches, hides and opens transparency on the frames, but YAOTV, hide and window_h
  // keep their values. Hiding from the twin gives 3. An item that does not exist, or kind 9, does
  // nothing.
  Countdown_type& item = Countdown("Tray acts");
  item.window_h = 180;
  const int yaotv = item.YAOTV;
  CoreSimple1& skin = Plain(item);

  Act_On_Item_Skins(KIND_COUNTDOWN, 0, Skin_Action::Switch_Shown);
  EXPECT_EQ(skin.Whoisontop, 0);
  EXPECT_EQ(item.YAOTV, yaotv);
  Act_On_Item_Skins(KIND_COUNTDOWN, 0, Skin_Action::Hide);
  EXPECT_EQ(skin.Whoisontop, 3);
  EXPECT_FALSE(skin.set2->IsShown());
  EXPECT_EQ(item.hide, 0);
  Act_On_Item_Skins(KIND_COUNTDOWN, 1, Skin_Action::Switch_Shown);  // no such item
  Act_On_Item_Skins(9, 0, Skin_Action::Switch_Shown);
  EXPECT_EQ(skin.Whoisontop, 3);

  Act_On_Item_Skins(KIND_COUNTDOWN, 0, Skin_Action::Transparency);
  Transparancy_window* dialog = Newest_Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->slider->GetValue(), 0);
  EXPECT_EQ(dialog->windowstyle, WINDOWSTYLE_PLAIN);
  EXPECT_EQ(item.window_h, 180);
}

TEST_F(Frames, a_hidden_twin_takes_its_transparency_when_shown) {
  Countdown_type& item = Countdown("Hidden opacity");
  // The twin is hidden when the transparency is set, and must take 100 when the switch maps it.
  // Window_Of then finds the twin, the only mapped frame.
  Plain(item).SetHowTrans(100);
  Plain(item).SwitchShown();
  const std::string window = Window_Of("Hidden opacity");
  ASSERT_FALSE(window.empty());
  EXPECT_TRUE(Pump_Until([&] { return Opacity(window) == 100; }));
}

// An opaque frame leaves the opacity alone when it is mapped, but not once it was see-through.
TEST_F(Frames, a_frame_made_opaque_again_drops_its_transparency) {
  Countdown_type& item = Countdown("Opaque again");
  CoreSimple1& skin = Plain(item);
  const std::string window = Window_Of("Opaque again");
  ASSERT_FALSE(window.empty());
  skin.SetHowTrans(100);
  EXPECT_TRUE(Pump_Until([&] { return Opacity(window) == 100; }));
  // Going back to 255 must leave the window opaque again, read as 255.
  skin.SetHowTrans(255);
  EXPECT_TRUE(Pump_Until([&] { return Opacity(window) == 255; }));
}

// The window manager lists stay-on-top as _NET_WM_STATE_ABOVE.
bool Above(const std::string& window) {
  return testing_support::Window_Property(Test_Desktop(), window, "_NET_WM_STATE")
             .find("_NET_WM_STATE_ABOVE") != std::string::npos;
}

// The outer corners the window manager sets must match the stored places, and update_spw_xy reads
// them back. The twin is a separate X window with the same title, so the lookup waits until it
// returns a window other than the normal one.
TEST_F(Frames, positions_survive_the_window_manager_and_the_twin_stays_above) {
  Countdown_type& countdown = Countdown("Placed frame", 1, 210, 230);
  Stopwatch_type& stopwatch = Stopwatch("Placed watch", 320, 340);
  const std::string normal = Window_Of("Placed frame");
  const std::string watch = Window_Of("Placed watch");
  ASSERT_FALSE(normal.empty());
  ASSERT_FALSE(watch.empty());
  EXPECT_TRUE(Pump_Until([&] { return Outer_Position(normal) == wxPoint(210, 230); }));
  EXPECT_TRUE(Pump_Until([&] { return Outer_Position(watch) == wxPoint(320, 340); }))
      << Outer_Position(watch).x << "," << Outer_Position(watch).y;
  EXPECT_FALSE(Above(normal));
  Installed_Skin_Updates().update_spw_xy(stopwatch);
  EXPECT_EQ(stopwatch.window_x, 320);
  EXPECT_EQ(stopwatch.window_y, 340);

  CoreSimple1& skin = Plain(countdown);
  skin.set2->Move(250, 260);
  skin.SwitchShown();
  std::string twin;
  Pump_Until([&] {
    twin = Window_Of("Placed frame");
    return twin != normal;
  });
  ASSERT_NE(twin, normal);
  EXPECT_TRUE(Pump_Until([&] { return Above(twin); }));
  EXPECT_TRUE(Pump_Until([&] { return Outer_Position(twin) == wxPoint(250, 260); }));
  Installed_Skin_Updates().update_cdw_xy(countdown);
  EXPECT_EQ(countdown.window_x, 250);
  EXPECT_EQ(countdown.window_y, 260);

  // Hidden and shown again, the twin keeps its place and its state.
  skin.HideAll();
  skin.SwitchShown();
  EXPECT_TRUE(Pump_Until([&] { return !Window_Of("Placed frame").empty(); }));
  twin = Window_Of("Placed frame");
  EXPECT_TRUE(Pump_Until([&] { return Above(twin) && Outer_Position(twin) == wxPoint(250, 260); }));
}

// Saving writes into countdown/ under a temporary working directory. The hidden item saves layer
// 2. The item switched on top saves layer 1, its twin's place -20,30, and the 77 given to item 1.
TEST_F(Frames, savers_store_what_the_commands_changed) {
  const testing_support::Temp_Folder folder;
  fs::create_directories(folder.Path() / "countdown");
  const testing_support::Working_Directory here(folder.Path());
  Countdown_type& hidden = Countdown("Saved hidden", 1, 11, 12);
  Countdown_type& on_top = Countdown("Saved on top", 1, 13, 14);
  Choose(*Plain(hidden).set1, ID_MENU_HIDE);
  Choose(*Plain(on_top).set1, ID_MENU_ON_TOP);
  Plain(on_top).set2->Move(-20, 30);
  Apply_Item_Transparency(KIND_COUNTDOWN, WINDOWSTYLE_PLAIN, 1, 77);
  Save_Countdowns();

  const auto lines = [&](int index) {
    Line_Stream file;
    file.Open((folder.Path() / "countdown" / (std::to_string(index) + ".cdw")).string());
    std::vector<std::string> read;
    for (int i = 0; i < 6; ++i) read.push_back(Read_Line(file));
    return read;
  };
  // names, window_x, window_y, window_h, window_l, window_type
  EXPECT_EQ(lines(0), (std::vector<std::string>{"Saved hidden", "11", "12", "255", "2", "1"}));
  EXPECT_EQ(lines(1), (std::vector<std::string>{"Saved on top", "-20", "30", "77", "1", "1"}));
}

// Start-up reads the pointer once for all its frames; afterwards every centring reads
// it anew, so a frame opened later goes where the pointer then is.
TEST_F(Frames, a_held_screen_layout_answers_its_first_reading_until_the_last_hold_ends) {
  // While any Held_Screen_Layout lives, the pointer reads as it was at the first hold, even after
  // xdotool moves it. An inner hold does not read it again, and only the end of the last hold lets
  // a live reading through.
  const auto& desktop = Test_Desktop();
  const auto pointer_at = [](int x, int y) {
    const platform::Screen_Point at = platform::Pointer_Position();
    return at.x == x && at.y == y;
  };
  desktop.Run({"xdotool", "mousemove", "10", "20"});
  ASSERT_TRUE(Pump_Until([&] { return pointer_at(10, 20); }));
  const auto monitors = platform::Screen_Monitors();
  {
    const platform::Held_Screen_Layout outer;
    EXPECT_TRUE(pointer_at(10, 20));
    desktop.Run({"xdotool", "mousemove", "30", "40"});
    { const platform::Held_Screen_Layout inner; }
    EXPECT_TRUE(pointer_at(10, 20)) << "still held by the outer one";
    EXPECT_EQ(platform::Screen_Monitors().size(), monitors.size());
  }
  EXPECT_TRUE(Pump_Until([&] { return pointer_at(30, 40); }));
}

// The visitor runs only for an existing item with a holder of the right class. Countups[1] has no
// holder, and indexes 2, -1 and MAX_ITEMS lie outside the table. Up/down kind 2 reaches timer 0;
// kind 1 finds no stopwatch 0, and kind 3 reaches nothing.
TEST(item_lookup, finds_only_existing_items_with_a_holder_of_the_right_kinds) {
  Make_Item_Tables();
  Countups[0] = std::make_unique<Countup_type>();
  Countups[0]->the_window = std::make_shared<Main_Window_Style>();
  Countups[1] = std::make_unique<Countup_type>();  // no holder: its style was never read
  Countup_Count = 2;
  Stopwatches_down[0] = std::make_unique<Stopwatch_down_type>();
  Stopwatches_down[0]->the_window = std::make_shared<Main_Stopwatch_Window_Style>();
  Stopwatch_down_Count = 1;

  int visits = 0;
  const auto count = [&](auto&) { ++visits; };
  Visit_Dated_Item(KIND_COUNTUP, 0, count);
  EXPECT_EQ(visits, 1);
  for (const int index : {1, 2, -1, MAX_ITEMS}) Visit_Dated_Item(KIND_COUNTUP, index, count);
  Visit_Dated_Item(KIND_TIMER, 0, count);  // a dated frame never reaches a timer
  Visit_Dated_Item(0, 0, count);
  EXPECT_EQ(visits, 1);
  Visit_Stopwatch_Item(KIND_TIMER, 0, count);
  Visit_Updown_Item(2, 0, count);
  Visit_Updown_Item(1, 0, count);  // no stopwatch 0
  Visit_Updown_Item(3, 0, count);
  EXPECT_EQ(visits, 3);
  Make_Item_Tables();
}

}  // namespace
